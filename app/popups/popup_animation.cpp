/*
 * Plays the opening and closing animations of a popup as routines that run on the popup's own
 * component. Play starts a timer routine, which waits out the delay and then starts the frame loop
 * as a second routine. Showing and hiding share that loop and differ in their field values, and
 * hiding may switch the object off at the end.
 */
#include "app/popups/popup_animation.h"

#include "app/popups/popup.h"

namespace ww {

void AnimationBase::Play(UI_PopupBehaviour& target, float addDelay) {
  target.object().SetActive(true);
  Stop();
  timing_ = target.StartRoutine(RunTimed(target, addDelay));
}

void AnimationBase::Stop() {
  // The frame loop is a routine of its own, so stopping the timer alone would leave it running.
  timing_.Stop();
  playing_.Stop();
}

Routine AnimationBase::RunTimed(UI_PopupBehaviour& target, float addDelay) {
  if (delay + addDelay > 0) co_await Seconds(delay + addDelay);
  playing_ = target.StartRoutine(PlayRoutine(target));
  // This wait moves nothing; it keeps isPlay true until the end. A delay of 0.2, an added delay of
  // 0.1 and a duration of 0.5 make about 0.8 seconds.
  co_await Seconds(duration);
}

void UIAnimation_ShowPopup::Describe(Type<UIAnimation_ShowPopup>& type) {
  using Self = UIAnimation_ShowPopup;
  type.Field("delay", &Self::delay);
  type.Field("duration", &Self::duration);
  type.Field("blackoutAlphaFrom", &Self::blackoutAlphaFrom);
  type.Field("blackoutAlphaTo", &Self::blackoutAlphaTo);
  type.Field("blackoutAlphaCurve", &Self::blackoutAlphaCurve);
  type.Field("alphaFrom", &Self::alphaFrom);
  type.Field("alphaTo", &Self::alphaTo);
  type.Field("alphaCurve", &Self::alphaCurve);
  type.Field("rotationFrom", &Self::rotationFrom);
  type.Field("rotationTo", &Self::rotationTo);
  type.Field("rotationCurve", &Self::rotationCurve);
  type.Field("scaleFrom", &Self::scaleFrom);
  type.Field("scaleTo", &Self::scaleTo);
  type.Field("scaleXCurve", &Self::scaleXCurve);
  type.Field("scaleYCurve", &Self::scaleYCurve);
}

Routine UIAnimation_ShowPopup::PlayRoutine(UI_PopupBehaviour& target) {
  for (float p = 0; p < 1;) {
    // With a duration of 0.5 and a frame of 0.1 seconds, p grows by 0.2 a frame. It stops at 1,
    // and that last pose is still applied before the loop ends. A duration of zero goes straight
    // to 1 and avoids the division.
    p = duration > 0 ? MoveTowards(p, 1, Time::Delta() / duration) : 1;
    const float blackout = target.hasDimAtOnce() ? 1 : Clamp01(blackoutAlphaCurve.Evaluate(p));
    target.popupGroup->alpha = Lerp(blackoutAlphaFrom, blackoutAlphaTo, blackout);
    target.popupPanel->alpha = Lerp(alphaFrom, alphaTo, Clamp01(alphaCurve.Evaluate(p)));
    Transform& panel = target.popupPanel->transform();
    panel.SetTurn(Lerp(rotationFrom, rotationTo, rotationCurve.Evaluate(p)));
    panel.scale = {Lerp(scaleFrom.x, scaleTo.x, scaleXCurve.Evaluate(p)),
                   Lerp(scaleFrom.y, scaleTo.y, scaleYCurve.Evaluate(p))};
    co_await NextFrame();
  }
}

void UIAnimation_HidePopup::Describe(Type<UIAnimation_HidePopup>& type) {
  type.Base<UIAnimation_ShowPopup>();
  type.Field("deactiveAfterAnim", &UIAnimation_HidePopup::deactiveAfterAnim);
}

Routine UIAnimation_HidePopup::PlayRoutine(UI_PopupBehaviour& target) {
  co_await UIAnimation_ShowPopup::PlayRoutine(target);
  // Reached only when the loop has run out, so a hide that is stopped by a reopening leaves the
  // object on.
  if (deactiveAfterAnim) target.object().SetActive(false);
}

}  // namespace ww
