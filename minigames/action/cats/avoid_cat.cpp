/*
 * Runs two games on one set of cats, told apart by the game number. In the catching game taps send
 * cats off until the last one, which flees or, once the glass is turned, wins the game; WatchTimer
 * names the failure when the sand runs out. In the counting game a tap only makes a cat with
 * checkVoice 1 meow, and ClickedResultButton compares the typed number with a fresh count. The
 * items read the shared state through avoidCat and report back to it.
 */
#include "minigames/action/cats/avoid_cat.h"

#include <cmath>

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "kit/timers/gauges.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kFewestMeows = 3;
constexpr int kMostMeows = 6;
constexpr float kMarkSeconds = 1.6f;
constexpr std::string_view kLeaveState = "Start";

bool IsCatchGame() { return Global.currentGameID == 19; }

// Outside the game scene, where the stage is only looked at, nobody hears it.
void TellGame(bool isCorrect) {
  if (const auto game = CurrentGame()) game->CustomResult(isCorrect);
}

void FailGame(const std::string& id) {
  if (const auto game = CurrentGame()) game->CustomResult_GameOver(id);
}

}  // namespace

WW_COMPONENT(AvoidCatItem);
WW_COMPONENT(AvoidCat);

void AvoidCatItem::Describe(Type<AvoidCatItem>& type) {
  using Self = AvoidCatItem;
  type.Field("avoidCat", &Self::avoidCat).Required();
  type.Field("delayOff", &Self::delayOff);
  type.Field("isUniqueCat", &Self::isUniqueCat);
  type.Field("checkVoice", &Self::checkVoice);
  type.Field("voiceMark", &Self::voiceMark);
  type.Message("TouchedCat", &Self::TouchedCat);
  type.Check([](Self& self) {
    if (self.delayOff > 0) CheckStates(self.object(), {kLeaveState});
  });
}

void AvoidCatItem::OnStart() { moveSpeed = avoidCat->GetSlideSpeed(); }

int AvoidCatItem::SetCatCount() {
  // The upper bound is left out, as the index into kMeows relies on too, so this gives 0 or 1.
  checkVoice = Random::Int(0, 2);
  return checkVoice;
}

void AvoidCatItem::TouchedCat() {
  // A cat on its way out is already counted.
  if (isLeaving_) return;
  AvoidCat& game = *avoidCat;
  if (!IsCatchGame()) {
    if (checkVoice != 1) return;
    static constexpr std::array kMeows{SoundCode::SFX_14_1, SoundCode::SFX_14_2,
                                       SoundCode::SFX_14_3};
    PlaySfx(kMeows[Random::Int(0, static_cast<int>(kMeows.size()))]);
    if (voiceMark) {
      voiceMark->SetActive(true);
      // Without the stop, the routine of an earlier tap would hide the mark before its 1.6 seconds
      // are over.
      mark_.Stop();
      mark_ = StartRoutine(HideMark());
    }
    return;
  }
  if (game.IsLastCat()) {
    if (game.IsClickedTimer()) {
      Leave();
      TellGame(true);
      game.PauseTime();
    } else {
      // The glass is not turned yet, so the last cat slips to a random spot between areaTL and
      // areaBR and stays in play.
      targetPos = game.GetRandomPos();
      StartRoutine(Flee());
    }
    return;
  }
  if (delayOff <= 0) {
    object().SetActive(false);
    return;
  }
  game.AddPickCount();
  Leave();
  if (isUniqueCat) game.CatchUniqueCat();
}

void AvoidCatItem::Leave() {
  // On its way out it no longer stands in front of the cats that it passes.
  isLeaving_ = true;
  if (const auto area = GetComponent<Graphic>()) area->takesHits = false;
  if (delayOff <= 0) {
    object().SetActive(false);
    return;
  }
  if (auto* animator = object().First<Animator>()) animator->Play(kLeaveState);
  StartRoutine(LeaveLater());
}

Routine AvoidCatItem::LeaveLater() {
  co_await Seconds(delayOff);
  object().SetActive(false);
}

Routine AvoidCatItem::Flee() {
  auto& place = object().transform();
  while (true) {
    co_await NextFrame();
    const Vec2 left = targetPos - place.anchoredPosition;
    if (std::abs(left.x) < 1 && std::abs(left.y) < 1) {
      place.anchoredPosition = targetPos;
      co_return;
    }
    // Each frame covers a share of the way left: with moveSpeed 10 a distance of 100 shrinks to
    // 90, then 81. That alone would hardly ever arrive, hence the jump to targetPos once both axes
    // are within 1.
    place.anchoredPosition = Approach(place.anchoredPosition, targetPos, moveSpeed / 100);
  }
}

Routine AvoidCatItem::HideMark() {
  co_await Seconds(kMarkSeconds);
  voiceMark->SetActive(false);
}

void AvoidCat::Describe(Type<AvoidCat>& type) {
  using Self = AvoidCat;
  type.Field("sandglassTimer", &Self::sandglassTimer).Required();
  type.Field("areaTL", &Self::areaTL);
  type.Field("areaBR", &Self::areaBR);
  type.Field("slideSpeed", &Self::slideSpeed);
  type.Field("catItems", &Self::catItems);
  type.Field("inputer", &Self::inputer);
  type.Field("bedtimeShow", &Self::bedtimeShow);
  type.Field("runOutShow", &Self::runOutShow);
  type.Message("ClickedResultButton", &Self::ClickedResultButton);
  type.Message("PauseTime", &Self::PauseTime);
  type.Message("AddPickCount", &Self::AddPickCount);
  type.Check(&Self::Check);
}

void AvoidCat::Check() const {
  CheckEntries("catItems", catItems, 2);
  if (IsCatchGame() && (!areaTL || !areaBR)) throw Error("the last cat needs areaTL and areaBR");
}

void AvoidCat::OnStart() {
  correctNum = Random::Int(kFewestMeows, kMostMeows + 1);
  // Cats draw 0 or 1 in list order until the sum meets the target: with 3, the draws 1, 0, 1, 1
  // stop at the fourth cat. Later cats keep the checkVoice they had, and a short list may never
  // reach the target, so the answer comes from MeowCount and not from correctNum.
  for (const Ref<AvoidCatItem>& cat : catItems) {
    temp += cat->SetCatCount();
    if (temp == correctNum) break;
  }
  StartRoutine(WatchTimer());
  if (bedtimeShow) StartRoutine(WatchTurn());
}

// With five cats it turns true at the fourth pick. The signed size keeps the difference from
// wrapping if pickCount is larger.
bool AvoidCat::IsLastCat() const { return std::ssize(catItems) - pickCount < 2; }

bool AvoidCat::CatchUniqueCat() {
  catchUniqueCat = true;
  return true;
}

void AvoidCat::PauseTime() { sandglassTimer->PauseTime(); }

bool AvoidCat::IsClickedTimer() const {
  return !sandglassTimer || sandglassTimer->IsClickedTimer();
}

Vec2 AvoidCat::GetRandomPos() const {
  const Vec2 a = areaTL->transform().anchoredPosition;
  const Vec2 b = areaBR->transform().anchoredPosition;
  // The bounds are sorted on each axis, so the two corner objects may be placed either way round.
  return {Random::Float(std::min(a.x, b.x), std::max(a.x, b.x)),
          Random::Float(std::min(a.y, b.y), std::max(a.y, b.y))};
}

Routine AvoidCat::WatchTimer() {
  while (sandglassTimer->GetTime() > 0) co_await EndOfFrame();
  // A turned glass that runs out fails at once; an unturned one fails if two or more cats remain
  // or the unique cat was not caught. Otherwise nothing is reported, and runOutShow appears if it
  // is set.
  if (IsClickedTimer()) {
    FailGame("CatsTimeOver");
  } else if (!IsLastCat()) {
    FailGame("TwoCatRemain");
  } else if (!catchUniqueCat) {
    FailGame("OneCatRemain");
  } else if (runOutShow) {
    runOutShow->SetActive(true);
  }
}

Routine AvoidCat::WatchTurn() {
  while (!IsClickedTimer()) co_await EndOfFrame();
  bedtimeShow->SetActive(true);
  for (const Ref<AvoidCatItem>& cat : catItems) {
    // A cat on its way out is passed over, as Sleepy would cut off its leaving animation.
    if (!cat || !cat->object().IsActive() || cat->IsLeaving()) continue;
    auto* animator = cat->object().First<Animator>();
    if (animator && animator->HasState("Sleepy")) animator->Play("Sleepy");
  }
}

int AvoidCat::MeowCount() const {
  int count = 0;
  for (const Ref<AvoidCatItem>& cat : catItems) count += cat->GetVoiceCat();
  return count;
}

void AvoidCat::ClickedResultButton() {
  const int count = MeowCount();
  // The texts are compared, so 03 does not match 3, and without an input field no answer is right.
  const bool isRight = inputer && inputer->text() == std::to_string(count);
  // Written whether or not debugging is on.
  Log("{}", count);
  Log("{}", isRight ? "정답!!!!!!!!!" : "오답!!!!!!!!!");
  TellGame(isRight);
}

}  // namespace ww
