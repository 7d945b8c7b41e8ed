// Calls by name that are kept for later.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/codec.h"

namespace ww {

// Whom to answer. Nothing is sent without a method, or to a target that is missing or destroyed.
struct Callback {
  Ref<Object> target;
  std::string method;

  void Send(const Argument& argument = {}) const;
};

// A call as a template writes it: "Method", "Target.Method", "Target.Method(constant)" or
// "Target.Method(@Object)".
struct CallText {
  std::string target, method;
  std::optional<std::string> argument;

  static CallText Parse(const Data& data);
};

// Such a call with its names looked up.
struct Call {
  Callback callback;
  Argument argument;

  // Sends its own argument, or else the one offered.
  void Send(const Argument& offered = {}) const;
};

// What a widget raises: first the template's calls, then the listeners that code added.
class Event {
 public:
  using Listener = std::function<void(const Argument&)>;

  std::vector<Call> calls;

  // The listener goes quiet when its owner is destroyed, and is not copied to clones.
  void Listen(Component& owner, Listener listener);
  void RemoveListeners() { listeners_.clear(); }
  bool IsEmpty() const { return calls.empty() && listeners_.empty(); }
  void Raise(const Argument& value = {}) const;

 private:
  std::vector<std::pair<Ref<Component>, Listener>> listeners_;
};

template <>
struct Codec<Call> {
  static Call Read(const Data& data, Object& owner);
  static void Remap(Call& call, const CloneMap& clones);
};

template <>
struct Codec<Event> {
  static Event Read(const Data& data, Object& owner);
  static void Remap(Event& event, const CloneMap& clones);
};

}  // namespace ww
