// Things that the finger turns.
#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

// Turns a pointer toward the finger, and sends a message when it has a certain angle.
class PointViewer final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> viewTarget;  // Kept under the finger.
  Ref<Object> viewer;      // As the template turns it, it points down.
  bool isRestoreAngle = false;
  float triggerAngle = 0, triggerRange = 0;
  bool isDragedTrigger = false;  // The angle counts on the way, and not at the release.
  Ref<Object> callbackTarget;
  std::string methodName, methodValue;

  static void Describe(Type<PointViewer>& type);

  // Degrees, counter-clockwise from the right.
  static float GetAngle(Vec2 start, Vec2 end);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Check() const;
  Argument Value() const;
  void TurnTo(Vec2 pointer);
  void Trigger() const;
  Routine TurnBack();

  float startAngle_ = 0, aniAngle_ = 0;
  bool isClicked_ = false;
};

// A drag around its object winds the hands of a clock; at the target time it sends a message.
class ClockSlider final : public Component, public DragHandler {
 public:
  Ref<Object> hourRect, minuteRect;  // Unturned, they show the initial time.
  int initHour = 0, initMinute = 0, targetHour = 0, targetMinute = 0;
  bool isCanClockWise = true, isCanAntiClockWise = true;
  Ref<Object> target;
  std::string methodName, methodValue;
  bool isEventEnd = false;  // It stops at the first success.

  static void Describe(Type<ClockSlider>& type);

  void OnDrag(const PointerEvent& event) override;

 private:
  void Check() const;
  bool ShowsTarget() const;

  bool isEnded_ = false;
};

}  // namespace ww
