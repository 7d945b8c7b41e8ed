// The time bomb of games 6 and 10006, whose wires all blow up but the one that the hint picture
// names, and the combination dial of the safe in games 24 and 10024.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/input/handlers.h"
#include "engine/resources/sprite.h"

namespace ww {

class Animator;
class EventTargetAction;

// The wire colour that a hint picture's name stands for: "Blue", "Green", "Back" or "Red", tested
// in that order; empty for a name that holds none of their letters.
std::string_view CutColorOf(std::string_view hintName);

class BoomClockGame final : public Component {
 public:
  std::vector<Sprite> hints;
  std::vector<Ref<EventTargetAction>> cutAniEvents;  // One per wire, on objects named by colour.
  Ref<Object> prison, prisonHide;  // Each shows the hint in the image of its child 0/0.
  Ref<Object> boom;
  Ref<Object> clockBg;
  std::string cutColor;

  static void Describe(Type<BoomClockGame>& type);

  // Arms the right wire: it opens the prison in place of the explosion, once.
  void SetCutAni();

  void OnStart() override;
};

// On the frozen clock; its child 0 is the stopped clock, whose child 1 is the stopped needle.
class BoomClockSetter final : public Component {
 public:
  Ref<Object> ClockBg;  // The running clock; its child 1 is the needle.
  Ref<Object> target;
  std::string methodName, methodValue;

  static void Describe(Type<BoomClockSetter>& type);

  // Stops the clock where its needle stands, and pauses the stage.
  void SetBoomClock();
};

// Shows the stage's remaining time as a full turn that runs down to straight up.
class BoomNeedleSetter final : public Component {
 public:
  static void Describe(Type<BoomNeedleSetter>& type);

  // The needle's turn, in degrees, for a countdown at `limitTime` of `maxTime`.
  static float NeedleTurn(float limitTime, float maxTime);

  void OnUpdate() override;
};

// The safe's dial: dragged round its centre, it clicks at each position, and lights a lamp for
// each required position reached turning the required way.
class DialogGame final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> dialog;     // The centre that pointer angles are taken around.
  Ref<Object> dialogImg;  // What turns.
  Ref<Object> clearOnObj;
  Ref<Animator> handleAni;  // "Start" opens the handle.
  std::vector<Ref<Object>> lightOff, lightOn;
  std::vector<int> correctAngleIdx;
  // True: reached while the number falls (clockwise); false: while it rises.
  std::vector<bool> correctDir;
  int lightIndex = 0;
  int indexGap = 18;
  float startAngle = 0, imgAngle = 0, rotate = 0, targetAngle = 0;
  int memoAngleIdx = -1;
  RoutineHandle coRotate;

  static void Describe(Type<DialogGame>& type);

  static float GetAngle(Vec2 start, Vec2 end);
  int Position() const;
  bool IsSolved() const { return lightIndex >= static_cast<int>(correctAngleIdx.size()); }
  Routine RotateDialog();
  // At the end of the handle's "Start".
  void EndHandleAni();

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override { coRotate.Stop(); }
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void LightsOut();
  float DialAngle() const;
  bool IsBlocked() const;

  bool isStarted_ = false;
};

}  // namespace ww
