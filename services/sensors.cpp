/*
 * Samples the accelerometer in a routine and the microphone at each frame update. The gyro part
 * measures how fast the acceleration changes between two samples and sends a callback above a
 * threshold. The microphone part keeps a flag for whether it should listen, restarts a recording
 * that has ended, and turns the level into loudness.
 */
#include "services/sensors.h"

#include "base/debug_log.h"
#include "engine/input/input.h"
#include "platform/services/microphone.h"

namespace ww {

WW_COMPONENT(GyroSensor);
WW_COMPONENT(MicrophoneListener);

void GyroSensor::SetShakeEvent(float threshold, Object* target, std::string method) {
  DebugLog("SetShakeEvent {} {}", threshold, method);
  accelCondition_ = threshold;
  callback_ = {target, std::move(method)};
}

void GyroSensor::OnStart() {
  hasStarted_ = true;
  game_ = FindComponent<Pausable>();
  OnEnable();
}

// An enabling before OnStart does nothing, as the Pausable has not been looked up yet; OnStart
// calls this again. The running check keeps a second loop from doubling the samples.
void GyroSensor::OnEnable() {
  if (hasStarted_ && !coGyro_.IsRunning()) coGyro_ = StartRoutine(GyroUpdate());
}

void GyroSensor::OnAppEvent(AppEvent event) {
  if (event == AppEvent::Paused) hasGyro_ = false;
  if (event == AppEvent::Resumed || event == AppEvent::FocusGained) hasGyro_ = true;
}

Routine GyroSensor::GyroUpdate() {
  for (;;) {
    if (hasGyro_ && !(game_ && game_->IsGamePause())) Sample();
    co_await Seconds(0.05f);
  }
}

void GyroSensor::Sample() {
  const Vec3 accel = Input::AccelerationWithShake();
  const Vec3 change = accel - std::exchange(lastAccel_, accel);
  const double elapsed = Time::Precise() - std::exchange(lastTime_, Time::Precise());
  // Changes of 2, 3 and 1.5 g within 0.05 s make 6.5 / 0.05 = 130, above the default 120. Opposite
  // changes on two axes cancel out. The floor of 1 ms keeps a tiny interval from dividing by zero.
  const double accelSpeed = std::abs(change.x + change.y + change.z) / std::max(elapsed, 0.001);
  if (accelSpeed > accelCondition_) callback_.Send();
}

void MicrophoneListener::Describe(Type<MicrophoneListener>& type) {
  using Self = MicrophoneListener;
  type.Field("sensitivity", &Self::sensitivity);
  type.Field("startMicOnStartup", &Self::startMicOnStartup);
  type.Field("stopMicrophoneListener", &Self::stopMicrophoneListener);
  type.Field("startMicrophoneListener", &Self::startMicrophoneListener);
  type.Message("Init", &Self::Init);
}

void MicrophoneListener::OnStart() { Global.isUsableMicrophone ? Init() : SetEnabled(false); }

void MicrophoneListener::Init() {
  if (!startMicOnStartup) return;
  StartMicrophoneListener();
  CurrentDevice().microphone().Start();
}

void MicrophoneListener::StartMicrophoneListener() {
  microphoneListenerOn_ = true;
  RestartMicrophoneListener();
}

void MicrophoneListener::StopMicrophoneListener() {
  microphoneListenerOn_ = false;
  CurrentDevice().microphone().Stop();
}

void MicrophoneListener::OnUpdate() {
  // With both requests set, the stop goes first, so the listener ends up on.
  if (std::exchange(stopMicrophoneListener, false)) StopMicrophoneListener();
  if (std::exchange(startMicrophoneListener, false)) StartMicrophoneListener();
  Microphone& microphone = CurrentDevice().microphone();
  if (microphoneListenerOn_ && !microphone.isRecording() &&
      Time::Now() - timeSinceRestart_ > 0.5f) {
    microphone.Start();
  }
  loudness = microphoneListenerOn_ ? microphone.Level() * sensitivity : 0;
}

void MicrophoneListener::OnDestroy() {
  if (microphoneListenerOn_) StopMicrophoneListener();
}

}  // namespace ww
