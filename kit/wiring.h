// What the kit's components share. In a list, an entry that has been destroyed counts as off and
// is passed over.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ww {

using Objects = std::vector<Ref<Object>>;

// The object's own switch, whatever its ancestors' are.
inline bool IsOn(const Object* object) { return object && object->IsActive(); }
bool AllAre(const Objects& objects, bool isOn);
void SwitchAll(const Objects& objects, bool isOn);

// Offers the key to every keyed action of the object, and tells whether any fired.
bool FireKey(const Object& object, const std::string& key);
// Fires the object's first keyed action with that action's own key.
bool FireFirstAction(const Object& object);

// A template's message. The receiver reads the value as whatever its method takes. Nothing is sent
// without a target or a method.
void SendValue(Object* target, const std::string& method, const std::string& value = "");

void PlayTouchSound();
// Brings a picked-up object in front of its siblings, though not of the caption that says what is
// asked, which stays readable whatever is carried past it.
void BringToFront(Object& object);
// These do nothing on an object without a graphic.
void StopTakingHits(const Object& object);
void SetGraphicOn(const Object& object, bool isOn);

// Logs an error for an index that a template or a message got wrong.
bool IsValidIndex(const Component& asker, int index, size_t size);

// For a class's Check.
template <class T>
void CheckEntries(std::string_view field, const std::vector<Ref<T>>& entries, size_t atLeast = 0) {
  if (entries.size() < atLeast) throw Error("{} needs {} entries or more", field, atLeast);
  if (std::ranges::any_of(entries, [](const Ref<T>& entry) { return !entry; })) {
    throw Error("{} has an empty entry", field);
  }
}
template <class T>
void CheckBeside(const Component& self, std::string_view what) {
  if (!self.GetComponent<T>()) throw Error("it needs {} on its object", what);
}
// Some class looks for an object of that tag, which its template must hold.
void CheckTagged(const Component& self, std::string_view tag);
void CheckMessage(const Object* target, const std::string& method, const Argument& argument);
void CheckValueMessage(const Object* target, const std::string& method, const std::string& value);
void CheckObjectMessage(const Object* target, const std::string& method);

// A component that acts only while some objects are all on, or all off.
class Gated : public Component {
 public:
  Objects needObjects;
  bool isNeedActive = false;

  static void Describe(Type<Gated>& type);

  // True while the gate refuses.
  bool IsNeedTargetCheck() const { return !AllAre(needObjects, isNeedActive); }
};

// A gated component that switches objects on and off.
class Switcher : public Gated {
 public:
  Objects onObjects, offObjects;

  static void Describe(Type<Switcher>& type);
};

}  // namespace ww
