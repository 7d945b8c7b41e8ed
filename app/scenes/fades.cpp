/*
 * Covers and uncovers the screen around a change of scene. FadeOut opens the cover as a popup and
 * answers from a timer of its own, while FadeIn starts fully covered, waits, and closes. The
 * curtain leaves its timing to an animator, whose closing message sends the answer.
 */
#include "app/scenes/fades.h"

#include "base/debug_log.h"
#include "engine/animation/animator.h"

namespace ww {

WW_COMPONENT(FadePop);
WW_COMPONENT(LoadingFadeOutPopSetter);

void FadePop::Describe(Type<FadePop>& type) {
  type.Base<UI_PopupBehaviour>();
  type.Field("startDelay", &FadePop::startDelay);
  type.Field("isAutoFadeIn", &FadePop::isAutoFadeIn);
}

void FadePop::OnStart() {
  if (isAutoFadeIn) FadeIn();
}

void FadePop::FadeOut(Object* target, std::string stringMethod) {
  callback_ = {target, std::move(stringMethod)};
  // Starts clear, so an old cover does not show while the animation's delay runs.
  popupGroup->alpha = 0;
  GetComponent<Graphic>()->takesHits = true;
  OpenPopup();
  StartRoutine(AnswerWhenCovered());
}

Routine FadePop::AnswerWhenCovered() {
  // The same sum that the show animation takes, since OpenPopup adds no further delay.
  co_await Seconds(animation_ShowPopup.delay + animation_ShowPopup.duration);
  callback_.Send();
}

void FadePop::FadeIn() {
  popupGroup->alpha = 1;
  GetComponent<Graphic>()->takesHits = false;
  StartRoutine(Uncover());
}

Routine FadePop::Uncover() {
  const Wait wait = startDelay > 0 ? Seconds(startDelay) : EndOfFrame();
  co_await wait;
  ClosePopup();
}

// Does not ask whether the popup is open: after a bare FadeIn the flag is false, and the base
// version would return without uncovering anything.
void FadePop::ClosePopup() {
  DebugLog("-----ClosePopup Re");
  animation_ShowPopup.Stop();
  animation_HidePopup.Play(*this);
  popupGroup->interactable = popupGroup->takesHits = false;
  if (parentPopup) parentPopup->CloseChildPopup();
}

void LoadingFadeOutPopSetter::Describe(Type<LoadingFadeOutPopSetter>& type) {
  type.Message("FadeEnd", &LoadingFadeOutPopSetter::FadeEnd);
}

void LoadingFadeOutPopSetter::FadeOut(Object* target, std::string stringCallback) {
  callback_ = {target, std::move(stringCallback)};
  GetComponent<Animator>()->Play("Start");
}

void LoadingFadeOutPopSetter::FadeEnd() {
  callback_.Send("");
  object().SetActive(false);
}

}  // namespace ww
