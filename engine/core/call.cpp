/*
 * Turns the calls written in templates into targets, methods and arguments, and sends them when an
 * event is raised. CallText::Parse only splits the text; Codec<Call> then looks up the names and
 * checks that some component takes the call, so a wrong name fails at reading and not at sending.
 * Raising runs Event, Call and Callback in turn, down to the target object.
 */
#include "engine/core/call.h"

#include "engine/core/type.h"

namespace ww {
namespace {

// Without an argument of its own a call carries the widget's value, whose type is not known here.
bool Takes(const Object& object, const std::string& method, const Argument& argument) {
  if (!argument.IsNone()) return object.Understands(method, argument);
  return std::ranges::any_of(object.components(), [&](const auto& component) {
    return std::ranges::count(component->type().methods, method, &MethodInfo::name) > 0;
  });
}

}  // namespace

void Callback::Send(const Argument& argument) const {
  // A copy, since the receiver may set the next callback while it is being told.
  const Callback self = *this;
  if (self.target && !self.method.empty()) self.target->Send(self.method, argument);
}

CallText CallText::Parse(const Data& data) {
  CallText call{.method = data.AsText()};
  if (const size_t open = call.method.find('('); open != std::string::npos) {
    if (!call.method.ends_with(')')) data.Fail("\"{}\" lacks its \")\"; quote it", call.method);
    // For "Door.Open(1.5)" the bracket is at 9 of 14 characters, so 3 are taken from 10 on: "1.5".
    // "Open()" gives an empty constant, which is still an argument and so replaces the offered
    // one.
    call.argument = call.method.substr(open + 1, call.method.size() - open - 2);
    call.method.resize(open);
  }
  // Searched after the argument is cut off, so a dot inside it does not count. The last dot
  // splits, so the target may hold dots itself.
  if (const size_t dot = call.method.rfind('.'); dot != std::string::npos) {
    call.target = call.method.substr(0, dot);
    call.method.erase(0, dot + 1);
  }
  return call;
}

void Call::Send(const Argument& offered) const {
  callback.Send(argument.IsNone() ? offered : argument);
}

void Event::Listen(Component& owner, Listener listener) {
  listeners_.emplace_back(&owner, std::move(listener));
}

void Event::Raise(const Argument& value) const {
  // A copy, since a call or listener may change this event while it is being raised.
  const Event self = *this;
  for (const Call& call : self.calls) call.Send(value);
  for (const auto& entry : self.listeners_) {
    if (entry.first) entry.first->Guarded([&] { entry.second(value); });
  }
}

Call Codec<Call>::Read(const Data& data, Object& owner) {
  const CallText text = CallText::Parse(data);
  Argument argument;
  if (text.argument && text.argument->starts_with('@')) {
    argument = &ResolveObject(text.argument->substr(1), owner, data);
  } else if (text.argument) {
    argument = Argument::Constant{*text.argument};
  }
  Object* target = text.target.empty() ? &owner : &ResolveObject(text.target, owner, data);
  while (target && !Takes(*target, text.method, argument)) {
    // Only a call without a named target climbs, to the nearest ancestor that takes it. A named
    // target must take it itself.
    target = text.target.empty() ? target->parent().get() : nullptr;
  }
  if (!target) data.Fail("no component takes the call {}", data.AsText());
  return {{target, text.method}, argument};
}

void Codec<Call>::Remap(Call& call, const CloneMap& clones) {
  ww::Remap(call.callback.target, clones);
  if (auto* object = std::get_if<Ref<Referent>>(&call.argument.value)) ww::Remap(*object, clones);
}

Event Codec<Event>::Read(const Data& data, Object& owner) {
  Event event;
  event.calls = ww::Read<std::vector<Call>>(data, owner);
  return event;
}

void Codec<Event>::Remap(Event& event, const CloneMap& clones) {
  ww::Remap(event.calls, clones);
  event.RemoveListeners();
}

}  // namespace ww
