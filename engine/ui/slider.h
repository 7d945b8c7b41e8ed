#pragma once

#include <array>

#include "engine/core/call.h"
#include "engine/input/handlers.h"
#include "engine/ui/widget.h"

namespace ww {

// A value that follows the finger along a track: the handle's parent, or else its own object.
class Slider final : public Widget, public PressHandler, public DragHandler {
 public:
  // Where the value grows to.
  enum class Direction { Right, Up, Left, Down };

  float minValue = 0, maxValue = 1;
  Direction direction = Direction::Right;
  Ref<Object> fill;  // Spans its parent from the start up to the value.
  Ref<Object> handle;
  Event onValueChanged;  // Offers the slider.

  static void Describe(Type<Slider>& type);

  float value() const { return value_; }
  // Clamps. Only a change raises the event.
  void SetValue(float value);

  void OnCreate() override { Show(); }
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  int axis() const { return direction == Direction::Up || direction == Direction::Down; }
  bool IsReversed() const { return direction == Direction::Left || direction == Direction::Down; }
  void Show();

  float value_ = 0;
  Vec2 grip_{0};  // From the finger to the handle, which must not jump when it is grabbed.
};

constexpr auto EnumNames(Slider::Direction) { return std::array{"Right", "Up", "Left", "Down"}; }

}  // namespace ww
