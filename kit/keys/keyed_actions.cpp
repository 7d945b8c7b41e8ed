/*
 * Lets components answer to keys. A key that reaches an EventTargetAction switches its objects,
 * starts its animations and goes on to the ObjectActions beside it, which turn it into messages
 * for their targets. ActionUI turns a key into a press in the top bar, while OnAction needs no key
 * and sends when it is enabled. Where isActionEnd is set, isEnded_ latches after the first firing,
 * and nothing here clears it again.
 */
#include "kit/keys/keyed_actions.h"

#include "kit/animation/play_action.h"

namespace ww {
namespace {

// Asks just the first EventTargetAction of the object; an object without one has not ended.
bool HasEnded(const Object& object) {
  const auto* action = object.First<EventTargetAction>();
  return action && action->IsEnded();
}

}  // namespace

WW_COMPONENT(EventTargetAction);
WW_COMPONENT(ObjectAction);
WW_COMPONENT(ActionUI);
WW_COMPONENT(OnAction);

void EventTargetAction::Describe(Type<EventTargetAction>& type) {
  type.Base<Switcher>();
  type.Field("keyID", &EventTargetAction::keyID);
  type.Field("playObjects", &EventTargetAction::playObjects);
  type.Field("isActionEnd", &EventTargetAction::isActionEnd);
  type.Field("isActiveImage", &EventTargetAction::isActiveImage);
  type.Field("isScreenBlock", &EventTargetAction::isScreenBlock);
  type.Field("isGamePause", &EventTargetAction::isGamePause);
  type.Field("isRepoisionObjs", &EventTargetAction::isRepoisionObjs);
  type.Field("repositionOffset", &EventTargetAction::repositionOffset);
  type.Message(
      "SetAction", +[](EventTargetAction& self) { self.SetAction(); });
  // SetEventAction has a single signature, so its address needs no choice between the overloads of
  // SetAction. The name is registered twice, so that a message works with a key or without.
  type.Message("SetAction", &EventTargetAction::SetEventAction);
  type.Message("SetEventAction", &EventTargetAction::SetEventAction);
  type.Message("SetIsActionEnd", &EventTargetAction::SetIsActionEnd);
  type.Check(&EventTargetAction::Check);
}

void EventTargetAction::Check() const {
  for (const auto& driver : playObjects) {
    if (!driver) continue;
    // SetAction starts whatever GetComponent finds on the driver's object. An entry for a second
    // PlayAction there would start the wrong one, so it is refused here.
    if (driver.get() != driver->object().First<PlayAction>()) {
      throw Error("playObjects starts only the first PlayAction of {}", driver->name());
    }
    driver->CheckPlayable();
  }
}

bool EventTargetAction::SetAction(const std::string& key) {
  if (key != keyID || isEnded_ || IsNeedTargetCheck()) return false;
  SwitchObjects();
  // The loop runs over a copy, because what a driver sets off may call SetPlayObjects and replace
  // the list.
  for (const auto& driver : std::vector(playObjects)) {
    if (driver) driver->GetComponent<PlayAction>()->Play();
  }
  // Latched before the bridges are told, so a message of theirs that fires the same key back into
  // this action gets false.
  if (isActionEnd) isEnded_ = true;
  if (isScreenBlock) CurrentGame()->ScreenBlock();
  if (isGamePause) CurrentGame()->isGamePause = true;
  // The bridges compare the key and check their own gates. Their answers are dropped: true means
  // that this action fired, not that a message went out.
  for (const auto& bridge : GetComponents<ObjectAction>()) bridge->SetAction(key);
  return true;
}

// Over copies of the lists, which whatever is switched may replace.
void EventTargetAction::SwitchObjects() const {
  for (const auto& entry : Objects(onObjects)) {
    if (!entry) continue;
    if (!HasEnded(*entry)) {
      entry->SetActive(true);
      if (isActiveImage) SetGraphicOn(*entry, true);
    }
    // Outside the test above, so an object that has ended is still moved, though no longer
    // switched.
    if (isRepoisionObjs) {
      entry->transform().anchoredPosition = transform().anchoredPosition + repositionOffset;
    }
  }
  // Off comes after on: an object in both lists ends up off, unless it has ended.
  for (const auto& entry : Objects(offObjects)) {
    if (entry && !HasEnded(*entry)) entry->SetActive(false);
  }
}

void ObjectAction::Describe(Type<ObjectAction>& type) {
  type.Base<Gated>();
  type.Field("keyID", &ObjectAction::keyID);
  type.Field("target", &ObjectAction::target);
  type.Field("targetMethod", &ObjectAction::targetMethod);
  type.Field("methodValue", &ObjectAction::methodValue);
  type.Field("isActionEnd", &ObjectAction::isActionEnd);
  type.Field("isSendObj", &ObjectAction::isSendObj);
  type.Message(
      "SetAction", +[](ObjectAction& self) { self.SetAction(); });
  type.Message(
      "SetAction", +[](ObjectAction& self, const std::string& key) { self.SetAction(key); });
  type.Message("SetAction_Match", &ObjectAction::SetAction_Match);
  type.Check(&ObjectAction::Check);
}

void ObjectAction::Check() {
  if (!isSendObj) return CheckValueMessage(target, targetMethod, methodValue);
  CheckObjectMessage(target, targetMethod);
}

bool ObjectAction::SetAction(const std::string& key) {
  // The test for a target that is on belongs to keys alone. SetAction_Match goes straight to Send,
  // so a drop also reaches a target that is off.
  return IsOn(target) && Send(key, Argument::Constant{methodValue});
}

bool ObjectAction::SetAction_Match(Object* dropped) {
  if (!dropped) return false;
  // The name serves as the key: dropping an object named "Cup" fires a bridge whose keyID is
  // "Cup".
  return Send(dropped->name(), isSendObj ? Argument(dropped) : Argument::Constant{methodValue});
}

bool ObjectAction::Send(const std::string& key, const Argument& argument) {
  if (key != keyID || IsNeedTargetCheck() || isEnded_ || !target || targetMethod.empty()) {
    return false;
  }
  Callback{target, targetMethod}.Send(argument);
  // Reached only once the message has gone out. A wrong key, a closed gate or an empty target
  // returns earlier and leaves the single shot unspent.
  if (isActionEnd) isEnded_ = true;
  return true;
}

void ActionUI::Describe(Type<ActionUI>& type) {
  type.Field("eventKey", &ActionUI::eventKey);
  type.Field("targetAction", &ActionUI::targetAction);
  type.Message("SetAction", &ActionUI::SetAction);
}

void ActionUI::SetAction(const std::string& key) {
  if (key != eventKey) return;
  switch (targetAction) {
    case UIAction::Satan:
      return CurrentGame()->ClickedMission();
    case UIAction::Home:
      return CurrentGame()->ClickedGoMain();
    case UIAction::Retry:
      return CurrentGame()->ClickedRetry();
    case UIAction::Hint:
      return CurrentGame()->ClickedHint();
  }
}

void OnAction::Describe(Type<OnAction>& type) {
  type.Field("target", &OnAction::target);
  type.Field("targetMethod", &OnAction::targetMethod);
  type.Field("methodValue", &OnAction::methodValue);
  type.Field("isActionEnd", &OnAction::isActionEnd);
  type.Field("isDontActionFirst", &OnAction::isDontActionFirst);
  type.Check(
      [](OnAction& self) { CheckValueMessage(self.target, self.targetMethod, self.methodValue); });
}

void OnAction::OnEnable() {
  // The exchange clears the flag, so one enabling is skipped, and it doesn't use up isActionEnd.
  // With both set, the first enabling sends nothing, the second sends and the third is silent.
  if (std::exchange(isDontActionFirst, false)) return;
  if (!isEnded_) SendValue(target, targetMethod, methodValue);
  if (isActionEnd) isEnded_ = true;
}

}  // namespace ww
