// Games won with the phone's volume keys, which reach them through the bridge's key logs.
#pragma once

#include "kit/polling.h"

namespace ww {

// Three noises that the volume keys take away or bring back. Game 45 silences them with volume
// down; any other game raises them with volume up. When the count is complete, the first keyed
// action's key is offered to every keyed action of the object, so that gates can choose.
class VolumeOffGame final : public Component {
 public:
  static constexpr int kSilencingGame = 45;

  Objects noises;
  float checkGap = 0.1f;
  int noiseCount = 0;  // Volume-down presses counted.
  int soundCount = 3;  // Volume-up presses still needed.
  float memoVolue = -1;

  static void Describe(Type<VolumeOffGame>& type);

  void StartVolumeKeyChecker();

  void OnStart() override { StartVolumeKeyChecker(); }
  // At most one press a frame, and never during a pause: a press then waits in the log.
  void OnUpdate() override;

 private:
  Routine CheckCounts();
  void CheckSilencing();
  void CheckRaising();
  void FireOwnKey() const;
};

// An ambulance stuck behind four cars. Each volume-up press makes its siren louder: at the second
// the near cars make way, at the third the far ones, and it drives through.
class AmbilanceVolumeGame final : public Component {
 public:
  Objects sirens;  // Siren strength 1 to 3.
  Objects states;  // The scene with 20 s or more left, 10 to 20 s, and under 10 s.
  Objects faces;   // Calm, worried.
  Ref<Object> ambulance;
  Objects firstCars, secondCars;  // Each an animator with "Up" and "Down".
  float checkGap = 0.1f;
  int noiseCount = 0;
  float memoVolue = -1;
  bool isStart = false;

  static void Describe(Type<AmbilanceVolumeGame>& type);

  void StartVolumeKeyChecker() { StartRoutine(CheckKeys()); }
  void StartCheckTime() { StartRoutine(CheckTime()); }

  void OnStart() override;

 private:
  void Check() const;
  Routine CheckKeys();
  Routine CheckTime();
  void CountPress();
  void ShowSirens();
  static void MakeWay(const Objects& cars);
  void ShowState(int index, int face);
};

}  // namespace ww
