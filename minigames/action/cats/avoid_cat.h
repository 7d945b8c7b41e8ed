// Games 19 and 10019. In 19 the cats are tapped away until one is left, which is caught only once
// the sand glass has been turned; in 10019 the same cats meow, some of them, and the player types
// how many do.
#pragma once

#include <vector>

#include "kit/polling.h"

namespace ww {

class AvoidCat;
class InputField;
class SandglassTimer;

class AvoidCatItem final : public Component {
 public:
  Ref<AvoidCat> avoidCat;
  float delayOff = 0;  // Above 0, a tapped cat plays "Start" and leaves so much later.
  bool isUniqueCat = false;
  int checkVoice = 0;     // 1 meows.
  Ref<Object> voiceMark;  // Shown for a moment at each meow, for players without sound.

  // Run-time.
  float moveSpeed = 0;
  Vec2 targetPos{0};

  static void Describe(Type<AvoidCatItem>& type);

  void TouchedCat();
  int GetVoiceCat() const { return checkVoice; }
  int SetCatCount();
  bool IsLeaving() const { return isLeaving_; }

  void OnStart() override;

 private:
  void Leave();
  Routine LeaveLater();
  Routine Flee();
  Routine HideMark();

  RoutineHandle mark_;
  bool isLeaving_ = false;
};

class AvoidCat final : public Component {
 public:
  Ref<SandglassTimer> sandglassTimer;
  Ref<Object> areaTL, areaBR;
  float slideSpeed = 10;  // Percent of the way left, per frame.
  std::vector<Ref<AvoidCatItem>> catItems;
  Ref<InputField> inputer;
  // Shown when the glass is first turned; the cats still out play their "Sleepy" state then.
  Ref<Object> bedtimeShow;
  // Shown when the sand runs out and the rules report nothing, so that the scene says why.
  Ref<Object> runOutShow;

  // Run-time.
  int correctNum = 0;
  int pickCount = 0;
  bool catchUniqueCat = false;
  int temp = 0;

  static void Describe(Type<AvoidCat>& type);

  bool IsLastCat() const;
  void AddPickCount() { ++pickCount; }
  bool CatchUniqueCat();
  float GetSlideSpeed() const { return slideSpeed; }
  void PauseTime();
  bool IsClickedTimer() const;
  Vec2 GetRandomPos() const;
  void ClickedResultButton();
  // The count that the answer must give.
  int MeowCount() const;

  void OnStart() override;

 private:
  void Check() const;
  Routine WatchTimer();
  Routine WatchTurn();
};

}  // namespace ww
