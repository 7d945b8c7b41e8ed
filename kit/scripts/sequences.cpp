/*
 * Runs four stage sequences that unfold over time. Sliding pages, the film and the fire engine are
 * routines that wait between steps, while the steam counts up time in OnUpdate. The routines hold
 * the order of events in their own flow, so a change to one wait shifts all that follows it. The
 * steam object also moves between parents as messages name the mother's poses.
 */
#include "kit/scripts/sequences.h"

#include "engine/animation/animator.h"
#include "kit/movers/glides.h"
#include "kit/polling.h"
#include "kit/sensors/zoom.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kSlideSeconds = 0.5f;

constexpr float kFilmPollGap = 0.05f;
// Shrinking below the first value starts the film; reaching the second ends the gradual approach
// to the final scale of 0.5.
constexpr float kFilmStartScale = 0.75f, kFilmNearScale = 0.51f;
constexpr Vec2 kFilmScale{0.5f};

constexpr const char* kStart = "Start";

}  // namespace

WW_COMPONENT(EscapeGame);
WW_COMPONENT(FXMovieSetter);
WW_COMPONENT(FireEngineAction);
WW_COMPONENT(MomSteamEffect);

void EscapeGame::Describe(Type<EscapeGame>& type) {
  using Self = EscapeGame;
  type.Field("pages", &Self::pages).Required();
  type.Message("SlidePage", &Self::SlidePage);
  type.Check([](Self& self) { CheckEntries("pages", self.pages, 2); });
}

void EscapeGame::SlidePage() {
  // A call during a slide is dropped. A second routine would take half-moved positions as its
  // starts and leave the pages out of place.
  if (!slide_.IsRunning()) slide_ = StartRoutine(StartSlide(currentPage_));
}

// Moves all pages by one screen width, to the left from page 0 and back to the right from page 1.
Routine EscapeGame::StartSlide(int page) {
  const Vec2 way(page == 1 ? kScreenSize.x : -kScreenSize.x, 0);
  std::vector<Vec2> starts;
  for (const auto& sheet : pages) starts.push_back(sheet->transform().anchoredPosition);
  for (float time = 0; time < kSlideSeconds;) {
    co_await NextFrame();
    time += Time::Delta();
    for (size_t i = 0; i < pages.size(); ++i) {
      // Each position is worked out from the start and not from the last frame, so no error adds
      // up. After 0.25 seconds the pages are half a screen along; a late frame at 0.52 is clamped
      // to 1 and ends exactly one width away.
      pages[i]->transform().anchoredPosition = starts[i] + way * Clamp01(time / kSlideSeconds);
    }
  }
  // Changed only when the slide is done, so that the next call goes the other way.
  currentPage_ = 1 - page;
}

void FXMovieSetter::Describe(Type<FXMovieSetter>& type) {
  type.Field("checkTarget", &FXMovieSetter::checkTarget).Required();
  type.Check(&FXMovieSetter::Check);
}

void FXMovieSetter::Check() const {
  CheckStates(*checkTarget, {kStart});
  const auto pinch = GetComponent<ZoomAction>();
  if (!pinch || !pinch->isUseScale) throw Error("it needs a ZoomAction with isUseScale");
}

// Waits until the player's pinch brings the scale below 0.75, then finishes the shrinking by
// itself.
Routine FXMovieSetter::Watch() {
  while (checkTarget->transform().scale.x >= kFilmStartScale) co_await Seconds(kFilmPollGap);
  // The pinch is switched off before the loop below takes over the scale. If it is disabled
  // already, the animation and the screen block are skipped, but the shrinking still runs.
  if (const auto pinch = GetComponent<ZoomAction>(); pinch->IsEnabled()) {
    pinch->SetEnabled(false);
    checkTarget->GetComponent<Animator>()->Play(kStart);
    CurrentGame()->ScreenBlock();
  }
  while (true) {
    Vec2& scale = checkTarget->transform().scale;
    scale = Approach(scale, kFilmScale, 0.2f);
    if (scale.x <= kFilmNearScale) break;
    co_await Seconds(kFilmPollGap);
  }
  // The loop stops at 0.51 or less, and this sets the exact final scale.
  checkTarget->transform().scale = kFilmScale;
}

void FireEngineAction::Describe(Type<FireEngineAction>& type) {
  using Self = FireEngineAction;
  type.Field("pagingPanel", &Self::pagingPanel).Required();
  type.Field("fireFighter", &Self::fireFighter).Required();
  type.Field("fires", &Self::fires);
  type.Message("SetResultAction", &Self::SetResultAction);
  type.Check(&Self::Check);
}

void FireEngineAction::Check() const {
  if (!GetComponent<MoveHelper>()) throw Error("it needs a MoveHelper");
  CheckStates(fireFighter->object(), {kStart});
  CheckEntries("fires", fires);
  for (const auto& fire : fires) CheckStates(fire->object(), {kStart});
}

void FireEngineAction::SetResultAction() {
  CurrentGame()->ScreenBlock();
  StartRoutine(RunAction());
}

// With the panel in place the firefighter starts after 0.25 seconds, the first fire at 0.65 and
// the second at 0.85. If the panel has to move first, all of these come 0.8 seconds later. An
// empty list of fires ends the routine after the firefighter.
Routine FireEngineAction::RunAction() {
  // An offset of up to 1 counts as in place, so small remainders do not set off a move.
  if (std::abs(pagingPanel->transform().anchoredPosition.x) > 1) {
    co_await Seconds(0.8f);
    GetComponent<MoveHelper>()->Move();
  }
  // Move is not awaited; this pause is all the time it gets before the firefighter starts.
  co_await Seconds(0.25f);
  fireFighter->Play(kStart);
  co_await Seconds(0.4f);
  for (const auto& fire : fires) {
    fire->Play(kStart);
    co_await Seconds(0.2f);
  }
}

void MomSteamEffect::Describe(Type<MomSteamEffect>& type) {
  using Self = MomSteamEffect;
  type.Field("timeGap", &Self::timeGap);
  type.Field("mom", &Self::mom).Required();
  type.Field("momMove", &Self::momMove);
  type.Field("momOff", &Self::momOff);
  type.Field("momAttackReady", &Self::momAttackReady).Required();
  type.Field("momAttack", &Self::momAttack);
  type.Field("pcArea", &Self::pcArea);
  type.Field("attackEffect", &Self::attackEffect);
  type.Field("screenAttackEffect", &Self::screenAttackEffect);
  type.Message("SetPos", &Self::SetPos);
  type.Message("CheckPC", &Self::CheckPC);
  type.Message("ToggleAttackEffect", &Self::ToggleAttackEffect);
  type.Check(&Self::Check);
}

void MomSteamEffect::Check() const {
  if (pcArea && pcArea->childCount() < 2) throw Error("pcArea needs two children");
  // SetPos hides the parent of momAttackReady when the steam goes to mom, and would hide her as
  // well if she were inside it.
  if (mom->IsWithin(*momAttackReady->parent())) {
    throw Error("momAttackReady needs a parent apart from mom, since that is hidden for her");
  }
}

// Switches on one child per timeGap until all are on. The time beyond the gap is dropped: with a
// gap of 0.5 and frames of 0.2 seconds, a child appears every 0.6 seconds.
void MomSteamEffect::OnUpdate() {
  if (IsStagePaused() || steamCount_ >= object().childCount()) return;
  passTime_ += Time::Delta();
  if (passTime_ < timeGap) return;
  passTime_ = 0;
  object().Child(steamCount_++)->SetActive(true);
}

Ref<Object> MomSteamEffect::ParentFor(const std::string& pose) const {
  if (pose == "Mom") return mom;
  if (pose == "Move") return momMove;
  // Depends on where the steam hangs now, so it must be read before SetPos changes the parent.
  if (pose == "Off") return object().parent()->name() == "Action" ? mom : momOff;
  if (pose == "AttackReady") return momAttackReady;
  return pose == "Attack" ? momAttack : nullptr;
}

// An unknown pose, or one whose optional field is empty, gives null and leaves the steam where it
// is.
void MomSteamEffect::SetPos(const std::string& obj) {
  const Ref<Object> parent = ParentFor(obj);
  if (!parent) return;
  object().SetParent(parent);
  // Set after the change of parent, so that the steam has the same offset under each one.
  transform().anchoredPosition = initPos_;
  if (parent == mom) momAttackReady->parent()->SetActive(false);
}

void MomSteamEffect::CheckPC() {
  if (AllAre(pcArea->Child(0)->Children(), true)) pcArea->Child(1)->SetActive(true);
}

// Each effect is flipped by its own state, so two that differ beforehand still differ afterwards.
void MomSteamEffect::ToggleAttackEffect() {
  for (const auto& effect : {attackEffect, screenAttackEffect}) {
    effect->SetActive(!effect->IsActive());
  }
}

}  // namespace ww
