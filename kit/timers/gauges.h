// Clocks that the player watches run out. They rest while the stage is paused.
#pragma once

#include <string>

#include "kit/polling.h"

namespace ww {

class Image;
class Label;

// A clock with a pause of its own beside the stage's.
class Gauge : public Component {
 public:
  float time = 0;  // What is left.
  bool isPause = false;

  bool IsPause() const { return isPause || IsStagePaused(); }
  float GetTime() const { return time; }
};

// Moves and scales its object to a target pose as time runs out, then reports or fires a key.
class ObjectLimitTimeMover final : public Gauge {
 public:
  bool isSyncTime = false;  // Trails the stage's countdown, rather than counting `limitTime`.
  float limitTime = 0;
  float targetScale = 1;
  Vec2 targetPos{0};
  float refreshGap = 0;
  bool isTimerResult = false;
  std::string failState;  // The argument of that report.
  std::string targetKey;
  Ref<Object> stopOnObject;  // Once it is on, the gauge ends without a word.
  Ref<Object> waterCat, wrongCat;
  bool isSelect = false;

  static void Describe(Type<ObjectLimitTimeMover>& type);

  // The whole stage counts as finished from then on.
  void PauseTime();
  void SetPause(bool isBool) { isPause = isBool; }
  void SetFailState(std::string state) { failState = std::move(state); }
  void SetIsSelect(bool isBool) { isSelect = isBool; }
  void SetIsTimerResult(bool isBool) { isTimerResult = isBool; }
  void SetTime(float seconds) { time = seconds; }
  float GetTargetScale() const { return targetScale; }
  Vec2 GetTargetPosition() const { return targetPos; }
  void SetTargetPosition(float x, float y) { targetPos = {x, y}; }
  // Shows `waterCat`; or, if the player has chosen, `wrongCat`, and reports a wrong answer.
  void SelectAnswerResult();

  void OnStart() override;

 private:
  Routine StartObjectTimer();
  void Advance();
  void RunOut();

  float startTime_ = 1;
  Vec2 startPos_{0}, startScale_{1};
};

// A sandglass that ticks, shows its seconds, and can be turned over.
class SandglassTimer final : public Gauge {
 public:
  Ref<Label> timeTxt;
  float startTime = 0;
  float gapTime = 0.5f;
  bool isCustomResult = false;  // Running out is a wrong answer.

  static void Describe(Type<SandglassTimer>& type);

  // The first turn fills the glass; later ones swap its halves.
  void ReverseTime();
  // For good.
  void PauseTime() { isPause = true; }
  bool IsClickedTimer() const { return isClickedTimer_; }
  float GetMaxTime() const { return startTime; }

  void OnEnable() override;

 private:
  Routine StartObjectTimer();

  RoutineSlot coObjTimer_;
  bool isClickedTimer_ = false;
};

// Fills the two halves of a sandglass.
class SandglassSetter final : public Component {
 public:
  Ref<SandglassTimer> timer;
  Ref<Image> sandUp, sandDown;
  bool isReverse = false;

  static void Describe(Type<SandglassSetter>& type);

  void OnUpdate() override;
};

}  // namespace ww
