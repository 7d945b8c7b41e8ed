#include "minigames/action/hoops/curve_shot.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "kit/animation/play_action.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

using Arrow = Bastketball3ButtonGame2::ArrowDirection;
using Track = Bastketball3ButtonGame2::Track;

constexpr float kCurveAfter = 0.5f;  // Seconds into a throw before a press counts.
constexpr float kDriftSpeed = 3;     // What the sideways drift of a curve speeds up to.
constexpr float kGoalHeight = 270;   // Where the ball in the hoop takes over.

// The segments of one track, followed from a start value toward the next.
struct Segments {
  Track keys;
  size_t index = 0;
  float progress = 0;
  Vec2 start{0}, next{0};
  bool isRunning = true;

  float rate() const { return keys[index].rate; }
  // A segment also ends within a hundredth of its close, so that no frame is spent on a sliver.
  bool IsSegmentOver() const { return progress > 1 || 1 - progress < 0.01f; }
  // Snaps to the end of the segment and turns to the next. False once none remains.
  bool Advance() {
    start = next;
    progress = 0;
    if (++index < keys.size()) return true;
    isRunning = false;
    return false;
  }
};

bool IsFinished() {
  const auto game = CurrentGame();
  return game && game->isGameFinished;
}

void SetAlpha(Object& picture, float alpha) {
  if (auto* graphic = picture.First<Graphic>()) graphic->color.a = alpha;
}

}  // namespace

WW_COMPONENT(Bastketball3ButtonGame2);

void Bastketball3ButtonGame2::Describe(Type<Bastketball3ButtonGame2>& type) {
  using Self = Bastketball3ButtonGame2;
  type.Field("ball", &Self::ball).Required();
  type.Field("inBall", &Self::inBall).Required();
  type.Field("player", &Self::player).Required();
  type.Field("missAction", &Self::missAction);
  type.Field("ballXMax", &Self::ballXMax);
  type.Message("ArrowCilck", &Self::ArrowCilck);
  type.Check([](Self& self) {
    CheckStates(self.player->object(), {"Center", "Left", "Right"});
    if (!self.ball->GetComponent<PlayAction>()) throw Error("the ball needs a PlayAction");
    if (!self.ball->First<Graphic>() || !self.inBall->First<Graphic>()) {
      throw Error("both balls need a picture");
    }
  });
}

void Bastketball3ButtonGame2::ArrowCilck(int direction) {
  if (direction < 1 || direction > 3) return;
  if (IsThrowing()) {
    if (coTime >= kCurveAfter) input = static_cast<Arrow>(direction);
    return;
  }
  input = static_cast<Arrow>(direction);
  static constexpr std::array<const char*, 3> kStates{"Center", "Left", "Right"};
  player->Play(kStates[direction - 1], 0, 0);
  throwBallCo = StartRoutine(ThrowBall());
}

Routine Bastketball3ButtonGame2::ThrowBall() {
  coTime = 0;
  const Arrow from = input;
  Ref<Object> moving = ball;
  float driftTarget = 0;
  float driftSpeed = ballY.front().rate;
  Segments position{.keys = ballY}, scale{.keys = ballScale};
  position.start = moving->transform().anchoredPosition;
  scale.start = moving->transform().scale;
  const float side = from == Arrow::right ? ballXMax : from == Arrow::left ? -ballXMax : 0;
  position.next = {side, ballY.front().value};
  scale.next = Vec2(ballScale.front().value);
  bool isCurved = false, isGoal = false, isFading = false;

  while (!IsFinished()) {
    co_await NextFrame();
    const float dt = Time::Delta();
    coTime += dt;

    const bool isSideThrow = from == Arrow::left || from == Arrow::right;
    if (!isCurved && isSideThrow && input != from && position.isRunning && scale.isRunning) {
      // The rest of the segment keeps its planned end, now from where the ball is.
      isCurved = true;
      position.start = moving->transform().anchoredPosition;
      scale.start = moving->transform().scale;
      position.keys[position.index].rate /= 1 - position.progress;
      position.progress = 0;
      isGoal = input != Arrow::center;
      driftTarget = isGoal ? 0 : position.next.x / 2;
      const Track& moreY = isGoal ? goalBallY : outBallY;
      const Track& moreScale = isGoal ? goalBallScale : outBallScale;
      position.keys.insert(position.keys.end(), moreY.begin(), moreY.end());
      scale.keys.insert(scale.keys.end(), moreScale.begin(), moreScale.end());
      if (const auto game = CurrentGame()) game->ScreenBlock();
    }

    if (position.isRunning) {
      position.progress += dt * position.rate();
      if (isCurved) {
        driftSpeed = Lerp(driftSpeed, kDriftSpeed, Clamp01(dt));
        position.next.x = Lerp(position.next.x, driftTarget, Clamp01(dt * driftSpeed));
      }
      const float share = Clamp01(position.progress);
      moving->transform().anchoredPosition = Lerp(position.start, position.next, share);
      if (isFading) SetAlpha(*moving, 1 - share);
      if (position.IsSegmentOver()) {
        moving->transform().anchoredPosition = position.next;
        if (position.Advance()) {
          position.next.y = position.keys[position.index].value;
          isFading = position.index + 1 == position.keys.size();
        }
        if (isCurved && moving->transform().anchoredPosition.y == kGoalHeight) {
          inBall->First<Graphic>()->color = {1, 1, 1, 1};
          inBall->transform().anchoredPosition = moving->transform().anchoredPosition;
          inBall->transform().scale = moving->transform().scale;
          inBall->SetActive(true);
          ball->SetActive(false);
          moving = inBall;
        }
      }
    }

    if (scale.isRunning) {
      scale.progress += dt * scale.rate();
      moving->transform().scale = Lerp(scale.start, scale.next, Clamp01(scale.progress));
      if (scale.IsSegmentOver()) {
        moving->transform().scale = scale.next;
        if (scale.Advance()) scale.next = Vec2(scale.keys[scale.index].value);
      }
    }
    if (!position.isRunning && !scale.isRunning) break;
  }

  // A report made after the try was decided is dropped by the game scene's latch.
  if (isCurved) {
    const auto game = CurrentGame();
    const bool wasDecided = !game || game->ending() != Ending::None;
    if (game) game->CustomResult(isGoal);
    if (!isGoal && !wasDecided && missAction) {
      // Switching it on plays its clip; one already on is played again.
      Object& miss = missAction->object();
      miss.IsActive() ? missAction->Play() : miss.SetActive(true);
    }
  } else {
    ball->GetComponent<PlayAction>()->Play();
  }
  throwBallCo = {};
}

}  // namespace ww
