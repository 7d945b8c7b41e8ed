// Game 48, which wants a double six.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/resources/sprite.h"
#include "kit/wiring.h"
#include "stage/answers/subjects.h"

namespace ww {

// Knows whether a finger rests on its die.
class ShakeDiceGameSensor final : public Component, public PressHandler, public DragHandler {
 public:
  float clickDistance = 0;  // A die that has moved this far is no longer held; 0 is no limit.

  static void Describe(Type<ShakeDiceGameSensor>& type);

  bool IsClicked() const { return isClicked_; }
  void SetClickOff() { isClicked_ = false; }

  void OnPress(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override { SetClickOff(); }

 private:
  Vec2 clickedPos_{0};
  bool isClicked_ = false;
};

// Two dice of which every roll gives exactly one six, unless that six is held: then both show it.
class ShakeDiceGame final : public Component, public Shakeable {
 public:
  Ref<Object> leftDice, rightDice;            // Each with an image and a sensor.
  Ref<Object> leftShakeDice, rightShakeDice;  // Shown in their place, playing "Left" and "Right".
  std::vector<Sprite> diceImgs;
  int playCount = 0;  // Templates may set it; nothing reads it.

  static void Describe(Type<ShakeDiceGame>& type);

  void ShakeIt();
  // Lands that die.
  void SetDice(bool is_leftDice);

  void OnStart() override;
  void OnShake() override { ShakeIt(); }

 private:
  void Check() const;
  void DrawOneSix();

  int leftDiceVal_ = 1, rightDiceVal_ = 6;
  bool isShakeIt_ = false;
};

// A rolling die, whose clip ends with EndAni.
class ShakeDiceGameAniObj final : public Component {
 public:
  Ref<ShakeDiceGame> body;
  bool isLeftDice = false;

  static void Describe(Type<ShakeDiceGameAniObj>& type);

  void EndAni() { body->SetDice(isLeftDice); }
};

}  // namespace ww
