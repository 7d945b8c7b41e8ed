/*
 * Two routines drive a try: one moves the rabbit by accumulated run time, the other feeds each
 * cloud poll into a count of unshaded time. Both look for an ending that is already set before
 * they report one. The burn and the flood meet in SetGameState, which stops the poll and plays the
 * stage clip. The flood also starts a timer, whose flag changes what the turtle button does on a
 * press. A win is reported by the Goal or AniResult message, not by the flood itself.
 */
#include "minigames/action/race/race.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "kit/polling.h"
#include "minigames/action/race/cloud_shade.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr Vec2 kButtonDown{342, 351};
constexpr Vec2 kButtonUp{380, 390};

bool IsRace() { return Global.currentGameID == RabbitTurtleRunGame::kGame; }
bool IsHardRace() { return Global.currentGameID == RabbitTurtleRunGame::kHardGame; }

// Once a try is decided, a late rabbit or a late burn must not report a second outcome.
bool IsDecided() {
  // With no current game this is false, so both routines carry on as if nothing were decided.
  const auto game = CurrentGame();
  return game && game->ending() != Ending::None;
}

void Play(const Ref<Animator>& animator, std::string_view state) {
  if (animator) animator->Play(state);
}

}  // namespace

WW_COMPONENT(RabbitTurtleRunGame);
WW_COMPONENT(TurtleMover);
WW_COMPONENT(RabbitTurtleAccelator);

void RabbitTurtleRunGame::Describe(Type<RabbitTurtleRunGame>& type) {
  using Self = RabbitTurtleRunGame;
  type.Field("timeLimit", &Self::timeLimit);
  type.Field("moveRange", &Self::moveRange);
  type.Field("rabbit", &Self::rabbit).Required();
  type.Field("turtle", &Self::turtle);
  type.Field("rain", &Self::rain).Required();
  type.Field("gameAni", &Self::gameAni).Required();
  type.Field("rabbitAni", &Self::rabbitAni).Required();
  type.Field("turtleAni", &Self::turtleAni).Required();
  type.Field("sunshineAni", &Self::sunshineAni);
  type.Field("clouds", &Self::clouds);
  type.Field("actionClouds", &Self::actionClouds);
  type.Field("cloudCheckGap", &Self::cloudCheckGap);
  type.Field("downTimeLimit", &Self::downTimeLimit);
  type.Field("turtleBtn", &Self::turtleBtn).Required();
  // A clip may hold the rabbit still, or rush it.
  type.Field("rabbitAccel", &Self::rabbitAccel);
  type.Message("SetGameWin", &Self::SetGameWin);
  type.Message("SetGameState", &Self::SetGameState);
  type.Message("Goal", &Self::Goal);
  type.Message("AniResult", &Self::AniResult);
  type.Message("AccelateRabbit", &Self::AccelateRabbit);
  type.Message("OnClickButtonDownScale", &Self::OnClickButtonDownScale);
  type.Message("OnClickButtonUpScale", &Self::OnClickButtonUpScale);
  type.Check(&Self::Check);
}

void RabbitTurtleRunGame::Check() const {
  // timeLimit is the divisor in PlaceRabbit, and a cloudCheckGap of 0 would never add up to
  // downTimeLimit in CheckClouds.
  if (timeLimit <= 0) throw Error("timeLimit must be above 0");
  if (cloudCheckGap <= 0) throw Error("cloudCheckGap must be above 0");
  CheckCloudList("clouds", clouds);
  CheckStates(rabbitAni->object(), {"Start"});
  CheckStates(turtleAni->object(), {"TurtleDown"});
  if (IsRace()) CheckStates(gameAni->object(), {"TurtleDown", "Flood"});
  if (IsHardRace()) CheckStates(gameAni->object(), {"TurtleDown", "UpSea", "Upsea"});
  if (sunshineAni) CheckStates(sunshineAni->object(), {"Sunshine"});
}

// PlaceRabbit measures from this point, so it must be taken before the rabbit first moves.
void RabbitTurtleRunGame::OnCreate() { startRabbitPos = rabbit->transform().anchoredPosition; }

void RabbitTurtleRunGame::OnStart() {
  StartMoveRabbit();
  StartCheckClouds();
}

// Both flags are false until OnStart, so an enable that comes earlier starts nothing.
void RabbitTurtleRunGame::OnEnable() {
  // The race goes on where it stood: the run time and the unshaded count are kept.
  if (isMoving_) StartMoveRabbit();
  if (isPolling_) StartCheckClouds();
}

void RabbitTurtleRunGame::OnDestroy() {
  StopMoveRabbit();
  StopCheckClouds();
}

void RabbitTurtleRunGame::StartMoveRabbit() {
  // The old routine is stopped first, because two at once would add the frame time to moveTime
  // twice.
  coMove_.Stop();
  coMove_ = StartRoutine(MoveRabbit());
  isMoving_ = true;
}

void RabbitTurtleRunGame::StopMoveRabbit() {
  // Clearing the flag along with the routine keeps a later enable from resuming the run.
  coMove_.Stop();
  isMoving_ = false;
}

void RabbitTurtleRunGame::StartCheckClouds() {
  coClouds_.Stop();
  // The poll gets a copy of clouds, so a change to the list counts only from the next start. The
  // callback holds a bare this, which is why OnDestroy stops the poll.
  coClouds_ = StartRoutine(PollCloudShade(clouds, cloudCheckGap,
                                          [this](bool isShaded) { return CheckClouds(isShaded); }));
  isPolling_ = true;
}

void RabbitTurtleRunGame::StopCheckClouds() {
  coClouds_.Stop();
  isPolling_ = false;
}

void RabbitTurtleRunGame::PlaceRabbit() {
  // The place is worked out afresh from the run time, so a restart causes no drift. With a
  // timeLimit of 20 and a moveRange of 800, a moveTime of 5 puts the rabbit 200 from its start.
  rabbit->transform().anchoredPosition.x = startRabbitPos.x + moveRange * moveTime / timeLimit;
}

Routine RabbitTurtleRunGame::MoveRabbit() {
  PlaceRabbit();
  co_await EndOfFrame();
  while (true) {
    // The hard race runs through a pause. Otherwise a paused frame adds no time, but the loop
    // stays alive.
    if (IsHardRace() || !IsStagePaused()) {
      // The rate scales time, not distance: at a rabbitAccel of 20, ten remaining seconds pass in
      // half a second.
      moveTime += Time::Delta() * rabbitAccel;
      // The flag outlives the routine, so a run resumed by OnEnable does not play "Start" again.
      if (!isRabbitStart) {
        isRabbitStart = true;
        rabbitAni->SetEnabled(true);
        rabbitAni->Play("Start");
      }
    }
    // This comes before PlaceRabbit, so a frame that overshoots the limit never draws the rabbit
    // beyond its range.
    if (moveTime >= timeLimit) {
      isMoving_ = false;
      if (IsDecided()) co_return;
      if (const auto game = CurrentGame()) game->CustomResult(false);
      co_return;
    }
    PlaceRabbit();
    co_await EndOfFrame();
  }
}

bool RabbitTurtleRunGame::CheckClouds(bool isShaded) {
  if (IsDecided()) {
    // Returning false ends the poll from within, so the flag is cleared here, or the next enable
    // would start it again.
    isPolling_ = false;
    return false;
  }
  if (isShaded) {
    cloudCheckTime = 0;
    return true;
  }
  // One shaded poll puts the count back to zero. With a gap of 0.5 and a limit of 3, the sixth
  // unshaded poll in a row burns the turtle.
  cloudCheckTime += cloudCheckGap;
  if (cloudCheckTime < downTimeLimit) return true;
  const auto game = CurrentGame();
  if (game) game->ScreenBlock();
  if (IsRace()) StopMoveRabbit();
  SetGameState(false);
  Play(turtleAni, "TurtleDown");
  Play(sunshineAni, "Sunshine");
  if (game) game->CustomResult_GameOver("BurnTurtle");
  return false;
}

void RabbitTurtleRunGame::SetGameState(bool isBool) {
  const auto game = CurrentGame();
  // The burn branch neither stops the rabbit nor reports a result; CheckClouds does both around
  // this call.
  if (!isBool) {
    if (game) game->ScreenBlock();
    StopCheckClouds();
    gameAni->Play("TurtleDown");
    return;
  }
  if (game) game->isGameFinished = true;
  // The hard race's rabbit runs on in its one routine, at its own rate.
  if (IsRace()) StopMoveRabbit();
  StopCheckClouds();
  if (rain) rain->SetActive(true);
  StartRoutine(MarkFlood());
  for (const Ref<Object>& cloud : actionClouds) {
    if (!cloud) continue;
    if (const auto picture = cloud->GetComponent<Graphic>()) picture->takesHits = false;
  }
  // The else branch serves any game id other than kGame, not just kHardGame.
  if (IsRace()) {
    gameAni->Play("Flood");
    rabbitAni->SetEnabled(false);
  } else {
    rabbitAni->SetEnabled(true);
    gameAni->Play("UpSea");
  }
  PlaySfx(SoundCode::SFX_31);
}

Routine RabbitTurtleRunGame::MarkFlood() {
  // Until this wait is over, TurtleMover still treats a press as ordinary walking, although the
  // flood has begun.
  co_await Seconds(kFloodMark);
  isFlood = true;
}

void RabbitTurtleRunGame::Goal() {
  if (const auto game = CurrentGame()) game->CustomResult(true);
}

void RabbitTurtleRunGame::AniResult() {
  if (const auto game = CurrentGame()) game->CustomResult(true);
}

// The size is set outright rather than multiplied, so repeated presses do not add up.
void RabbitTurtleRunGame::OnClickButtonDownScale() { turtleBtn->transform().SetSize(kButtonDown); }

void RabbitTurtleRunGame::OnClickButtonUpScale() { turtleBtn->transform().SetSize(kButtonUp); }

void TurtleMover::Describe(Type<TurtleMover>& type) {
  using Self = TurtleMover;
  type.Field("target", &Self::target).Required();
  type.Field("turtleAni", &Self::turtleAni).Required();
  type.Field("speed", &Self::speed);
  type.Field("game", &Self::game).Required();
  type.Check([](Self& self) {
    CheckStates(self.turtleAni->object(), {"Start", "Stop"});
    if (IsRace()) CheckStates(self.turtleAni->object(), {"TurtleDash"});
  });
}

void TurtleMover::OnStart() { coMove_ = StartRoutine(StartMove()); }

void TurtleMover::OnDestroy() {
  coMove_.Stop();
  coTouchDelay_.Stop();
}

void TurtleMover::OnPress(const PointerEvent&) {
  if (!IsRace()) {
    turtleAni->Play("Start");
  } else if (!game->isFlood) {
    turtleAni->Play("Start");
  } else if (!isOnce) {
    isOnce = true;
    // Nothing starts this routine again, so later presses still set isClicked but no longer move
    // the target.
    coMove_.Stop();
    turtleAni->Play("TurtleDash");
  }
  game->OnClickButtonDownScale();
  isClicked = true;
  PlaySfx(SoundCode::SFX_2);
}

void TurtleMover::OnRelease(const PointerEvent&) {
  // After the flood in game 23, "Stop" is held back because it would cut into the dash.
  if (!(IsRace() && game->isFlood)) turtleAni->Play("Stop");
  game->OnClickButtonUpScale();
  isClicked = false;
  isMoveBraked = true;
  // Each release restarts the timer, so an earlier one cannot lift the brake too soon.
  coTouchDelay_.Stop();
  coTouchDelay_ = StartRoutine(Brake());
}

Routine TurtleMover::Brake() {
  co_await Seconds(kBrakeTime);
  isMoveBraked = false;
}

Routine TurtleMover::StartMove() {
  while (target) {
    co_await EndOfFrame();
    // An unpressed button only skips the frame; the loop must live on for the next press.
    if (!isClicked || !target) continue;
    // With a speed of 2 the target moves 50 units a second, or 5 while braked.
    const float pace = isMoveBraked ? kPace / 10 : kPace;
    target->transform().anchoredPosition.x += Time::Delta() * speed * pace;
  }
}

void RabbitTurtleAccelator::Describe(Type<RabbitTurtleAccelator>& type) {
  using Self = RabbitTurtleAccelator;
  type.Field("body", &Self::body);
  type.Message("AccelateRabbit", &Self::AccelateRabbit);
  type.Message("AniResult", &Self::AniResult);
}

void RabbitTurtleAccelator::AccelateRabbit() {
  // MoveRabbit reads the rate every frame, so the rush takes hold in the middle of a run.
  if (body) body->rabbitAccel = RabbitTurtleRunGame::kRushRate;
}

void RabbitTurtleAccelator::AniResult() {
  if (body) body->AniResult();
}

}  // namespace ww
