/*
 * Shows a cat's figure as a thumbnail that rests on a still pose and plays its action when
 * pressed. InitThumb chooses the action and lets ComeToRest freeze it; ClickedCat starts PlayOnce,
 * which ends in ComeToRest again. Both routines switch the same animators, so only one of them may
 * run at a time.
 */
#include "mainscene/book/home_cat.h"

#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"

namespace ww {
namespace {

constexpr std::array kMeows{SoundCode::SFX_14_1, SoundCode::SFX_14_2, SoundCode::SFX_14_3,
                            SoundCode::SFX_14_4, SoundCode::SFX_14_5};

}  // namespace

WW_COMPONENT(HomeCatSetter);
WW_COMPONENT(CatHeartTrigger);

void HomeCatSetter::Describe(Type<HomeCatSetter>& type) {
  type.Field("figure", &HomeCatSetter::figure).Required();
  type.Message("ClickedCat", &HomeCatSetter::ClickedCat);
}

void HomeCatSetter::InitThumb(const CatIdleData& idle) {
  isThumbMode_ = true;
  transform().anchorMin = transform().anchorMax = Vec2(0.5f);
  transform().anchoredPosition = Vec2(0);
  SetIdle(idle);
  SetAnimated(true);
  StartRoutine(ComeToRest());
}

void HomeCatSetter::ClickedCat() {
  if (!isThumbMode_) return;
  PlaySfx(kMeows[Random::Int(0, kMeows.size())]);
  // A ComeToRest still waiting from before would switch the animators off in the middle of the new
  // play.
  StopAllRoutines();
  StartRoutine(PlayOnce());
}

void HomeCatSetter::SetIdle(const CatIdleData& idle) {
  // The first action has no number in its state name: IdleID 1 gives "Action", and 3 gives
  // "Action3".
  idleCode_ = idle.IdleID == 1 ? "Action" : fmt::format("Action{}", idle.IdleID);
  transform().SetSize(Vec2(idle.Width, idle.Height));
  // This needs the size set just above. A figure 400 wide in an object 200 wide is scaled by 0.5.
  figure->transform().scale = transform().size() / figure->transform().size();
}

// The puppet breathes and blinks by an animator of its own.
void HomeCatSetter::SetAnimated(bool isAnimated) {
  for (const Ref<Animator>& animator : object().GetComponentsInChildren<Animator>()) {
    animator->SetEnabled(isAnimated);
  }
}

Routine HomeCatSetter::PlayOnce() {
  const Ref<Animator> animator = GetComponent<Animator>();
  // ComeToRest left the animators off, and the loop below would not end if the time stood still.
  SetAnimated(true);
  animator->Play(idleCode_);
  while (animator->CurrentState().normalizedTime < 1) co_await EndOfFrame();
  StartRoutine(ComeToRest());
}

Routine HomeCatSetter::ComeToRest() {
  GetComponent<Animator>()->Play(idleCode_);
  // A frame's animators run after its routines, so the pose has been shown only after two waits.
  co_await NextFrame();
  co_await NextFrame();
  SetAnimated(false);
}

void CatHeartTrigger::Describe(Type<CatHeartTrigger>& type) {
  type.Field("body", &CatHeartTrigger::body).Required();
  type.Message("AniEnd", &CatHeartTrigger::AniEnd);
}

}  // namespace ww
