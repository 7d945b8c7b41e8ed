/*
 * Turns tilts, shakes and blows into keys and actions on the component's own object. PitchAction
 * and MicBlowActon poll in routines, while CustomGyroSenorAction registers its object with the
 * sensor and waits for the "Shake" message. PitchAction goes on firing while the tilt holds unless
 * isActionEnd is set; the other two act once.
 */
#include "kit/sensors/sensor_actions.h"

#include "engine/input/input.h"
#include "kit/animation/play_action.h"
#include "kit/keys/keyed_actions.h"
#include "services/sensors.h"

namespace ww {
namespace {

constexpr float kBlowLoudness = 10;

// Where gravity points for each DeviceDirection.
constexpr Vec3 kGravity[] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};

}  // namespace

WW_COMPONENT(PitchAction);
WW_COMPONENT(CustomGyroSenorAction);
WW_COMPONENT(MicBlowActon);

void PitchAction::Describe(Type<PitchAction>& type) {
  type.Field("direction", &PitchAction::direction).Required();
  type.Field("targetKeyID", &PitchAction::targetKeyID);
  type.Field("sensorRate", &PitchAction::sensorRate);
  type.Field("sensorResultDelay", &PitchAction::sensorResultDelay);
  type.Field("isActionEnd", &PitchAction::isActionEnd);
  type.Field("needObjects", &PitchAction::needObjects);
  type.Field("isGameObjActiveTarget", &PitchAction::isGameObjActiveTarget);
  type.Field("target", &PitchAction::target);
  type.Field("targetMethod", &PitchAction::targetMethod);
  type.Field("targetParam", &PitchAction::targetParam);
  type.Message("SetIsPitchOK", &PitchAction::SetIsPitchOK);
  type.Check([](PitchAction& self) {
    CheckEntries("needObjects", self.needObjects);
    CheckValueMessage(self.target, self.targetMethod, self.targetParam);
    if (self.sensorRate <= 0) throw Error("no tilt reaches a sensorRate of 0");
  });
}

Routine PitchAction::Poll() {
  do {
    co_await Seconds(CHECK_TIME);
    // A pause counts as the end of a hold, so the message below can go out then. CountTilt is
    // skipped meanwhile and sensorTime_ keeps its value, so a phone still tilted after the pause
    // need not serve the delay again.
    const bool isHeld = !IsStagePaused() && CountTilt();
    if (isHeld && IsNeedTargetDone()) Fire();
    if (!isHeld && isPitchOK_) SendValue(target, targetMethod, targetParam);
    // Stored last, since the line above compares this poll with the one before. It is set even if
    // needObjects kept the key from firing.
    isPitchOK_ = isHeld;
  } while (!isEnded_ && !IsStageFinished());
}

bool PitchAction::IsTilted() const {
  // For a reading of length 1 this is the cosine of the angle to the wanted direction. A
  // sensorRate of 0.3 asks for more than 0.7, so 45 degrees (0.707) passes and 46 (0.695) does
  // not.
  const float along = glm::dot(Input::Acceleration(), kGravity[static_cast<int>(direction)]);
  return along > 1 - Clamp01(sensorRate);
}

bool PitchAction::CountTilt() {
  const bool isTilted = IsTilted();
  // One poll off the direction starts the count again. With a delay of 0.25 the third tilted poll
  // in a row is the first to count: 0.1, 0.2, 0.3.
  sensorTime_ = isTilted ? sensorTime_ + CHECK_TIME : 0;
  return isTilted && sensorTime_ >= sensorResultDelay;
}

void PitchAction::Fire() {
  isEnded_ = isActionEnd;
  FireKey(object(), targetKeyID);
  for (const auto& driver : GetComponents<PlayAction>()) driver->Play(targetKeyID);
}

void CustomGyroSenorAction::Describe(Type<CustomGyroSenorAction>& type) {
  using Self = CustomGyroSenorAction;
  type.Field("Accel_range", &Self::Accel_range);
  type.Field("gyroSensor", &Self::gyroSensor).Required();
  type.Field("isShakeResult", &Self::isShakeResult);
  type.Field("isClear", &Self::isClear);
  type.Field("endEffect", &Self::endEffect);
  type.Field("worng_text_id", &Self::worng_text_id);
  type.Message("Shake", &Self::Shake);
}

void CustomGyroSenorAction::OnStart() {
  // The name must match the message registered in Describe.
  gyroSensor->SetShakeEvent(Accel_range, &object(), "Shake");
}

void CustomGyroSenorAction::Shake() {
  // The flag is set before the actions run, so a shake that arrives during them is ignored as
  // well.
  if (std::exchange(isSetAction_, true)) return;
  for (const auto& action : GetComponents<EventTargetAction>()) action->SetAction();
  if (!isShakeResult) return;
  if (isClear) {
    CurrentGame()->CustomResult(endEffect);
  } else {
    CurrentGame()->CustomResult_GameOver(worng_text_id);
  }
}

void MicBlowActon::Describe(Type<MicBlowActon>& type) {
  type.Field("microphoneListener", &MicBlowActon::microphoneListener).Required();
  type.Field("targetKeyID", &MicBlowActon::targetKeyID);
}

Routine MicBlowActon::StartGame() {
  // The pause is tested first, so the microphone is not read while the stage rests. A blow also
  // goes unheeded while the object has no EventTargetAction.
  while (IsStagePaused() || microphoneListener->GetLoudness() <= kBlowLoudness ||
         !GetComponent<EventTargetAction>()) {
    co_await Seconds(kPollGap);
  }
  FireKey(object(), targetKeyID);
}

}  // namespace ww
