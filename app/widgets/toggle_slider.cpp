/*
 * Clicks and the "ChangeValue" message both end in ChangeValue, which stores the state, starts the
 * slide and then tells listeners. Show keeps the last drawn position in value_.
 */
#include "app/widgets/toggle_slider.h"

namespace ww {

WW_COMPONENT(ToggleSlider);

void ToggleSlider::Describe(Type<ToggleSlider>& type) {
  type.Field("targetGraphic", &ToggleSlider::targetGraphic).Required();
  type.Field("interactable", &ToggleSlider::interactable);
  type.Field("transitionCurve", &ToggleSlider::transitionCurve);
  type.Field("transitionDuration", &ToggleSlider::transitionDuration);
  type.Field("isOn", &ToggleSlider::isOn_);
  type.Field("onValueChanged", &ToggleSlider::onValueChanged);
  type.Message("ChangeValue", &ToggleSlider::ChangeValue);
  type.TakesHits();
}

void ToggleSlider::ChangeValue(bool value) {
  // Asking for the state it already has changes nothing, so listeners hear real changes only.
  if (!interactable || value == isOn_) return;
  isOn_ = value;
  PlayTransition(value);
  onValueChanged.Raise(value);
}

void ToggleSlider::PlayTransition(bool isOn) {
  transitionRoutine_.Stop();
  transitionRoutine_ = StartRoutine(Transition(isOn ? 1 : 0));
}

void ToggleSlider::Show(float value) {
  value_ = value;
  targetGraphic->SetFloat("_Value", value);
}

Routine ToggleSlider::Transition(float goal) {
  // A switch flipped halfway, at 0.5 say, slides back from there instead of jumping.
  const float from = value_;
  for (float progress = 0; progress < 1;) {
    // The cap at 1 makes the last pass read the curve's end.
    progress = std::min(1.0f, progress + Time::Delta() / transitionDuration);
    Show(std::lerp(from, goal, std::clamp(transitionCurve.Evaluate(progress), 0.0f, 1.0f)));
    co_await NextFrame();
  }
}

}  // namespace ww
