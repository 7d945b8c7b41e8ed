/*
 * Helpers that read and flip lists of objects, fire keyed actions, send messages by name and
 * reorder siblings, along with checks that throw an Error for a badly filled template. A missing
 * list entry, action or graphic is passed over, whereas the checks name the field, message or tag
 * at fault. Gated and Switcher use both sides: their Describe registers the lists and has
 * CheckEntries refuse empty entries, and the gate itself is read through AllAre.
 */
#include "kit/wiring.h"

#include "app/sound/sound_manager.h"
#include "engine/ui/graphic.h"
#include "kit/keys/keyed_actions.h"

namespace ww {

bool AllAre(const Objects& objects, bool isOn) {
  // An empty list passes for either state, so a Gated without needObjects is open. A destroyed
  // entry fails the test for on and passes the one for off.
  return std::ranges::all_of(objects, [&](const Object* object) { return IsOn(object) == isOn; });
}

void SwitchAll(const Objects& objects, bool isOn) {
  // Walks a copy, since switching an object may run code that changes the list itself.
  for (const Ref<Object>& object : Objects(objects)) {
    if (object) object->SetActive(isOn);
  }
}

bool FireKey(const Object& object, const std::string& key) {
  // A copy, since an action may rewrite the field that the key came from.
  const std::string fired = key;  // NOLINT(performance-unnecessary-copy-initialization)
  bool hasFired = false;
  for (const auto& action : object.GetComponents<EventTargetAction>()) {
    // |= does not short-circuit, so the actions after one that fired still get the key.
    hasFired |= action->SetAction(fired);
  }
  return hasFired;
}

bool FireFirstAction(const Object& object) {
  auto* action = object.First<EventTargetAction>();
  return action && action->SetAction();
}

void SendValue(Object* target, const std::string& method, const std::string& value) {
  Callback{target, method}.Send(Argument::Constant{value});
}

void PlayTouchSound() { PlaySfx(SoundCode::SFX_2); }

void BringToFront(Object& object) {
  object.SetAsLastSibling();
  const Object* parent = object.parent();
  if (!parent) return;
  // Gathered first, because moving a child while walking the children would upset the loop.
  // Bringing A forward in [A, Caption, B] gives [Caption, B, A], then [B, A, Caption].
  std::vector<Object*> captions;
  for (const auto& sibling : parent->children()) {
    if (sibling->tag == "Caption") captions.push_back(sibling.get());
  }
  for (Object* caption : captions) caption->SetAsLastSibling();
}

void StopTakingHits(const Object& object) {
  if (auto* graphic = object.First<Graphic>()) graphic->takesHits = false;
}

void SetGraphicOn(const Object& object, bool isOn) {
  if (auto* graphic = object.First<Graphic>()) {
    graphic->SetEnabled(isOn);
    graphic->takesHits = isOn;
  }
}

bool IsValidIndex(const Component& asker, int index, size_t size) {
  if (index >= 0 && static_cast<size_t>(index) < size) return true;
  LogError("{}: there is no entry {} in a list of {}", asker.Where(), index, size);
  return false;
}

void CheckMessage(const Object* target, const std::string& method, const Argument& argument) {
  // An unset message is allowed, even without a target, just as SendValue sends nothing for it.
  if (method.empty()) return;
  if (!target) throw Error("the message {} has no target", method);
  if (!target->Understands(method, argument)) {
    throw Error("nothing on {} takes the message {} with that value", target->Path(), method);
  }
}

void CheckValueMessage(const Object* target, const std::string& method, const std::string& value) {
  CheckMessage(target, method, Argument::Constant{value});
}

void CheckObjectMessage(const Object* target, const std::string& method) {
  // The null pointer only stands for the kind of argument; no object is sent.
  CheckMessage(target, method, static_cast<Object*>(nullptr));
}

void Gated::Describe(Type<Gated>& type) {
  type.Field("needObjects", &Gated::needObjects);
  type.Field("isNeedActive", &Gated::isNeedActive);
  type.Check([](Gated& self) { CheckEntries("needObjects", self.needObjects); });
}

void Switcher::Describe(Type<Switcher>& type) {
  type.Base<Gated>();
  type.Field("onObjects", &Switcher::onObjects);
  type.Field("offObjects", &Switcher::offObjects);
  type.Check([](Switcher& self) {
    CheckEntries("onObjects", self.onObjects);
    CheckEntries("offObjects", self.offObjects);
  });
}

void CheckTagged(const Component& self, std::string_view tag) {
  // A lambda cannot name itself, so it is handed to itself to recurse. The search starts at the
  // root, so the tagged object need not lie below the component.
  const auto holds = [tag](const auto& holds, const Object& object) -> bool {
    if (object.tag == tag) return true;
    return std::ranges::any_of(object.Children(),
                               [&](const Ref<Object>& child) { return holds(holds, *child); });
  };
  if (!holds(holds, self.object().root())) throw Error("it needs an object tagged {}", tag);
}

}  // namespace ww
