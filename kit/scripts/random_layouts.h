// Stages that are laid out by chance, so that a retry does not give the answer away.
#pragma once

#include <string>
#include <vector>

#include "engine/resources/sprite.h"
#include "kit/wiring.h"
#include "stage/answers/subjects.h"

namespace ww {

class Animator;
class PlayAction;

// Puts all the men at one place and all the devils at another.
class CustomRandomPosition final : public Component {
 public:
  Objects TargetPosObj;  // The places, read as anchored positions.
  Objects manObj, devilObj;

  static void Describe(Type<CustomRandomPosition>& type);

  // That many different numbers from `min` up to, but without, `max`. Throws if there are fewer.
  static std::vector<int> GetRandomInt(int length, int min, int max);

  void OnCreate() override;
  void OnStart() override;

 private:
  void Check() const;

  std::vector<Vec2> randomPos_;  // The places, in the drawn order.
};

// On the stage's root: gives one dog the ball, one spots and one a blink.
class CustomFoundDog final : public Component, public DogLineUp {
 public:
  // Their animators and bridges are stored disabled; a child "Real" of the one drawn is switched
  // on.
  Objects dogList;
  Ref<Object> ball;
  Sprite spottedSprite;

  static void Describe(Type<CustomFoundDog>& type);

  std::string GetLeashdogName() const override { return leashDog_; }
  std::string GetSpottedDogName() const override { return spottedDog_; }
  std::string GetBlinkDogName() const override { return blinkDog_ ? blinkDog_->name() : ""; }

  void PlayShakeHandAnimation(const std::string& name);
  // A wrong answer, if that is one of the plain dogs.
  void ActiveWrongEffect(const std::string& name);

  void OnStart() override;

 private:
  void Check() const;

  std::string leashDog_, spottedDog_;
  Ref<Object> blinkDog_;
};

// Shows one of two layouts, and works their vending machines.
class VenderSnakeSetter final : public Component {
 public:
  Ref<Object> venderSet1, venderSet2;
  std::vector<Sprite> canImgs;  // Three bottles, then cans.
  Ref<Animator> venderLeft, venderRight;
  Ref<PlayAction> nollaLeft, nollaRight;

  static void Describe(Type<VenderSnakeSetter>& type);

  // Lights the machine on the "left" or the "right".
  void SelectDrinkStart(const std::string& direction);
  // "left,3" drops that drink, if the machine is lit.
  void SelectDrink(const std::string& value);

  void OnStart() override;

 private:
  void Check() const;
  Ref<Animator> MachineOn(std::string_view side) const;
};

// Swaps one of several failing animations, any one, for its twin with the doughnut.
class DogDonutGame final : public Component {
 public:
  Objects donutAnis, failAnis;

  static void Describe(Type<DogDonutGame>& type);

  void RandomAnimation();
  void DragSatan();

 private:
  void Check() const;
};

}  // namespace ww
