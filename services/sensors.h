// The sensors that stages put on their objects.
#pragma once

#include <string>

#include "app/upper_rooms.h"
#include "engine/engine.h"

namespace ww {

// Calls a method at each sample in which the phone is shaken harder than a threshold, so several
// times for one shake. It rests while the scene's Pausable is paused.
class GyroSensor final : public Component {
 public:
  // The threshold is in g a second, for the sum of the three axes.
  void SetShakeEvent(float threshold, Object* target, std::string method);

  void OnStart() override;
  void OnEnable() override;
  void OnAppEvent(AppEvent event) override;

 private:
  Routine GyroUpdate();
  void Sample();

  Callback callback_;
  Ref<Pausable> game_;
  float accelCondition_ = 120;
  double lastTime_ = 0;
  Vec3 lastAccel_{0};
  bool hasStarted_ = false;
  bool hasGyro_ = true;
  RoutineHandle coGyro_;
};

// Keeps the microphone's loudness, 0 to `sensitivity`. Without the permission it stays 0.
class MicrophoneListener final : public Component {
 public:
  float sensitivity = 100;
  float loudness = 0;
  bool startMicOnStartup = true;
  // Requests, which the next frame carries out and clears.
  bool stopMicrophoneListener = false;
  bool startMicrophoneListener = false;

  static void Describe(Type<MicrophoneListener>& type);

  void Init();
  void StartMicrophoneListener();
  void StopMicrophoneListener();
  // A recording that has stopped comes back half a second after this.
  void RestartMicrophoneListener() { timeSinceRestart_ = Time::Now(); }
  float GetLoudness() const { return loudness; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  bool microphoneListenerOn_ = false;
  float timeSinceRestart_ = 0;
};

}  // namespace ww
