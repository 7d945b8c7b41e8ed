// The spinning arrow of games 85 and 10085: a wheel of four sectors whose arrow is flicked round
// and stops in a sector chosen before the spin. In 10085 the wheel is also a clock, and the hour
// hand picks when the device's hour changes.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "kit/wiring.h"
#include "platform/services/calendar.h"
#include "stage/answers/subjects.h"

namespace ww {

class ObjectCheckAction;

// Sectors by the arrow's turn: 0 is north (around 0 degrees), then 1, 2, 3 counter-clockwise. The
// thin gaps between them, and anything that is no angle, give -1.
int RouletteSector(float turn);

// The result index that the hour hand points at, for a 24-hour time.
int HourHandSector(int hour, int minute);

// An hour window on a 12-hour dial, from Item1 up to but not including Item2.
struct HourWindow {
  int Item1 = 0, Item2 = 0;
};

class RulletRowGame final : public Component,
                            public PressHandler,
                            public DragHandler,
                            public RouletteBoard {
 public:
  Ref<Object> arrow;
  Ref<Object> effects;  // The spin blur; its x scale is the spin's direction.
  float limitRound = 4;
  float wheelSpeed = 6;
  float startDuration = 0.3f;
  Ref<Object> nickObj;
  // Each plays "Start" when chosen. In 10085 one for each sector; otherwise for sectors 1 to 3.
  std::vector<Ref<Object>> resultObjs;
  Ref<Object> arrowHour, arrowMinute;
  // In 10085, one for each sector: the one that the spin leaves out is shown.
  std::vector<Ref<Object>> leftOutMarks;

  float rotateSpeed = 1;
  float angle = 0;
  float baseAngle = 0, pickAngle = 0, startAngle = 0;
  float power = 0;
  int resultTarget = -1;
  int prevHour = 0;
  HourWindow targetTime;
  int exceptTarget = 0;
  bool isEnded = false;

  static void Describe(Type<RulletRowGame>& type);

  void RouletteStart(bool is_reverse);
  void RouletteStartHard(bool is_reverse);
  bool IsTargetTime() const;
  void SetArrow(LocalTime time);
  void SetNorth();
  void PlayCharAni();
  int GetTarget() const { return exceptTarget; }
  int GetExceptTarget() const override { return exceptTarget; }
  static float GetAngle(Vec2 start, Vec2 end);

  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Check() const;
  void SetUpHard();
  void WatchClock();
  float PointerAngle(Vec2 pointer) const;
  void FollowFinger(Vec2 pointer);
  void PlayResult(const Ref<Object>& result);
  Routine StartRoteate(float in_angle, bool is_reverse);
  Routine StartNorth(float in_angle);

  bool isSetUp_ = false;
  bool isHeld_ = false;  // The gesture began while the screen was free.
  int pendingHour_ = 0;  // The hour the clock last showed, and how long it has held it.
  float restedFor_ = 0;
};

// Game 85: the name lamps by the rim. Every sector the arrow rests on or sweeps over while the
// screen is free lights its lamp; each frame that lights one asks `checker` to check them all.
class RouletteLamps final : public Component {
 public:
  Ref<Object> arrow;
  std::vector<Ref<Object>> lamps;  // One for each sector, north first.
  Ref<ObjectCheckAction> checker;

  static void Describe(Type<RouletteLamps>& type);

  void OnUpdate() override;

 private:
  float lastTurn_ = 0;
  bool isWatching_ = false;
};

}  // namespace ww
