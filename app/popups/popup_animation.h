#pragma once

#include "engine/animation/curve.h"
#include "engine/core/component.h"

namespace ww {

class UI_PopupBehaviour;

// A timed animation that is a field of its popup, and runs its routines there.
class AnimationBase {
 public:
  float delay = 0;
  float duration = 0;

  virtual ~AnimationBase() = default;

  bool isPlay() const { return timing_.IsRunning(); }
  // Switches the popup on if it is off.
  void Play(UI_PopupBehaviour& target, float addDelay = 0);
  // Stops where it is.
  void Stop();

 protected:
  virtual Routine PlayRoutine(UI_PopupBehaviour& target) = 0;

 private:
  Routine RunTimed(UI_PopupBehaviour& target, float addDelay);

  RoutineHandle timing_, playing_;
};

// Fades the backdrop, and fades, turns and scales the panel. It always begins at its own "from".
class UIAnimation_ShowPopup : public AnimationBase {
 public:
  float blackoutAlphaFrom = 0, blackoutAlphaTo = 1;
  float alphaFrom = 0, alphaTo = 1;
  float rotationFrom = 0, rotationTo = 0;
  Vec2 scaleFrom{1}, scaleTo{1};
  AnimationCurve blackoutAlphaCurve, alphaCurve, rotationCurve, scaleXCurve, scaleYCurve;

  static void Describe(Type<UIAnimation_ShowPopup>& type);

 protected:
  Routine PlayRoutine(UI_PopupBehaviour& target) override;
};

class UIAnimation_HidePopup final : public UIAnimation_ShowPopup {
 public:
  bool deactiveAfterAnim = false;

  static void Describe(Type<UIAnimation_HidePopup>& type);

 protected:
  Routine PlayRoutine(UI_PopupBehaviour& target) override;
};

}  // namespace ww
