/*
 * Turns a finger's place on the track into a value, and the value into anchors for the handle and
 * the fill. Presses and drags end in SetValue, which moves the parts before it raises the event,
 * so a listener finds them in place.
 */
#include "engine/ui/slider.h"

#include "engine/engine.h"

namespace ww {
namespace {

// A finger that is put down exactly on an end must give exactly that end, despite rounding.
constexpr float kEndTolerance = 1e-4f;

}  // namespace

WW_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
  type.Base<Widget>();
  type.Field("value", &Slider::value_);
  type.Field("minValue", &Slider::minValue);
  type.Field("maxValue", &Slider::maxValue);
  type.Field("direction", &Slider::direction);
  type.Field("fill", &Slider::fill);
  type.Field("handle", &Slider::handle);
  type.Field("onValueChanged", &Slider::onValueChanged);
  type.Check([](Slider& self) {
    if (self.value_ < self.minValue || self.value_ > self.maxValue) {
      throw Error("value must lie between minValue and maxValue");
    }
  });
}

void Slider::SetValue(float value) {
  // The order of the arguments matters: a NaN loses the inner comparison and becomes minValue.
  value = std::min(std::max(minValue, value), maxValue);
  if (value == value_) return;
  value_ = value;
  Show();
  onValueChanged.Raise(this);
}

void Slider::OnPress(const PointerEvent& event) {
  const bool isOnHandle = handle && handle->transform().WorldBounds().Contains(event.position);
  // Grabbing the handle leaves the value alone and keeps the offset for later drags. A press
  // elsewhere moves the value there at once.
  grip_ = isOnHandle ? handle->transform().position() - event.position : Vec2(0);
  if (!isOnHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const auto [toWorld, track] = (handle ? handle->parent()->transform() : transform()).frame();
  const float length = track.size()[axis()];
  if (length <= 0) return;
  float share = (toWorld.Inverse() * (event.position + grip_) - track.min)[axis()] / length;
  if (share < kEndTolerance) share = 0;
  if (share > 1 - kEndTolerance) share = 1;
  // Towards the left from 0 to 10, a finger at share 0.25 gives 7.5.
  SetValue(Lerp(minValue, maxValue, IsReversed() ? 1 - share : share));
}

void Slider::Show() {
  const float share =
      maxValue > minValue ? Clamp01((value_ - minValue) / (maxValue - minValue)) : 0;
  const float at = IsReversed() ? 1 - share : share;
  const auto span = [this](Transform& part, float from, float to) {
    part.anchorMin[axis()] = from;
    part.anchorMax[axis()] = to;
    part.anchoredPosition[axis()] = 0;
  };
  if (handle) span(handle->transform(), at, at);
  if (fill) {
    // Reversed, a value at share 0.3 puts the handle at 0.7 and the fill from 0.7 to 1.
    span(fill->transform(), IsReversed() ? at : 0, IsReversed() ? 1 : at);
    fill->transform().sizeDelta[axis()] = 0;
  }
}

}  // namespace ww
