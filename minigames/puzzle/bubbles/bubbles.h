// Two quick-eyed games: numbered bubbles tapped in order before the time runs out (56, 10056), and
// a hoop on wheels whose wheels tell where it will roll for each of five shots (47).
#pragma once

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/resources/sprite.h"

namespace ww {

class Animator;
class Image;
class Label;
class NumberCountGame;
class Bastketball3ButtonGame;

// On each bubble, beside its picture, its "Start" and "End" clips and its button.
class NumberCountGameItemSetter final : public Component {
 public:
  Ref<NumberCountGame> body;
  Ref<Label> numberTxt;

  static void Describe(Type<NumberCountGameItemSetter>& type);

  void Init(int number);
  // Moves the bubble off the others a frame at a time, then lets it pop in.
  Routine FindPosition();
  // 0 when the label is missing or shows no number.
  int GetNumber() const;
  void ClickedNumber();
  // At the end of "End".
  void FinishedAni();

 private:
  void Hittable(bool isOn);
  bool isTapped_ = false;
};

class NumberCountGame final : public Component {
 public:
  int targetCount = 20;
  bool isOverCreate = false;
  Ref<Object> topLeft, botRight;
  std::vector<Ref<Object>> prefItems;
  int defaultCount = 10;
  int itemCount = 10;
  int sequence = 1;
  std::vector<Ref<Object>> items;

  static void Describe(Type<NumberCountGame>& type);

  void CreateItem(int number);
  Vec2 GenRandomPosition() const;
  bool IsOverlapPosition(const Object& target) const;
  bool IsCorrect(int number) const { return number == sequence; }
  // Called at the right tap, before the expected number moves on.
  void ClearCheck();
  // When a popped bubble's clip ends: a new one rises for each of the first removals, so that
  // every number up to `targetCount` comes once.
  void RemoveItem(const Object& target);
  const std::vector<Ref<Object>>& GetItems() const { return items; }

  // The player's tap on a bubble showing that number.
  void Tapped(int number);

  void OnUpdate() override;

 private:
  bool isSetUp_ = false;
  bool isAnswered_ = false;
  int removed_ = 0;
};

// On the moving goal; its clips call these.
class Bastketball3ButtonGameGaolSetter final : public Component {
 public:
  Ref<Bastketball3ButtonGame> body;

  static void Describe(Type<Bastketball3ButtonGameGaolSetter>& type);

  void RandomGoal();
  void MoveEnd();
  void SetComplete();
};

class Bastketball3ButtonGame final : public Component {
 public:
  Ref<Object> btnLeft, btnCenter, btnRight;
  Ref<Image> leftWheel, rightWheel;
  Sprite imgLeft, imgRight, imgStop, imgBrake;
  Ref<Animator>
      goalMove;  // "Set", "Left", "Center", "Right", "LeftGoal", "CenterGoal", "RightGoal".
  Ref<Animator> goalOut;  // The ball: "Left", "Center", "Right", and "Hide" when it goes in.
  std::vector<Ref<Image>> ballCounts;
  int gameSequence = 0;
  int correctBtn = 1;  // 0 left, 1 centre, 2 right.
  bool isGameOver = false;
  Color offCountColor{0.25490198f, 0.94509804f, 0.94509804f, 0.29411766f};
  bool setComplete = true;

  static void Describe(Type<Bastketball3ButtonGame>& type);

  // Draws the next shot's answer and shows it on the wheels.
  void RandomGoal();
  // A shot has ended: the next begins, or the game ends.
  void SetGame();
  void SetGameInit();
  void ClickedBtnLeft() { Shoot(0); }
  void ClickedBtnCenter() { Shoot(1); }
  void ClickedBtnRight() { Shoot(2); }

  void OnUpdate() override;

 private:
  void Shoot(int side);
  void ShowButtons(bool isOn);

  bool isSetUp_ = false;
  bool isReported_ = false;
};

}  // namespace ww
