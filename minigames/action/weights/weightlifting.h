// The weightlifter of games 72 and 10072. In 72 the lifter's sides are pulled outward and down
// until their muscles are at full size; in 10072 the plates of each pair must reach the bar
// together, held by two fingers at once. Both end through the same endings component.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "kit/wiring.h"

namespace ww {

class Animator;

// The endings, on the stage's root. Each plays its state of the stage's animator from the start and
// reports to the game scene.
class WeightliftingGame final : public Component {
 public:
  Ref<Animator> gameAnimator;
  bool isGetState = false;

  static void Describe(Type<WeightliftingGame>& type);

  void PlayLeftOut();
  void PlayRightOut();
  void PlayClear();
  void HardLeftOut();
  void HardRightOut();
  // Every colour of barbell fails with the same text.
  void LeftRedBabel();
  void RightRedBabel();
  void LeftYellowBabel();
  void RightYellowBabel();
  void LeftGreenBabel();
  void RightGreenBabel();

  void EnableAnimator(bool chk);
  bool IsAnimatorState() const { return isGetState; }

 private:
  void Play(std::string_view state);
};

// One side of the lifter. Dragging it outward and down grows its pieces a tenth of the way to their
// full size at each step; inward and up shrinks them.
class WeightliftingGameObj final : public Component, public DragHandler {
 public:
  Ref<WeightliftingGame> body;
  Objects upSkinObjs, upLineObjs;
  Vec3 upSkinMin{1}, upSkinMax{1};
  Vec3 upLineOffset{0};
  Objects downSkinObjs, downLineObjs;
  Vec3 downSkinMin{1}, downSkinMax{1};
  Vec3 downLineOffset{0};
  Objects decoLineObjs;
  bool isLeftOn = false;
  Vec3 startPos{0};

  static void Describe(Type<WeightliftingGameObj>& type);

  // One drag step with the pointer there.
  void Stretch(Vec2 pointer);

  void OnStart() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Check() const;
  // Moves every piece a tenth of the way to the scales at `up` and `down`.
  void StepTowards(Vec3 up, Vec3 down);
  void SetDecoOpacity(float alpha);
};

// The interface under two fingers: touch 0 for the first and touch 1 for the second, front first.
// It reads the same hits that a press would find.
struct TwoFingerRaycast {
  Ref<Object> canvas;  // The scene's first canvas, found when the stage starts.

  void SetUp();
  static Objects Under(Vec2 point);
};

class CustomH72Stage final : public Component {
 public:
  Ref<WeightliftingGame> game;
  Ref<Object> leftOutOn, rightOutOn;
  Ref<Object> manBodyBad, manBodyGood;
  Objects leftBabel, rightBabel;  // Paired by index; a taken pair leaves the front.
  Ref<Object> babelLeft, babelRight;
  bool isRight = false, isLeft = false;
  int babelCount = 0;
  Objects babelAnimation;
  TwoFingerRaycast raycast;
  int animCount = -1;
  // After a taken pair the next one waits on its stands' lower pegs, out of reach, until every
  // finger, a pinned one too, has left the screen: a finger resting where it lands would look as if
  // it held it. Then it rises to the front.
  bool isWaitingForLift = false;

  static void Describe(Type<CustomH72Stage>& type);

  void CheckBabelObject();
  void PlayBabelAnimation(int count);
  void LeftHandFailed();
  void RightHandFailed();
  bool GetIsLeft() const { return isLeft; }
  bool GetIsRight() const { return isRight; }
  void SetIsLeft(bool isChk) { isLeft = isChk; }
  void SetIsRight(bool isChk) { isRight = isChk; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Check() const;
  // The plate of the current pair on that side; a `babelCount` past the list is logged.
  Object* Current(const Objects& plates) const;
  void OneFinger();
  void TwoFingers();
  static void Move(Object& plate, float x);
  // Lights each plate of the current pair that counts as held, so that the rule can be seen.
  void ShowHold() const;
  Routine BringNextPair();
  Routine ShowBabelAnimation();
  Routine ClearSequence();

  float frontHeight_ = 0;  // Where the front pair stands, taken from the first one.
};

// On each plate: its arrival at the catch zone "Check".
class CustomH72Babel final : public Component, public ContactHandler {
 public:
  Ref<CustomH72Stage> game;
  bool isCheckRight = false;
  Ref<Object> onBar;    // Optional: this plate on its end of the bar, shown when it arrives alone.
  Ref<Object> heldCue;  // Optional: shown while the stage counts this plate as held.

  static void Describe(Type<CustomH72Babel>& type);

  bool GetIsCheck() const { return isCheckRight; }

  void OnContactEnter(const Contact& contact) override;
};

}  // namespace ww
