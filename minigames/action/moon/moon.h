// The night of games 83 and 10083: a cat adrift in a tub, clouds over the moon, and a moon that
// wanes with each few taps until, as a crescent, it can be laid on the sea as a boat.
#pragma once

#include "engine/input/handlers.h"
#include "engine/resources/sprite.h"
#include "kit/wiring.h"

namespace ww {

class DistressCatGameMoon;

// The clouds and the sinking tub. Outside game 10083 the clouds lock the moon while one covers it.
class DistressCatGame final : public Component {
 public:
  static constexpr int kHardGame = 10083;

  Ref<DistressCatGameMoon> moon;
  Ref<Object> boat;      // Hidden when it sinks.
  Ref<Object> boatDown;  // Shown and played ("Start") when it sinks.
  Ref<Object> boatMoon;  // Read by nothing.
  Ref<Object> rainCloud;
  Objects cloudObjs;  // Hidden when it sinks.
  Objects clouds;     // Polled for whether one covers the moon.
  float cloudCheckGap = 0.2f;
  Vec3 targetScale{1, 1, 1};

  static void Describe(Type<DistressCatGame>& type);

  void SetBoatDown() { SetGameState(true); }
  void SetGameState(bool isBool);
  bool IsPolling() const { return coClouds.IsRunning(); }

  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  RoutineHandle coClouds;

 private:
  void Check() const;
  void StartCheckClouds();
  bool CheckClouds(bool isCovered);

  bool isStarted_ = false;
};

// The moon: each `nextLvCount` taps it wanes one picture; past the last it is gone and the night
// too dark. At level 2 a drag that ends over a drop target lays it there.
class DistressCatGameMoon final : public Component, public PressHandler, public DragHandler {
 public:
  static constexpr int kDropLevel = 2;

  std::vector<Sprite> moonImgs;  // By level; level 0 is the starting picture.
  Ref<Object> siblingTargetObj;  // May be empty.
  Ref<Object> dark;
  int nextLvCount = 1;
  float clickDistance = 0;  // 0 makes every release over the moon a tap.

  Vec2 startPos{0};
  Vec2 offsetPos{0};   // The moon less the pointer, at the press.
  Vec2 clickedPos{0};  // The moon at the press.
  bool isClicked = false;
  int clickCount = 0;
  int moonLv = 0;
  bool isLock = true;

  static void Describe(Type<DistressCatGameMoon>& type);

  void SetLock(bool isOn);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void Check() const;
  void CountTap();
  void DropOnTargets(Vec2 pointer);
  void ReturnSoon();
  Routine ReturnToStart();
};

}  // namespace ww
