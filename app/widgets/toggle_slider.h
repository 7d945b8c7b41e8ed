#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/curve.h"
#include "engine/engine.h"
#include "engine/input/handlers.h"

namespace ww {

// An on/off switch that an animator draws, from its float parameter "_Value": 0 off, 1 on.
class ToggleSlider final : public Component, public ClickHandler {
 public:
  Ref<Animator> targetGraphic;
  bool interactable = true;
  AnimationCurve transitionCurve;
  float transitionDuration = 0.2f;
  Event onValueChanged;  // Offers the new state.

  static void Describe(Type<ToggleSlider>& type);

  bool isOn() const { return isOn_; }
  void ChangeValue(bool value);
  void PlayTransition(bool isOn);

  void OnStart() override { Show(isOn_ ? 1 : 0); }
  void OnClick(const PointerEvent&) override { ChangeValue(!isOn_); }

 private:
  void Show(float value);
  Routine Transition(float goal);

  bool isOn_ = false;
  float value_ = 0;
  RoutineHandle transitionRoutine_;
};

}  // namespace ww
