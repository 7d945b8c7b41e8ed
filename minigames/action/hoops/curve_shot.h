// The curving basketball of game 1003. Three arrows throw the ball up the middle or off to a side;
// pressing the opposite arrow while a side throw is in the air curves it into the hoop, and
// pressing the middle one curves it out over the court.
#pragma once

#include <vector>

#include "kit/wiring.h"

namespace ww {

class Animator;
class PlayAction;

class Bastketball3ButtonGame2 final : public Component {
 public:
  enum class ArrowDirection { none = 0, center = 1, left = 2, right = 3 };

  // One segment of a flight: it lasts 1 / rate seconds and ends at the value, an anchored height
  // for the position tracks and a uniform scale for the scale tracks.
  struct Key {
    float rate, value;
  };
  using Track = std::vector<Key>;

  Ref<Object> ball;      // With a picture and a PlayAction: its end clip for a throw never curved.
  Ref<Object> inBall;    // The ball inside the hoop, hidden until it takes over.
  Ref<Animator> player;  // "Center", "Left" and "Right".
  // Switched on (or played) after a curve that flew out, for a host whose rows let a wrong answer
  // pass: its clip fails the try.
  Ref<PlayAction> missAction;

  // Run-time.
  ArrowDirection input = ArrowDirection::none;
  RoutineHandle throwBallCo;
  float coTime = 0;
  float ballXMax = 685;

  Track ballY{{0.5f, 590}};
  Track ballScale{{0.7f, 0.8f}, {0.8f, 0.55f}};
  Track outBallY{{0.9f, 458}, {0.6f, -70}};
  Track outBallScale{{0.9f, 0.45f}, {0.9f, 0.25f}, {0.7f, 0.15f}};
  Track goalBallY{{0.9f, 270}, {0.6f, -400}};
  Track goalBallScale{{0.9f, 0.45f}};

  static void Describe(Type<Bastketball3ButtonGame2>& type);

  // 1, 2 and 3 from the buttons.
  void ArrowCilck(int direction);

  bool IsThrowing() const { return throwBallCo.IsRunning(); }

 private:
  Routine ThrowBall();
};

}  // namespace ww
