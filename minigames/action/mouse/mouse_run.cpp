/*
 * Moves a mouse a fixed step each frame towards the end of a floor and, on arrival, sets it on a
 * randomly drawn floor. OnUpdate does the moving, while the SensorChecker routine reads the tilt
 * sensors and sets the flags and objects that OnUpdate looks at. In game 40 a tilt only changes
 * the speed; in game 10040 the summed turn ends the run, and the tilt at that moment picks the
 * outcome. Nothing here clears `isMouse` or `isEscaped_`, so either one ends the routine for good.
 */
#include "minigames/action/mouse/mouse_run.h"

#include "base/debug_log.h"
#include "base/global.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "kit/polling.h"
#include "kit/sensors/sensor_actions.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kGame = 40, kHardGame = 10040;

bool IsHardGame() { return Global.currentGameID == kHardGame; }

// Outside the game scene, where the stage is only looked at, the mouse runs on.
bool IsPaused() {
  const auto game = CurrentGame();
  return game && game->IsGamePause();
}

// Never oversteps: a gap no longer than `most` lands exactly on `to`. From (0, 0) to (30, 40) with
// `most` 5 the gap is 50 long, so the step is a tenth of it, (3, 4).
Vec2 MoveToward(Vec2 from, Vec2 to, float most) {
  const Vec2 gap = to - from;
  const float length = glm::length(gap);
  return length <= most || length == 0 ? to : from + gap * (most / length);
}

}  // namespace

WW_COMPONENT(SetMouseMoveFloor);
WW_COMPONENT(CustomCheckgradient);
WW_COMPONENT(MouseRunGame);

void SetMouseMoveFloor::Describe(Type<SetMouseMoveFloor>& type) {
  using Self = SetMouseMoveFloor;
  type.Field("startPos", &Self::startPos).Required();
  type.Field("endPos", &Self::endPos).Required();
}

void CustomCheckgradient::Describe(Type<CustomCheckgradient>& type) {
  using Self = CustomCheckgradient;
  type.Field("game", &Self::game);
}

void CustomCheckgradient::OnEnable() {
  if (IsHardGame() && !game) game = FindComponent<MouseRunGame>();
}

void CustomCheckgradient::OnUpdate() { vec += Input::RotationRate(); }

void MouseRunGame::Describe(Type<MouseRunGame>& type) {
  using Self = MouseRunGame;
  type.Field("sensorLeft", &Self::sensorLeft).Required();
  type.Field("sensorRight", &Self::sensorRight).Required();
  type.Field("successSyncer", &Self::successSyncer).Required();
  type.Field("startPos", &Self::startPos);
  type.Field("endPos", &Self::endPos);
  type.Field("floor", &Self::floor);
  type.Field("mouse", &Self::mouse).Required();
  type.Field("speed", &Self::speed);
  type.Field("wall", &Self::wall).Required();
  type.Field("checkGradient", &Self::checkGradient);
  type.Field("timeGap", &Self::timeGap);
  type.Field("lost", &Self::lost);
  type.Field("escape", &Self::escape);
  type.Field("escapeTime", &Self::escapeTime);
  type.Message("CheckGradient", &Self::CheckGradient);
  type.Message("SetFloor", &Self::SetFloor);
  type.Message("ReverseMove", &Self::ReverseMove);
  type.Check(&Self::Check);
}

void MouseRunGame::Check() const {
  CheckEntries("floor", floor);
  // With no floor the run would have nowhere to go after the first end.
  if (floor.empty()) throw Error("a mouse run needs at least one floor");
  if (speed < 0) throw Error("speed must not be below 0");
  if (escapeTime < 0) throw Error("escapeTime must not be below 0");
}

void MouseRunGame::OnCreate() {
  if (checkGradient) checkGradient->SetEnabled(IsHardGame());
  // One missing end replaces both, so that the pair comes from the same floor. `front()` relies on
  // Check having refused an empty list.
  if (!startPos || !endPos) {
    startPos = floor.front()->startPos;
    endPos = floor.front()->endPos;
  }
}

void MouseRunGame::OnStart() { StartSensorChecker(); }

// Stops the earlier routine first, so that two never set the same flags. After a turn or an escape
// the new one ends without reading a sensor.
void MouseRunGame::StartSensorChecker() {
  checker_.Stop();
  checker_ = StartRoutine(SensorChecker());
}

void MouseRunGame::OnUpdate() {
  if (IsPaused() || !mouse->IsActive()) return;
  CheckEscape();
  if (isEscaped_) return;
  const Vec2 end = endPos->transform().position();
  const Vec2 at = mouse->transform().position();
  if (successSyncer->IsActive() && Global.currentGameID != kGame) {
    mouse->transform().SetPosition(MoveToward(at, end, speed));
  } else {
    // The step is per frame, not per second: a speed of 12 gives 12 units, or 0.24 with the left
    // tilt.
    mouse->transform().SetPosition(MoveToward(at, end, isSlowLeft ? speed / kSlowShare : speed));
    mouse->transform().scale = Vec2{1};
  }
  const Vec2 goal = (isReverse ? startPos : endPos)->transform().position();
  if (glm::length(goal - mouse->transform().position()) < kArrival) SetFloor();
}

// Shown once, while the mouse still runs and the stage has no outcome: after that the countdown
// alone ends the try.
void MouseRunGame::CheckEscape() {
  const auto game = CurrentGame();
  if (!escape || isEscaped_ || isMouse || !game || game->GetMaxLimitTime() <= 0) return;
  if (game->GetLimitTime() > escapeTime) return;
  isEscaped_ = true;
  escape->SetActive(true);
}

// The draw does not leave out the current floor, so the mouse may start the same one again.
void MouseRunGame::SetFloor() {
  const auto& next = floor[Random::Int(0, static_cast<int>(floor.size()))];
  startPos = next->startPos;
  endPos = next->endPos;
  mouse->transform().SetPosition(startPos->transform().position());
  isReverse = false;
}

void MouseRunGame::CheckGradient() {
  if (!checkGradient) return;
  const Vec3 sum = checkGradient->GetVector();
  DebugLog("mouse run: turned {:.1f}, {:.1f}, {:.1f}", sum.x, sum.y, sum.z);
  // Only a positive sum counts, and turning back takes away from it: readings of 2 about z reach
  // 80 after 40 frames.
  if (sum.z >= kEnoughTurn) isMouse = true;
}

Routine MouseRunGame::SensorChecker() {
  co_await NextFrame();
  while (!isMouse && !isEscaped_) {
    // The wait comes before both `continue`s; without it a paused game would spin in this loop
    // forever.
    co_await EndOfFrame();
    if (IsPaused()) continue;
    if (Global.currentGameID == kGame) {
      const bool left = sensorLeft->IsPitchOK(), right = sensorRight->IsPitchOK();
      // Both sensors on at once matches neither branch, so the flags and `successSyncer` stay as
      // the last tilt left them.
      if (left != right) {
        isSlowLeft = left;
        isSlowRight = right;
        successSyncer->SetActive(true);
      } else if (!left) {
        isSlowLeft = isSlowRight = false;
        successSyncer->SetActive(false);
      }
    } else if (IsHardGame() && successSyncer->IsActive()) {
      CheckGradient();
      if (!isMouse) continue;
      // Hiding the mouse also stops OnUpdate at its first line, so the countdown can no longer
      // bring the escape.
      mouse->SetActive(false);
      wall->SetActive(sensorLeft->IsPitchOK());
      if (wall->IsActive()) {
        report_.Start(*this, ReportWall());
      } else if (lost) {
        lost->SetActive(true);
      }
    }
  }
}

Routine MouseRunGame::ReportWall() {
  co_await Seconds(kWallDelay);
  if (const auto game = CurrentGame()) game->CustomResult(true);
}

}  // namespace ww
