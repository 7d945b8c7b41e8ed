// A word for the player who tries to pull a folding cup open with one finger.
#pragma once

#include "engine/input/handlers.h"
#include "kit/polling.h"

namespace ww {

// A one-finger drag on its object that ends at least `needRise` higher than it began, and more up
// than sideways, shows `cue` again from its start. A drag with a second finger down on the way is
// a pinch and shows nothing.
class LiftCue final : public Component, public DragHandler {
 public:
  Ref<Object> cue;
  float needRise = 120;

  static void Describe(Type<LiftCue>& type);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Vec2 start_{0};
  bool isPinch_ = false;
};

}  // namespace ww
