/*
 * Puts the character on a stage's node, walks her along the road to another, and runs her idle
 * animations and costumes. Move makes her a child of the goal node at once and starts Walk, which
 * draws her at an offset from that node and lets the offset shrink to zero. The main scene is told
 * to settle the current stage only on arrival, or at once if there is no goal. Two animators are
 * at work: puppet takes the walk and jump clips, while anim runs the idle states that state_
 * remembers.
 */
#include "mainscene/map/nolla_setter.h"

#include "app/sound/sound_manager.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/road.h"

namespace ww {
namespace {

// The walk slows as it goes, and would never end if it did not stop this much short.
constexpr float kShareLeftAtArrival = 0.1f;

}  // namespace

WW_COMPONENT(NollaSetter);

void NollaSetter::Describe(Type<NollaSetter>& type) {
  type.Field("anim", &NollaSetter::anim).Required();
  type.Field("runtimeAnimator", &NollaSetter::runtimeAnimator).Required();
  type.Field("puppet", &NollaSetter::puppet).Required();
  type.Field("speed", &NollaSetter::speed);
  type.Message("Act", &NollaSetter::Act);
  type.Message("EndNormalAni", &NollaSetter::EndNormalAni);
  type.Message("PlaySound_RollFeet", &NollaSetter::PlaySound_RollFeet);
}

void NollaSetter::StandOn(const Ref<MapStageSetter>& node) {
  if (!node) return;
  object().SetParent(&node->object());
  transform().SetLocalPosition(Vec2(0));
  node->object().SetAsLastSibling();
}

void NollaSetter::RefresfPos(const Ref<MapStageSetter>& node) {
  if (!node) return;
  node->RefreshUI(false);
  StandOn(node);
  if (node->HasGift()) MainScene().CreateGiftEventPop(node);
}

// With no start she gets a walk from end to end, which skips the steps and goes straight to the
// jump. A walk still under way is stopped first, so that two routines never set her position in
// turn.
void NollaSetter::Move(const Ref<MapStageSetter>& start, const Ref<MapStageSetter>& end) {
  if (end) {
    StandOn(end);
    coWalk_.Stop();
    coWalk_ = StartRoutine(Walk(start ? start : end, end));
  } else if (start) {
    StandOn(start);
    MainScene().SettleCurrentStage();
  }
}

Routine NollaSetter::Walk(Ref<MapStageSetter> start, Ref<MapStageSetter> end) {
  // A stage entered before she arrives would leave her a stage behind, and its gift unoffered.
  MainScene().ScreenBlock();
  PlaySfx(SoundCode::SFX_7);
  puppet->Play("happy");
  puppet->Play("walk");
  const Vec2 goal = Road::PointAt(end->place);
  // The share left shrinks by speed in each frame, so speed must be above 0. At 0.15 it runs 1,
  // 0.85, 0.7225 and so on, and falls below 0.1 after 15 frames.
  for (float left = 1; left >= kShareLeftAtArrival && start != end; left *= 1 - Clamp01(speed)) {
    // Stretches the shares from 1 down to 0.1 over the whole way: 1 gives 0, 0.85 gives about
    // 0.17, and 0.1 would give 1.
    const float covered = (1 - left) / (1 - kShareLeftAtArrival);
    transform().SetLocalPosition(Road::PointAt(Lerp<float>(start->place, end->place, covered)) -
                                 goal);
    co_await NextFrame();
  }
  transform().SetLocalPosition(Vec2(0));
  puppet->Play("jump");
  co_await Seconds(0.1f);

  MainScene().ScreenBlockOff();
  MainScene().SettleCurrentStage();
  start->RefreshUI(true);
  end->RefreshUI(true);
  if (end->HasGift()) MainScene().CreateGiftEventPop(end);
}

void NollaSetter::ChangerCostume(int index) {
  const bool isKnown = index >= 0 && index < std::ssize(runtimeAnimator);
  anim->SetController(runtimeAnimator[isKnown ? index : 0]);
  // The new controller is put into the state she was in. The list needs at least one entry, as
  // entry 0 stands in for an unknown index.
  anim->Play(state_);
}

void NollaSetter::PlayNormal() {
  normalRestCount_ = Random::Int(2, 6);
  Play("Normal1");
}

// Counts down the rounds of Normal1. With a count of 2, the first end only lowers it to 1; the
// second plays Normal2 or Normal3 for a single round, and the end of that returns to Normal1 with
// a new count.
void NollaSetter::EndNormalAni() {
  if (--normalRestCount_ > 0) return;
  if (state_ != "Normal1") return PlayNormal();
  normalRestCount_ = 1;
  Play(Random::Int(0, 100) >= 50 ? "Normal3" : "Normal2");
}

void NollaSetter::Play(std::string state) {
  state_ = std::move(state);
  anim->Play(state_);
}

void NollaSetter::Act(const std::string& clip) {
  // A clip's event may not replace the walk or the jump while the routine still runs.
  if (!coWalk_.IsRunning()) puppet->Play(clip);
}

void NollaSetter::PlaySound_RollFeet() {
  if (!Global.isAdsOn && !MainScene().IsOpenedPop()) PlaySfx(SoundCode::SFX_28);
}

}  // namespace ww
