// The bookcase of game 10001: dragged sideways it barely moves and shakes things off its shelves,
// unless every wheel is fitted, when it rolls ten times as far.
#pragma once

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

class BookcaseGame final : public Component, public DragHandler {
 public:
  Objects needObjects;  // Used up (no longer touchable) before the bookcase can be pushed.
  float nonWheelSpeed = 1;
  float wheelSpeed = 10;
  float nonWheelLimit = 300;  // Without wheels, beyond this the end keys fire.
  float wheelLimit = 1052;    // With wheels, it goes no further.
  Ref<Object> bookWheelClosed, bookWheelOpened;
  Objects wheels;
  Objects leftEffects, rightEffects;

  Transform* rectTransform = nullptr;
  bool isBlocked = false;
  bool isWheelActive = false;
  int leftEffectIndex = 0, rightEffectIndex = 0;

  static void Describe(Type<BookcaseGame>& type);

  void OnStart() override;
  void OnUpdate() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  // Whether a drag may move it: one of its two states is on.
  bool IsPushable() const;

 private:
  void ShakeOff(float x);
};

}  // namespace ww
