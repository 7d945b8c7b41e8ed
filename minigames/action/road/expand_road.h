// A road that two fingers spread apart, up and down, until it is long enough for an ambulance.
#pragma once

#include "engine/core/component.h"
#include "engine/input/handlers.h"

namespace ww {

// Sits on the road's touch area. Each drag move with two fingers down grows the road's height by
// how far they moved apart; at `heightMax` the stage is blocked and paused for good, and the
// ambulance drives off. A drag that begins with a finger on `block` stretches nothing.
class ExpandRoadGame final : public Component, public DragHandler {
 public:
  float heightMin = 1003;
  float heightMax = 1500;
  Ref<Object> road;       // Its own object when not set.
  Ref<Object> ambulance;  // An animator with "StartIn" and "RunEnd".
  Ref<Object> block;
  bool isBlock = false;

  static void Describe(Type<ExpandRoadGame>& type);

  void OnStart() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 private:
  // The ambulance drives off once, even if something frees the screen while it goes.
  bool isRunning_ = false;
};

}  // namespace ww
