/*
 * Rolls two dice and reports success once both show a six. Shaking fixes the new values at once,
 * hides the dice that are not held and plays their rolling clips. The end of each clip comes back
 * through EndAni to SetDice, which shows the value and tests for the win. The sensors supply the
 * one thing that can change the odds: whether the six is being held.
 */
#include "minigames/action/dice/two_dice.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// Holding a die that shows any other face has no effect, and it rolls like the rest.
bool IsHeld(const Object& die, int face) {
  return face == 6 && die.GetComponent<ShakeDiceGameSensor>()->IsClicked();
}

void Roll(Object& still, Object& rolling, std::string_view state) {
  still.SetActive(false);
  // A hold left set on the hidden die would still count at the next shake if it landed on a six.
  still.GetComponent<ShakeDiceGameSensor>()->SetClickOff();
  rolling.SetActive(true);
  rolling.GetComponent<Animator>()->Play(state);
}

}  // namespace

WW_COMPONENT(ShakeDiceGameSensor);
WW_COMPONENT(ShakeDiceGame);
WW_COMPONENT(ShakeDiceGameAniObj);

void ShakeDiceGameSensor::Describe(Type<ShakeDiceGameSensor>& type) {
  type.Field("clickDistance", &ShakeDiceGameSensor::clickDistance);
  type.TakesHits();
}

void ShakeDiceGameSensor::OnPress(const PointerEvent&) {
  // This is the die's own position, not the finger's, so OnDrag measures how far the die has been
  // moved.
  clickedPos_ = transform().position();
  isClicked_ = !CurrentGame()->IsScreenBlocked();
}

void ShakeDiceGameSensor::OnDrag(const PointerEvent&) {
  if (clickDistance == 0 || CurrentGame()->IsScreenBlocked()) return;
  if (glm::distance(transform().position(), clickedPos_) >= clickDistance) SetClickOff();
}

void ShakeDiceGame::Describe(Type<ShakeDiceGame>& type) {
  type.Field("leftDice", &ShakeDiceGame::leftDice).Required();
  type.Field("rightDice", &ShakeDiceGame::rightDice).Required();
  type.Field("leftShakeDice", &ShakeDiceGame::leftShakeDice).Required();
  type.Field("rightShakeDice", &ShakeDiceGame::rightShakeDice).Required();
  type.Field("diceImgs", &ShakeDiceGame::diceImgs);
  type.Field("playCount", &ShakeDiceGame::playCount);
  type.Check(&ShakeDiceGame::Check);
}

void ShakeDiceGame::Check() const {
  if (diceImgs.size() != 6) throw Error("diceImgs needs six faces");
  for (const Ref<Object>& die : {leftDice, rightDice}) {
    if (!die->GetComponent<Image>() || !die->GetComponent<ShakeDiceGameSensor>()) {
      throw Error("{} needs an image and a ShakeDiceGameSensor", die->name());
    }
  }
  CheckStates(*leftShakeDice, {"Left"});
  CheckStates(*rightShakeDice, {"Right"});
}

void ShakeDiceGame::OnStart() {
  DrawOneSix();
  SetDice(true);
  SetDice(false);
}

void ShakeDiceGame::DrawOneSix() {
  const bool isLeftSix = Random::Int(0, 100) >= 50;
  // Gives 1 to 5, never a second six. Draws of 73 and 2 make the left die 6 and the right die 3.
  const int other = Random::Int(0, 5) + 1;
  leftDiceVal_ = isLeftSix ? 6 : other;
  rightDiceVal_ = isLeftSix ? other : 6;
}

void ShakeDiceGame::ShakeIt() {
  if (isShakeIt_ || CurrentGame()->IsScreenBlocked() || IsStagePaused()) return;
  isShakeIt_ = true;
  // Both holds are read before the values change, since IsHeld depends on the face now showing.
  // With a six held on the left, only the right die rolls, and it lands on six too.
  const bool isLeftHold = IsHeld(*leftDice, leftDiceVal_);
  const bool isRightHold = IsHeld(*rightDice, rightDiceVal_);
  if (isLeftHold || isRightHold) {
    leftDiceVal_ = rightDiceVal_ = 6;
  } else {
    DrawOneSix();
  }
  if (!isLeftHold) Roll(*leftDice, *leftShakeDice, "Left");
  if (!isRightHold) Roll(*rightDice, *rightShakeDice, "Right");
}

void ShakeDiceGame::SetDice(bool is_leftDice) {
  const Ref<Object> still = is_leftDice ? leftDice : rightDice;
  still->GetComponent<Image>()->sprite = diceImgs[(is_leftDice ? leftDiceVal_ : rightDiceVal_) - 1];
  still->SetActive(true);
  (is_leftDice ? leftShakeDice : rightShakeDice)->SetActive(false);
  isShakeIt_ = false;
  // Tested at landing rather than at the shake, so the result waits for the clip. At the start it
  // cannot succeed, because DrawOneSix gives a single six.
  if (leftDiceVal_ == 6 && rightDiceVal_ == 6) CurrentGame()->CustomResult(true);
}

void ShakeDiceGameAniObj::Describe(Type<ShakeDiceGameAniObj>& type) {
  type.Field("body", &ShakeDiceGameAniObj::body).Required();
  type.Field("isLeftDice", &ShakeDiceGameAniObj::isLeftDice);
  // This message must arrive after a roll: it brings the still die back and lets ShakeIt accept
  // another shake.
  type.Message("EndAni", &ShakeDiceGameAniObj::EndAni);
}

}  // namespace ww
