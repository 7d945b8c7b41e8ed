/*
 * Feeds a derived game from one of two inputs: the loudness of a permitted microphone, read by a
 * repeating poll that calls OnBlow, or a gyro sensor that sends the ShakeResult message registered
 * here.
 */
#include "minigames/action/blowing/blow_or_shake.h"

#include "base/global.h"
#include "services/sensors.h"

namespace ww {
namespace {

constexpr float kShakeThreshold = 90;

}  // namespace

void BlowOrShakeGame::Describe(Type<BlowOrShakeGame>& type) {
  type.Message("ShakeResult", &BlowOrShakeGame::ShakeResult);
}

void BlowOrShakeGame::ListenForBlows(Ref<MicrophoneListener> microphone, float threshold) {
  poll_.Start(*this, Poll(std::move(microphone), threshold));
}

BlowOrShakeGame::Listening BlowOrShakeGame::ListenByPermission(float threshold) {
  if (Global.isUsableMicrophone) {
    const auto microphone = GetComponent<MicrophoneListener>();
    if (!microphone)
      throw Error("{} listens for blows but has no MicrophoneListener", object().name());
    ListenForBlows(microphone, threshold);
    return Listening::kBlows;
  }
  if (GetComponent<GyroSensor>()) return Listening::kOtherDetector;
  ListenForShakes(*object().AddComponent<GyroSensor>());
  return Listening::kAddedShakes;
}

void BlowOrShakeGame::ListenForShakes(GyroSensor& sensor) {
  sensor.SetShakeEvent(kShakeThreshold, &object(), "ShakeResult");
}

Routine BlowOrShakeGame::Poll(Ref<MicrophoneListener> microphone, float threshold) {
  while (WantsBlows()) {
    // A pause skips the reading but not the loop, so listening goes on by itself afterwards. A
    // loudness equal to the threshold does not count.
    if (!IsStagePaused() && microphone->loudness > threshold) OnBlow();
    co_await Seconds(kPollGap);
  }
}

}  // namespace ww
