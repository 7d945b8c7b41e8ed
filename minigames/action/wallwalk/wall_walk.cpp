/*
 * Moves a figure round a rectangle's left wall, top and right wall from the device's acceleration
 * readings. CheckAccelator waits for the end of each frame and, unless the stage is paused, hands
 * x and y to StepFrame, a state machine over gameSequence that pins one coordinate to the current
 * wall and steps the other. OnStart has to run first, because it works out the per-frame steps and
 * the two corners that are not given as objects. Reaching the last corner sets isEnded, which
 * stops both the loop and further steps, and calls GameClear to swap the doors.
 */
#include "minigames/action/wallwalk/wall_walk.h"

#include <cmath>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kCornerReach = 5;

void PlayStart(Object& object) {
  if (Animator* animator = object.First<Animator>()) animator->Play("Start", 0, 0);
}

}  // namespace

WW_COMPONENT(WallWalkGame);

void WallWalkGame::Describe(Type<WallWalkGame>& type) {
  using Self = WallWalkGame;
  type.Field("topLeft", &Self::topLeft).Required();
  type.Field("botRight", &Self::botRight).Required();
  type.Field("manArea", &Self::manArea);
  type.Field("startPlayer", &Self::startPlayer).Required();
  type.Field("player", &Self::player).Required();
  type.Field("playerMove", &Self::playerMove).Required();
  type.Field("playerStop", &Self::playerStop).Required();
  type.Field("door", &Self::door).Required();
  type.Field("openDoor", &Self::openDoor).Required();
  type.Field("diectionRate", &Self::diectionRate);
  type.Field("moveRate", &Self::moveRate);
  type.Field("moveSpeed", &Self::moveSpeed);
  type.Field("onLeaveFloor", &Self::onLeaveFloor);
  type.Field("slideSpeed", &Self::slideSpeed);
  type.Message("GameClear", &Self::GameClear);
  type.Message("StartCheckAccelator", &Self::StartCheckAccelator);
  type.Check([](Self& self) {
    CheckStates(*self.player, {"Start"});
    CheckStates(*self.openDoor, {"Start"});
  });
}

void WallWalkGame::OnStart() {
  const Vec2 tl = topLeft->transform().position(), br = botRight->transform().position();
  botLeft = {tl.x, br.y};
  topRight = {br.x, tl.y};
  // The step is fixed from the frame rate now: movement is per frame, never per second.
  // Without a capture rate set, a frame is one step of the clock.
  const int rate = Time::CaptureRate() > 0 ? Time::CaptureRate() : kStepsPerSecond;
  // With a room 600 high, moveSpeed 0.5 and a rate of 60 this gives 600 * 0.5 / 60 = 5 units a
  // frame, on the ceiling as well as on the walls.
  moveTick = moveSpeed * (tl.y - br.y) / static_cast<float>(rate);
  // A negative speed counts as 0, so sliding can't carry him upward.
  slideTick = std::max(slideSpeed, 0.0f) * (tl.y - br.y) / static_cast<float>(rate);
  // Within 0..1 the two turn thresholds, rate - 1 and 1 - rate, lie on opposite sides of zero, so
  // one reading can't ask for both corners. At 0.3 they are -0.7 and 0.7.
  diectionRate = Clamp01(diectionRate);
  moveRate = Clamp01(moveRate);
  StartCheckAccelator();
}

void WallWalkGame::OnEnable() { coAccel_.Resume(*this); }

void WallWalkGame::StartCheckAccelator() {
  // A new loop starts only when there is none to resume; two loops at once would step him twice a
  // frame.
  if (!coAccel_.Resume(*this)) coAccel_.Start(*this, CheckAccelator());
}

void WallWalkGame::GameClear() {
  if (const auto game = CurrentGame()) game->ScreenBlock();
  PlayStart(*player);
  openDoor->SetActive(true);
  PlayStart(*openDoor);
  door->SetActive(false);
}

Routine WallWalkGame::CheckAccelator() {
  for (;;) {
    // The wait comes before the pause test, so a paused pass still gives up the frame instead of
    // spinning in the loop.
    co_await EndOfFrame();
    if (isEnded || IsStageFinished()) co_return;
    if (IsStagePaused()) continue;
    const Vec3 reading = Input::Acceleration();
    StepFrame(reading.x, reading.y);
  }
}

void WallWalkGame::StepFrame(float ax, float ay) {
  if (isEnded) return;
  Transform& place = player->transform();
  Vec2 at = place.position();
  const Vec2 tl = topLeft->transform().position(), br = botRight->transform().position();
  bool walked = false;
  // First matching test wins, so with moveRate 0 a level reading still walks.
  const auto walk = [&](float& coordinate, float step, bool isForward) {
    coordinate += step;
    playerMove->transform().scale = isForward ? Vec2{1} : minusScale;
    walked = true;
  };
  // Tested after the clamp below, so a step that would overshoot the corner still ends within
  // reach of it.
  const auto near = [&](Vec2 corner) { return glm::distance(at, corner) < kCornerReach; };
  switch (gameSequence) {
    case 0:
      if (ax < diectionRate - 1) {
        gameSequence = 1;
        targetAngle = -90;
        // The walker always takes the standing man's place, whatever distance lay between them.
        at = startPlayer->transform().position();
        startPlayer->SetActive(false);
        if (manArea) manArea->SetActive(false);
        if (onLeaveFloor) onLeaveFloor->SetActive(true);
        player->SetActive(true);
        playerMove->transform().scale = Vec2{1};
      }
      break;
    case 1:
      // x is set again on each frame, so the jump from the standing man's place lands exactly on
      // the wall line.
      at.x = tl.x;
      if (ay <= -moveRate) {
        walk(at.y, -moveTick, false);
      } else if (ay >= moveRate) {
        walk(at.y, moveTick, true);
      } else if (slideTick > 0) {
        // He slides feet first, still facing up the wall, so the slide reads as a loss.
        at.y -= slideTick;
      }
      at.y = std::clamp(at.y, br.y, tl.y);
      if (near(tl) && ay > 1 - diectionRate) {
        gameSequence = 2;
        targetAngle = -180;
      } else if (near(botLeft) && ay < diectionRate - 1) {
        gameSequence = 0;
        targetAngle = 0;
      }
      break;
    case 2:
      at.y = tl.y;
      if (ax >= moveRate) {
        walk(at.x, moveTick, true);
      } else if (ax <= -moveRate) {
        walk(at.x, -moveTick, false);
      }
      at.x = std::clamp(at.x, tl.x, br.x);
      if (near(topRight) && ax > 1 - diectionRate) {
        gameSequence = 3;
        targetAngle = -270;
      } else if (near(tl) && ax < diectionRate - 1) {
        gameSequence = 1;
        targetAngle = -90;
      }
      break;
    case 3:
      at.x = br.x;
      if (ay <= -moveRate) {
        walk(at.y, -moveTick, true);
      } else if (ay >= moveRate) {
        walk(at.y, moveTick, false);
      }
      at.y = std::clamp(at.y, br.y, tl.y);
      if (near(br) && ay < diectionRate - 1) {
        gameSequence = 4;
        targetAngle = -360;
        // The final place is written before GameClear, so the Start clip begins with him standing
        // in the corner.
        place.SetPosition(at);
        isEnded = true;
        GameClear();
      } else if (near(topRight) && ay > 1 - diectionRate) {
        gameSequence = 2;
        targetAngle = -180;
      }
      break;
    default:
      return;
  }
  place.SetPosition(at);
  // Half of the remaining turn is made each frame, and the last degree at once. From 0 to -90 he
  // passes -45, -67.5 and -78.75 and arrives on the eighth frame. Targets run on to -270 and -360
  // so that he keeps turning the same way.
  if (targetAngle != angle) {
    angle = std::abs(targetAngle - angle) < 1 ? targetAngle : angle + (targetAngle - angle) / 2;
  }
  place.SetTurn(angle);
  // The two pictures are swapped only when walking starts or stops, so the moving one isn't
  // switched on afresh each frame.
  if (walked && !playerMove->IsActive()) {
    playerMove->SetActive(true);
    playerStop->SetActive(false);
  } else if (!walked && playerMove->IsActive()) {
    playerMove->SetActive(false);
    playerStop->SetActive(true);
  }
}

}  // namespace ww
