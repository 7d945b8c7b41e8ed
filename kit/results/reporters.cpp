/*
 * Gathers the state of a stage's objects and passes it to the game scene as a result, a set of
 * names or a key. Most of the work starts with a message, such as a click or a clip's event.
 * CheckActiveObject feeds its object's name to ActiveResultAnimation, which counts, and LinkedObj
 * members switch each other and report which are done. ClearWatcher works the other way round: it
 * waits for the scene's ending and then changes the stage.
 */
#include "kit/results/reporters.h"

#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kCheckInsNeeded = 6;

// Blocked members keep their state in both directions, so a button whose click has blocked it is
// neither brought back nor hidden by others.
void SwitchUnlessBlocked(const std::vector<Ref<LinkedObj>>& members, bool isOn) {
  for (const auto& member : members) {
    if (member && !member->IsBlocked()) member->object().SetActive(isOn);
  }
}

}  // namespace

WW_COMPONENT(ClearTargetSetter);
WW_COMPONENT(CustomResultTrigger);
WW_COMPONENT(ObjectCheckAction);
WW_COMPONENT(ActiveResultAnimation);
WW_COMPONENT(CheckActiveObject);
WW_COMPONENT(LinkedObj);
WW_COMPONENT(ClearWatcher);

void ClearTargetSetter::Describe(Type<ClearTargetSetter>& type) {
  type.Field("checkObjects", &ClearTargetSetter::checkObjects);
  type.Check([](ClearTargetSetter& self) { CheckEntries("checkObjects", self.checkObjects); });
}

// Built anew at each call, and lists objects whether they are on or off. Empty entries are left
// out, as they have no name.
NamedObjects ClearTargetSetter::GetClearTarget() const {
  NamedObjects named;
  for (const auto& entry : checkObjects) {
    if (entry) named.emplace(entry->name(), entry);
  }
  return named;
}

void CustomResultTrigger::Describe(Type<CustomResultTrigger>& type) {
  type.Field("isSuccess", &CustomResultTrigger::isSuccess);
  type.Field("TargetObjects", &CustomResultTrigger::TargetObjects);
  type.Field("Animators", &CustomResultTrigger::Animators);
  type.Message("SetResult", &CustomResultTrigger::SetResult);
  type.Message("NextAction", &CustomResultTrigger::NextAction);
  type.Message("SetCustomGameOverResult", &CustomResultTrigger::SetCustomGameOverResult);
  type.Check([](CustomResultTrigger& self) {
    CheckEntries("TargetObjects", self.TargetObjects);
    CheckEntries("Animators", self.Animators);
  });
}

void CustomResultTrigger::SetResult(const std::string& msg) {
  // Comes before the check of the targets, so the animators stop even if no answer is given.
  for (const auto& animator : Animators) {
    if (animator) animator->SetEnabled(false);
  }
  if (!AllAre(TargetObjects, true)) return;
  // Without a text, isSuccess decides the result. A text is passed on only for a wrong answer;
  // with isSuccess set, it leads to no report.
  if (msg.empty()) {
    CurrentGame()->CustomResult(isSuccess);
  } else if (!isSuccess) {
    CurrentGame()->CustomResult_GameOver(msg);
  }
}

void CustomResultTrigger::NextAction() {
  if (AllAre(TargetObjects, true)) FireFirstAction(object());
}

// Asks neither the targets nor isSuccess: the message alone loses the try.
void CustomResultTrigger::SetCustomGameOverResult() {
  CurrentGame()->CustomResult_GameOver("BrokenMoon");
}

void ObjectCheckAction::Describe(Type<ObjectCheckAction>& type) {
  type.Field("checkObjects", &ObjectCheckAction::checkObjects);
  type.Field("checkStyle", &ObjectCheckAction::checkStyle);
  type.Field("targetKey", &ObjectCheckAction::targetKey);
  type.Field("isResult", &ObjectCheckAction::isResult);
  type.Message("Checking", &ObjectCheckAction::Checking);
  type.Check([](ObjectCheckAction& self) { CheckEntries("checkObjects", self.checkObjects); });
}

void ObjectCheckAction::Checking() {
  if (checkObjects.empty()) return;
  // The names are gathered before the key is fired, so the report shows the objects as they were
  // when the check began, whatever the key's action switches.
  NameMap on;
  for (const auto& entry : checkObjects) {
    if (IsOn(entry)) on.emplace(entry->name(), entry->name());
  }
  if (!targetKey.empty() && AllAre(checkObjects, true)) FireKey(object(), targetKey);
  // Does not need all objects to be on: with two of three on, no key is fired, but the two names
  // are reported.
  if (isResult) CurrentGame()->ObjectCheckResult(on);
}

void ActiveResultAnimation::Describe(Type<ActiveResultAnimation>& type) {
  type.Field("activePeople", &ActiveResultAnimation::activePeople);
  type.Field("playAnim", &ActiveResultAnimation::playAnim).Required();
  type.Message("CheckActiveObject", &ActiveResultAnimation::CheckActiveObject);
  type.Message("PlayResultAnimation", &ActiveResultAnimation::PlayResultAnimation);
  type.Check([](ActiveResultAnimation& self) { CheckEntries("activePeople", self.activePeople); });
}

// Counts check-ins, not people: one person switched on twice adds 2. Names that are not in the
// list add nothing. The count is never reset, so each call after the sixth check-in plays the
// result again.
void ActiveResultAnimation::CheckActiveObject(const std::string& name) {
  for (const auto& person : activePeople) {
    if (person && person->name() == name) ++count_;
  }
  if (count_ >= kCheckInsNeeded) PlayResultAnimation();
}

void ActiveResultAnimation::PlayResultAnimation() {
  SwitchAll(activePeople, false);
  playAnim->SetActive(true);
}

void CheckActiveObject::Describe(Type<CheckActiveObject>& type) {
  type.Field("game", &CheckActiveObject::game).Required();
  type.Message("ActiveThisObject", &CheckActiveObject::ActiveThisObject);
}

void CheckActiveObject::ActiveThisObject() {
  const auto result = game->GetComponent<ActiveResultAnimation>();
  // A message may come while the object is off, and that is no check-in. A `game` without the
  // result component is passed over.
  if (result && object().IsActive()) result->CheckActiveObject(name());
}

void LinkedObj::Describe(Type<LinkedObj>& type) {
  type.Base<Gated>();
  type.Field("onObjects", &LinkedObj::onObjects);
  type.Field("offObjects", &LinkedObj::offObjects);
  type.Field("checkObjects", &LinkedObj::checkObjects);
  type.Field("isAlwaysActive", &LinkedObj::isAlwaysActive);
  type.Field("isClickedEnd", &LinkedObj::isClickedEnd);
  type.Field("isClickedDone", &LinkedObj::isClickedDone);
  type.Field("needZoomMin", &LinkedObj::needZoomMin);
  type.Field("needZoomMax", &LinkedObj::needZoomMax);
  type.Message("ClickedSelf", &LinkedObj::ClickedSelf);
  type.Check([](LinkedObj& self) {
    CheckEntries("onObjects", self.onObjects);
    CheckEntries("offObjects", self.offObjects);
    CheckEntries("checkObjects", self.checkObjects);
  });
}

// A click that fails the gate or the zoom changes nothing. The order of the rest matters: members
// are switched first, then the report is made, and only then is this button marked as done. A
// button that lists itself in checkObjects is therefore missing from the report of its first
// click. Both flags are only ever set, so they last as long as the component.
void LinkedObj::ClickedSelf() {
  if (IsNeedTargetCheck() || !IsZoomRight()) return;
  SwitchUnlessBlocked(onObjects, true);
  SwitchUnlessBlocked(offObjects, false);
  if (!checkObjects.empty()) ReportDone();
  isBlocked_ |= isClickedEnd;
  isDone_ |= isClickedDone;
  if (!isAlwaysActive) object().SetActive(false);
}

bool LinkedObj::IsZoomRight() const {
  const float rate = CurrentGame()->GetZoomRate();
  // Both bounds are exclusive. With needZoomMin at 2 and needZoomMax at 1, a rate of 1.5 passes,
  // while 1 and 2 do not.
  return (needZoomMin <= 0 || rate < needZoomMin) && (needZoomMax <= 0 || rate > needZoomMax);
}

// Reports at each click that gets this far, even if no member is done yet and the map is empty.
void LinkedObj::ReportDone() const {
  NameMap done;
  for (const auto& member : checkObjects) {
    if (member && member->IsDone()) done.emplace(member->name(), member->name());
  }
  CurrentGame()->LinkedObjResult(done);
}

void ClearWatcher::Describe(Type<ClearWatcher>& type) {
  type.Field("onObjects", &ClearWatcher::onObjects);
  type.Field("onFailObjects", &ClearWatcher::onFailObjects);
  type.Check([](ClearWatcher& self) {
    CheckEntries("onObjects", self.onObjects);
    CheckEntries("onFailObjects", self.onFailObjects);
  });
}

void ClearWatcher::OnUpdate() {
  const Ending ending = CurrentGame()->ending();
  if (ending == Ending::None) return;
  // Switches itself off first, so that the objects are switched once and not in every frame after
  // the ending.
  SetEnabled(false);
  // Any ending other than Clear counts as a loss here.
  SwitchAll(ending == Ending::Clear ? onObjects : onFailObjects, true);
}

}  // namespace ww
