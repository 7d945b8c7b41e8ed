/*
 * Watches scene state in two manners: RaycastChecker answers only when CheckRaycast is called,
 * while ObjectOnOffChecker starts Detector each time it is enabled and polls until its objects
 * agree.
 */
#include "kit/checkers/state_checkers.h"

#include "engine/input/input.h"
#include "kit/drops/obj_pick_controller.h"

namespace ww {

WW_COMPONENT(RaycastChecker);
WW_COMPONENT(ObjectOnOffChecker);

void RaycastChecker::Describe(Type<RaycastChecker>& type) {
  type.Field("checkTarget", &RaycastChecker::checkTarget);
  type.Field("target", &RaycastChecker::target);
  type.Field("methodName", &RaycastChecker::methodName);
  type.Message("CheckRaycast", &RaycastChecker::CheckRaycast);
  type.Check([](RaycastChecker& self) {
    if (self.target && !self.methodName.empty() &&
        !self.target->Understands(self.methodName, true)) {
      throw Error("nothing on {} takes {} with a bool", self.target->Path(), self.methodName);
    }
  });
}

void RaycastChecker::CheckRaycast() {
  // With nothing to look for, the receiver gets no message at all, not even false.
  if (!checkTarget) return;
  const bool isHit = ObjPickController::ShotRaycast_Find(Input::PointerPosition(), checkTarget);
  Callback{target, methodName}.Send(isHit);
}

void ObjectOnOffChecker::Describe(Type<ObjectOnOffChecker>& type) {
  using Self = ObjectOnOffChecker;
  type.Field("checkObjects", &Self::checkObjects);
  type.Field("isCheckActive", &Self::isCheckActive);
  type.Field("targetKey", &Self::targetKey);
  type.Field("targetKeyDelay", &Self::targetKeyDelay);
  type.Check([](Self& self) { CheckEntries("checkObjects", self.checkObjects); });
}

Routine ObjectOnOffChecker::Detector() {
  // The wait comes before the first test, so objects that already agree still take one kPollGap.
  do {
    co_await Seconds(kPollGap);
  } while (!AllAre(checkObjects, isCheckActive));
  if (targetKey.empty()) co_return;
  // The objects are not tested again after this delay, so the key fires even if one has changed
  // meanwhile.
  if (targetKeyDelay > 0) co_await Seconds(targetKeyDelay);
  FireKey(object(), targetKey);
}

}  // namespace ww
