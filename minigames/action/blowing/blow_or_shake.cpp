#include "minigames/action/blowing/blow_or_shake.h"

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

void BlowOrShakeGame::ListenForShakes(GyroSensor& sensor) {
  sensor.SetShakeEvent(kShakeThreshold, &object(), "ShakeResult");
}

Routine BlowOrShakeGame::Poll(Ref<MicrophoneListener> microphone, float threshold) {
  while (WantsBlows()) {
    if (!IsStagePaused() && microphone->loudness > threshold) OnBlow();
    co_await Seconds(kPollGap);
  }
}

}  // namespace ww
