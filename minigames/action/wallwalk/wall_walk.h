// Games 102 and 10102: a little man walks round the inside of a room as the phone is turned, up the
// left wall, over the ceiling and down the right wall to the door.
#pragma once

#include "kit/polling.h"

namespace ww {

// On a stage object. Walking follows the phone's x and y readings; changing walls needs a stronger
// turn near the corner. The door's opening clip reports the clear.
class WallWalkGame final : public Component {
 public:
  Ref<Object> topLeft, botRight;  // The room's corners, in world positions.
  Ref<Object> manArea;
  Ref<Object> startPlayer;
  Ref<Object> player;
  Ref<Object> playerMove, playerStop;
  Ref<Object> door, openDoor;
  Ref<Object>
      onLeaveFloor;  // Switched on as he leaves the floor: what he left behind tumbles away.
  float diectionRate = 0.3f;  // Clamped to 0..1 at start.
  float moveRate = 0.2f;      // Clamped to 0..1 at start.
  float moveSpeed = 0.5f;     // Room heights a second at the capture rate.
  // Oiled left wall: while he is not walking up it he slides back down, in room heights a second.
  float slideSpeed = 0;

  // Run-time.
  float slideTick = 0;
  float moveTick = 0;
  int gameSequence = 0;  // 0 floor, 1 left wall, 2 ceiling, 3 right wall, 4 done.
  float angle = 0, targetAngle = 0;
  Vec2 botLeft{0}, topRight{0};
  Vec2 minusScale{-1, 1};
  bool isEnded = false;

  static void Describe(Type<WallWalkGame>& type);

  void GameClear();
  void StartCheckAccelator();

  void OnStart() override;
  void OnEnable() override;

  // One frame's work for the readings `ax` and `ay`, in units of gravity.
  void StepFrame(float ax, float ay);

 private:
  Routine CheckAccelator();

  RoutineSlot coAccel_;
};

}  // namespace ww
