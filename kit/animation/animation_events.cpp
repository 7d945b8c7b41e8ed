/*
 * Takes calls that clips and buttons make by name, and turns them into work on objects, animators,
 * labels and the current game. The names registered in the Describe methods are what such a call
 * must use, so renaming one breaks the clips that call it. AnimationEvent addresses its targets by
 * index through one checked lookup; ChangeAnimAction keeps its place in a list of states between
 * presses; SetTextForAni and ScreenSaverAction rely on a PlayAction on the same object.
 */
#include "kit/animation/animation_events.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/ui/label.h"
#include "kit/animation/play_action.h"
#include "kit/keys/keyed_actions.h"

namespace ww {
namespace {

constexpr int kBlinkingDogGame = 108;

}  // namespace

WW_COMPONENT(AnimationEvent);
WW_COMPONENT(AnimationUtil);
WW_COMPONENT(ChangeAnimAction);
WW_COMPONENT(SetTextForAni);
WW_COMPONENT(ScreenSaverAction);

void AnimationEvent::Describe(Type<AnimationEvent>& type) {
  type.Field("destroyTarget", &AnimationEvent::destroyTarget);
  type.Field("targets", &AnimationEvent::targets);
  type.Message("AniResult", &AnimationEvent::AniResult);
  type.Message("Destroy", &AnimationEvent::Destroy);
  type.Message("SelfOff", &AnimationEvent::SelfOff);
  type.Message("ScreenBlock", &AnimationEvent::ScreenBlock);
  type.Message("PlaySFX", &AnimationEvent::PlaySFX);
  type.Message("SetTargetActive", &AnimationEvent::SetTargetActive);
  type.Message("SetTargetOff", &AnimationEvent::SetTargetOff);
  type.Message("TargetDestroy", &AnimationEvent::TargetDestroy);
  type.Message("SetTargetAnimationOff", &AnimationEvent::SetTargetAnimationOff);
  type.Message("SetTargetAnimationOn", &AnimationEvent::SetTargetAnimationOn);
  type.Check([](AnimationEvent& self) { CheckEntries("targets", self.targets); });
}

// Reports under the object's name, so the name is part of the game's data. This needs a current
// game, while ScreenBlock does nothing without one.
void AnimationEvent::AniResult() { CurrentGame()->PlayActionResult(name()); }

void AnimationEvent::Destroy() { (destroyTarget ? *destroyTarget : object()).Destroy(); }

void AnimationEvent::ScreenBlock() {
  if (const auto game = CurrentGame()) game->ScreenBlock();
}

void AnimationEvent::PlaySFX(const std::string& clip) { PlaySfx(SoundCode::ClipName(clip)); }

void AnimationEvent::SetTargetActive(int index) {
  if (Object* target = Target(index)) target->SetActive(true);
}

void AnimationEvent::SetTargetOff(int index) {
  // Ends quietly before Target's check. The signed size matters: with two targets, 2 returns here,
  // while -1 compares as less and goes on to Target.
  if (index >= std::ssize(targets)) return;
  if (Object* target = Target(index)) target->SetActive(false);
}

void AnimationEvent::TargetDestroy(int index) {
  if (Object* target = Target(index)) target->Destroy();
}

Object* AnimationEvent::Target(int index) const {
  // Null stands for a bad index and for an empty entry alike, so callers test only the pointer.
  return IsValidIndex(*this, index, targets.size()) ? targets[index].get() : nullptr;
}

void AnimationEvent::SetAnimating(int index, bool isOn) {
  // With an empty list the index is ignored. Whichever object is chosen must have an Animator.
  if (const Object* target = targets.empty() ? &object() : Target(index)) {
    target->GetComponent<Animator>()->SetEnabled(isOn);
  }
}

void AnimationUtil::Describe(Type<AnimationUtil>& type) {
  type.Message("ImageOff", &AnimationUtil::ImageOff);
  type.Message("CustomResultAnimation", &AnimationUtil::CustomResultAnimation);
}

// Only the graphic goes off; the object stays on, unlike with SelfOff.
void AnimationUtil::ImageOff() { GetComponent<Graphic>()->SetEnabled(false); }

void AnimationUtil::CustomResultAnimation() {
  // Leaves before the search, since the DogLineUp it looks for is used without a test.
  if (Global.currentGameID != kBlinkingDogGame) return;
  // Any other dog's clip may make the same call; a name that does not match does nothing.
  if (name() == FindComponent<DogLineUp>()->GetBlinkDogName()) CurrentGame()->CustomResult(true);
}

void ChangeAnimAction::Describe(Type<ChangeAnimAction>& type) {
  type.Field("anim", &ChangeAnimAction::anim);
  type.Field("animName", &ChangeAnimAction::animName).Required();
  type.Field("isRandomAnim", &ChangeAnimAction::isRandomAnim);
  type.Field("isWaitingEndanim", &ChangeAnimAction::isWaitingEndanim);
  type.Message("ChangeAnim", &ChangeAnimAction::ChangeAnim);
  type.Message("Endpoint", &ChangeAnimAction::Endpoint);
  type.Message("NextEvent", &ChangeAnimAction::NextEvent);
  type.Check(&ChangeAnimAction::Check);
}

void ChangeAnimAction::Check() const {
  // Comes first because the loop below uses the animator.
  if (!animator()) throw Error("it needs an Animator, its own or `anim`");
  for (const std::string& state : animName) {
    if (!animator()->HasState(state)) {
      throw Error("{} has no state \"{}\"", animator()->object().Path(), state);
    }
  }
}

Ref<Animator> ChangeAnimAction::animator() const { return anim ? anim : GetComponent<Animator>(); }

void ChangeAnimAction::ChangeAnim() {
  // endpoint_ starts as true, so the first press works even when waiting is on. The index test
  // also turns away an empty list, which would make the remainder below divide by zero.
  if ((isWaitingEndanim && !endpoint_) || !IsValidIndex(*this, index_, animName.size())) return;
  endpoint_ = false;
  const int count = static_cast<int>(animName.size());
  // Random::Int leaves out its upper bound, so with three states it gives 0, 1 or 2, and may
  // repeat the last one.
  animator()->Play(animName[isRandomAnim ? Random::Int(0, count) : index_]);
  // Three states play in the order 0, 1, 2, 0. In random mode the index moves on too but does not
  // choose the state.
  index_ = (index_ + 1) % count;
}

void ChangeAnimAction::NextEvent(int index) {
  const auto events = GetComponents<EventTargetAction>();
  // Fires one action, where PlayAction::Next fires all of them.
  if (IsValidIndex(*this, index, events.size())) events[index]->SetAction();
}

void SetTextForAni::Describe(Type<SetTextForAni>& type) {
  type.Field("text", &SetTextForAni::text);
  type.Field("anis", &SetTextForAni::anis);
  type.Message("SetText", &SetTextForAni::SetText);
  type.Message("CheckEnd", &SetTextForAni::CheckEnd);
  type.Check([](SetTextForAni& self) { CheckEntries("anis", self.anis); });
}

// Without `text`, a Label must be on the same object.
void SetTextForAni::SetText(std::string line) {
  (text ? text : GetComponent<Label>())->text = std::move(line);
}

void SetTextForAni::CheckEnd() {
  const auto value = GetComponent<PlayAction>()->GetParameter("isContinue");
  // A missing parameter and one of another type both end as null here, and are logged alike.
  const bool* isContinue = value ? std::get_if<bool>(&*value) : nullptr;
  if (!isContinue) return LogError("{}: there is no bool parameter \"isContinue\"", Where());
  if (*isContinue) return;
  for (const auto& speaker : anis) {
    // Only one speaker is told: with the first off and the next two on, the second gets it. The
    // text form makes SetParameter set a bool.
    if (speaker && speaker->object().IsActive()) return speaker->SetParameter("isEnd,true");
  }
}

void ScreenSaverAction::Describe(Type<ScreenSaverAction>& type) {
  type.Message("OnClick", &ScreenSaverAction::OnClick);
}

void ScreenSaverAction::OnClick() {
  // The state is read at each press, so changes that the animator made by itself count.
  const auto animator = GetComponent<Animator>();
  if (animator->CurrentState().name == "Start") return animator->Play("Start");
  GetComponent<PlayAction>()->Play();
}

}  // namespace ww
