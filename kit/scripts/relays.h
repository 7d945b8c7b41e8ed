// Single steps of single stages, for their buttons and clips to call.
#pragma once

#include "engine/physics/physics.h"
#include "kit/wiring.h"

namespace ww {

class Animator;
class Image;

// Switches Grandma's picture, and leaves her children alone.
class GrandMotherSetter final : public Component {
 public:
  Ref<Image> grandMotherImg;

  static void Describe(Type<GrandMotherSetter>& type);

  void StartFadeIn();
  void EndFadeOut();
};

// A fork in the road: plays the walk to one side, and what happens there.
class WayPointGame final : public Component {
 public:
  Ref<Animator> moveAni, leftResult, rightResult;

  static void Describe(Type<WayPointGame>& type);

  void MoveLeft();
  void MoveRight();

 private:
  void Check() const;
};

// Knows whether its mouse has yet to reach the object "RightFloor".
class CustomCollisionMouse final : public Component, public ContactHandler {
 public:
  bool CheckMouseMove() const { return isMove_; }

  void OnContactEnter(const Contact& contact) override;

 private:
  bool isMove_ = true;
};

// Makes a trap touchable.
class TrapObserverGame final : public Component {
 public:
  Ref<Image> trap;

  static void Describe(Type<TrapObserverGame>& type);

  void EnableTrap();
};

// Shows a pair of wings.
class CustomShowItemImage final : public Component {
 public:
  Ref<Object> wings;

  static void Describe(Type<CustomShowItemImage>& type);

  void ShowWingsImage() { wings->SetActive(true); }
};

// The hard ladder stage, which brings its cat out at a line.
class CatHandStage {
 public:
  virtual void CatAnimationPos(int number) = 0;

 protected:
  virtual ~CatHandStage() = default;
};

// A relay on the catnip of the hard ladder: its checker's message, the number of a line, brings the
// cat out there.
class CustomPlayCatHandAnimation final : public Component {
 public:
  Ref<Object> game;  // The board that carries the stage's CatHandStage.

  static void Describe(Type<CustomPlayCatHandAnimation>& type);

  // A text that is not a line's number does nothing, and is logged.
  void PlayCatAnimation(const std::string& msg);
};

}  // namespace ww
