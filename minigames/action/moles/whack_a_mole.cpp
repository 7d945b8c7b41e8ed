/*
 * Raises moles at random while the sandglass runs, and ends the try when a two-finger drag has
 * moved the cover far enough aside. Each frame the game copies the sandglass into timer; Spawn
 * takes its waits from that copy, and a mole takes its pace from it when switched on. A mole then
 * goes up, stays and sinks by its own delayed steps and switches itself off, which frees it for
 * Spawn to draw again. Hits feed the score, but the cover's position decides the end.
 */
#include "minigames/action/moles/whack_a_mole.h"

#include <fmt/format.h>

#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/templates/templates.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/timers/gauges.h"

namespace ww {
namespace {

constexpr float kHitSink = 0.5f;
constexpr float kHitFlash = 0.3f;
constexpr float kClearDelay = 0.5f;
constexpr float kSlideStep = 45;  // Units a frame.
constexpr int kSlideFrames = 16;

// Climbs the parents, so the stage itself and anything nested in it count; null, or a chain that
// ends elsewhere, gives false.
bool IsWithin(const Object* object, const Object& stage) {
  for (; object; object = object->parent().get()) {
    if (object == &stage) return true;
  }
  return false;
}

}  // namespace

WW_COMPONENT(MoleController);
WW_COMPONENT(WhackAMoleGame);

void MoleController::Describe(Type<MoleController>& type) {
  using Self = MoleController;
  type.Field("game", &Self::game).Required();
  type.Field("hitEffect", &Self::hitEffect);
  type.Field("speed", &Self::speed);
  type.Field("intervalTime", &Self::intervalTime);
  type.Field("avoidPos", &Self::avoidPos);
  type.Message("HitOutMole", &Self::HitOutMole);
  type.Check([](Self& self) {
    if (!self.object().First<Image>()) throw Error("a mole needs a picture to hit");
  });
}

// Each bound belongs to the slower band: 25 seconds left gives 0.5, 24.9 gives 0.3. With 20 left a
// mole rises for 0.3 seconds, stays for 0.3 and sinks for 0.3.
MoleController::Pace MoleController::PaceFor(float timeLeft) {
  if (timeLeft >= 45) return {1, 1};
  if (timeLeft >= 35) return {0.8f, 0.8f};
  if (timeLeft >= 25) return {0.5f, 0.5f};
  if (timeLeft >= 15) return {0.3f, 0.3f};
  return {0.05f, 0.1f};
}

Image* MoleController::Picture() const { return object().First<Image>(); }

void MoleController::OnEnable() {
  // The hidden height is where the mole first stood; a mole switched off mid-move comes back there.
  auto& place = object().transform();
  if (!hasHome_) {
    initPos = place.anchoredPosition;
    hasHome_ = true;
  }
  place.anchoredPosition = initPos;
  isOut = false;
  time = 0;
  if (Image* picture = Picture()) picture->takesHits = false;
  // Read once for each appearance, so the pace holds until the mole is next switched on. Without a
  // game the time counts as 0, the fastest pace.
  gameTimer = game ? game->GetTimer() : 0;
  // Has to come before AvoidMole, which uses speed for both the rise and the wait.
  SetAvoidSpeed();
  AvoidMole();
}

void MoleController::SetAvoidSpeed() {
  const Pace pace = PaceFor(gameTimer);
  speed = pace.speed;
  intervalTime = pace.stay;
}

// The tween and the delayed step last the same time, so the mole takes hits once its rise is due
// to end. Stopping the pending step first keeps an older one from firing in the middle of this
// move.
void MoleController::AvoidMole() {
  TweenAnchoredY(object(), avoidPos.y, speed);
  pending_.Stop();
  pending_ = StartRoutine(After(speed, &MoleController::SetTrueIsOut));
}

void MoleController::SetTrueIsOut() {
  isOut = true;
  if (Image* picture = Picture()) picture->takesHits = true;
}

void MoleController::OnUpdate() {
  if (!isOut) return;
  time += Time::Delta();
  if (time >= intervalTime) {
    time = 0;
    TimeOutMole();
  }
}

// Hits go off and isOut drops before the sinking starts, so a mole on its way down can neither be
// hit nor time out a second time.
void MoleController::TimeOutMole() {
  if (Image* picture = Picture()) picture->takesHits = false;
  isOut = false;
  TweenAnchoredY(object(), initPos.y, speed);
  pending_.Stop();
  pending_ = StartRoutine(After(speed, &MoleController::FalseActiveThisObject));
}

void MoleController::HitOutMole() {
  // Counts one hit for each rise: a second tap finds isOut already false.
  if (!isOut) return;
  if (Image* picture = Picture()) picture->takesHits = false;
  if (hitEffect) {
    hitEffect->SetActive(true);
    TweenAlpha(*hitEffect, 1, kHitFlash).Yoyo(2);
  }
  if (game) game->HitScore();
  isOut = false;
  time = 0;
  TweenAnchoredY(object(), initPos.y, kHitSink);
  pending_.Stop();
  pending_ = StartRoutine(After(kHitSink, &MoleController::FalseActiveThisObject));
}

// Spawn passes over active moles, so this is what puts the mole back in the draw.
void MoleController::FalseActiveThisObject() { object().SetActive(false); }

Routine MoleController::After(float seconds, void (MoleController::*step)()) {
  co_await Seconds(seconds);
  (this->*step)();
}

void WhackAMoleGame::Describe(Type<WhackAMoleGame>& type) {
  using Self = WhackAMoleGame;
  type.Field("moleList", &Self::moleList);
  type.Field("sandglassTimer", &Self::sandglassTimer).Required();
  type.Field("hammerArea", &Self::hammerArea).Required();
  type.Field("gameCover", &Self::gameCover).Required();
  type.Field("gameBottomBody", &Self::gameBottomBody).Required();
  type.Field("clearAnimation", &Self::clearAnimation).Required();
  type.Field("scoreText", &Self::scoreText).Required();
  type.Message("HitScore", &Self::HitScore);
  type.Check(&Self::Check);
}

// Spawn indexes moleList by a random draw and DisableMoleObject calls through MoleController with
// no test, so the entries must be real moles before play starts.
void WhackAMoleGame::Check() const {
  CheckEntries("moleList", moleList, 1);
  for (const Ref<Object>& mole : moleList) {
    if (!mole->GetComponent<MoleController>()) {
      throw Error("{} is in moleList but has no MoleController", mole->name());
    }
  }
}

// The same bands as PaceFor, but running the other way: as time runs out the moles get quicker yet
// come further apart, from 1 second at 45 left or more to 3 below 15.
float WhackAMoleGame::IntervalFor(float timeLeft) {
  if (timeLeft >= 45) return 1;
  if (timeLeft >= 35) return 1.5f;
  if (timeLeft >= 25) return 2;
  if (timeLeft >= 15) return 2.5f;
  return 3;
}

void WhackAMoleGame::HitScore() {
  ++score;
  scoreText->text = fmt::format("{:02} / {}", score, kMaxScore);
}

void WhackAMoleGame::OnStart() {
  isStart = true;
  timer = sandglassTimer->GetTime();
  StartGame();
}

void WhackAMoleGame::StartGame() {
  spawn_.Stop();
  spawn_ = StartRoutine(Spawn());
}

void WhackAMoleGame::SetAvoidIntervalTime() { avoidInterval = IntervalFor(timer); }

Routine WhackAMoleGame::Spawn() {
  while (true) {
    SetAvoidIntervalTime();
    co_await Seconds(avoidInterval);
    if (score <= kMaxScore) {
      moleNumber = Random::Int(0, static_cast<int>(moleList.size()));
      // A mole that is still up is left alone, so a round may raise none.
      if (const Ref<Object>& mole = moleList[moleNumber]; !mole->IsActive()) mole->SetActive(true);
    }
    if (timer <= 0) co_return;
  }
}

// The game scene's own area lies behind every stage to catch stray taps; only the stage's objects
// count, so that the machine's body can be the rearmost hit.
Objects WhackAMoleGame::Under(Vec2 point) const {
  Objects hits = ObjPickController::ShotRaycast_All(point);
  std::erase_if(hits, [this](const Ref<Object>& hit) { return !IsWithin(hit.get(), object()); });
  return hits;
}

void WhackAMoleGame::OnUpdate() {
  if (!isStart) return;
  timer = sandglassTimer->GetTime();
  const auto& touches = Input::Touches();
  if (!IsOn(hammerArea) && !touches.empty()) {
    const Touch& first = touches[0];
    const Objects underFirst = Under(first.position);
    for (const Ref<Object>& hit : underFirst) {
      if (first.phase == Touch::Phase::Began) {
        // Each hit overwrites the last, so the body must be the final one in the list: cover then
        // body gives true, body then something else gives false. The result lasts into later
        // frames, while the finger rests.
        isOpen = hit.get() == gameBottomBody.get();
      } else if (first.phase == Touch::Phase::Ended) {
        isOpen = false;
      }
    }
    if (!underFirst.empty() && isOpen && touches.size() >= 2) {
      const Touch& second = touches[1];
      for (const Ref<Object>& hit : Under(second.position)) {
        if (hit.get() == gameCover.get()) gameCover->transform().SetPosition(second.position);
        if (second.phase == Touch::Phase::Moved) DisableMoleObject();
      }
    }
  }
  CheckEndGame();
}

void WhackAMoleGame::DisableMoleObject() {
  for (const Ref<Object>& mole : moleList) {
    mole->SetActive(false);
    mole->GetComponent<MoleController>()->SetEnabled(false);
  }
  spawn_.Stop();
}

void WhackAMoleGame::CheckEndGame() {
  const float x = gameCover->transform().anchoredPosition.x;
  // Both limits count as off: -680 ends the try, -679 does not.
  if (x > kCoverLeft && x < kCoverRight) return;
  // The panel itself is off at once; a copy that takes no hits carries on out of the scene, away
  // from the finger, so that it is seen to slide off rather than vanish.
  if (const Ref<Object> slide = Instantiate(*gameCover, gameCover->parent().get())) {
    if (const auto graphic = slide->GetComponent<Graphic>()) graphic->takesHits = false;
    for (const auto& child : slide->children()) {
      if (const auto graphic = child->GetComponent<Graphic>()) graphic->takesHits = false;
    }
    slide->SetName("CoverSliding");
    StartRoutine(SlideAway(slide, x < 0 ? -kSlideStep : kSlideStep));
  }
  gameCover->SetActive(false);
  // Keeps OnUpdate from coming back here, so the clear is started once.
  isStart = false;
  // The cover is off: that decides the try, so the glass must not run out under the clear.
  if (!IsStageFinished()) sandglassTimer->PauseTime();
  PlayClearAnimation();
}

Routine WhackAMoleGame::SlideAway(Ref<Object> panel, float step) {
  // The panel may be destroyed during a wait, hence the test before each step and again at the
  // end. A full run of 16 steps of 45 covers 720 units.
  for (int frame = 0; frame < kSlideFrames && panel; ++frame) {
    panel->transform().anchoredPosition.x += step;
    co_await NextFrame();
  }
  if (panel) panel->Destroy();
}

void WhackAMoleGame::PlayClearAnimation() { StartRoutine(ClearLater()); }

Routine WhackAMoleGame::ClearLater() {
  co_await Seconds(kClearDelay);
  clearAnimation->SetActive(true);
}

}  // namespace ww
