// The ghost of games 52 and 10052.
#pragma once

#include "minigames/action/blowing/blow_or_shake.h"

namespace ww {

class CustomGhostLightGame;
class Label;
class ObjectLimitTimeMover;
class PlayAction;

// A ghost drifts toward a girl as the countdown runs. In game 52 the first shout scares it off; in
// game 10052 a shout pushes her into it, and holding her head freezes it and sends both away.
class GhostComingGame final : public BlowOrShakeGame {
 public:
  static constexpr int kHardGame = 10052;

  Ref<Object> normalGhost;
  Ref<Object> clearAniObj;  // Off at first; its PlayAction plays the scare. Not in game 10052.
  Ref<ObjectLimitTimeMover> timeMover;  // Brings the ghost on; its object is the ghost's place.
  Ref<Label> loudnessText;
  // Those of game 10052. The girl's own mover is a clock only: it must not sit on her.
  Ref<Object> girl;  // With a PlayAction, for being pushed into the ghost.
  Ref<ObjectLimitTimeMover> girlTimeMover;
  Ref<PlayAction> girlOff, ghostOff;
  bool isTest = false;

  static void Describe(Type<GhostComingGame>& type);

  void ShakeResult() override;
  void GameResult();
  // Freezes the ghost; in game 10052 it also ends the stage, so only an outcome may call it.
  void StopGhostAni();
  void OnBeginHold();
  void OnEndHold();
  void OnHoldHead();

  bool isOnce() const { return isOnce_; }

  void OnStart() override;

 private:
  void OnBlow() override;
  bool WantsBlows() const override { return !isOnce_; }
  Routine StartPushGirl();

  bool isOnce_ = false;
};

// Hands the phone's own torch switch to the stage's torch button, so that the torch of the
// handset catches the ghost as the button would.
class TorchRelay final : public Component {
 public:
  Ref<CustomGhostLightGame> button;

  static void Describe(Type<TorchRelay>& type);

  void OnUpdate() override;

 private:
  bool isLit_ = false;
};

}  // namespace ww
