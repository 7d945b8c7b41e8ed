#include "engine/ui/button.h"

#include <cmath>

#include "engine/engine.h"

namespace ww {
namespace {

constexpr float kPressSeconds = 0.07f, kSpringSeconds = 0.24f;
// A small button shrinks by this share, and a large one by no more than this length.
constexpr float kSquashShare = 0.08f, kSquashLength = 36;
// Even a tap too short to be drawn shows this much of a press.
constexpr float kLeastDepth = 0.6f;

}  // namespace

WW_COMPONENT(Button);
WW_COMPONENT(Toggle);

void Pressable::Describe(Type<Pressable>& type) {
  type.Base<Widget>();
  type.Field("squashes", &Pressable::squashes);
}

void Pressable::OnDisable() {
  isHeld_ = false;
  depthAtChange_ = 0;
}

void Pressable::SetHeld(bool isHeld) {
  if (isHeld == isHeld_) return;
  depthAtChange_ = std::max(Depth(), kLeastDepth);
  changedAt_ = Time::Real();
  isHeld_ = isHeld;
}

float Pressable::Depth() const {
  if (depthAtChange_ == 0) return 0;
  const auto elapsed = static_cast<float>(Time::Real() - changedAt_);
  const float t = Clamp01(elapsed / (isHeld_ ? kPressSeconds : kSpringSeconds));
  if (isHeld_) return Lerp(depthAtChange_, 1.0f, t * (2 - t));
  return depthAtChange_ * (1 - t) * std::cos(t * 1.5f * std::numbers::pi_v<float>);
}

float Pressable::DrawnScale() const {
  const float depth = squashes ? Depth() : 0;
  if (depth == 0) return 1;
  const Vec2 size = transform().size();
  // What spans the screen is a backdrop, and would bare its edges.
  if (size.x >= kScreenSize.x) return 1;
  return 1 - depth * std::min(kSquashShare, kSquashLength / std::max({size.x, size.y, 1.0f}));
}

void Button::Describe(Type<Button>& type) {
  type.Base<Pressable>();
  type.Field("onClick", &Button::onClick);
}

void Button::OnClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Raise(this);
}

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Pressable>();
  type.Field("isOn", &Toggle::isOn_);
  type.Field("mark", &Toggle::mark);
  type.Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool isOn) {
  if (isOn == isOn_) return;
  SetOnSilently(isOn);
  onValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  isOn_ = isOn;
  if (mark) mark->SetActive(isOn);
}

void Toggle::OnClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!isOn_);
}

}  // namespace ww
