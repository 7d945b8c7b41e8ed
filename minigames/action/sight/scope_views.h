// Two ways of looking closer at a picture. Neither keeps a score or reports: the stage's own keyed
// actions decide what a find is worth.
#pragma once

#include "engine/input/handlers.h"
#include "kit/wiring.h"
#include "minigames/action/shooting/scope_zoom.h"

namespace ww {

class CanvasGroup;

// The detective's scope on the whole view: while the finger is down, the enlarged layer zooms
// toward it, and the detective turns to face it.
class CustomSightScale final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> screen;     // The enlarged layer.
  Ref<Object> detective;  // Turns toward the finger.
  Ref<Object> topLeftAnchor, bottomRightAnchor;
  float scopeScreenRate = 1;
  float zoomRate = 2;

  static void Describe(Type<CustomSightScale>& type);

  static float GetAngle(Vec2 start, Vec2 end);
  bool IsClicked() const { return isClick_; }

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Check() const;
  bool IsInArea(Vec2 p) const;
  void PanAndTurn(Vec2 p);
  Routine Zoom();

  ScopeZoom zoom_;
  bool isClick_ = false;
};

// A magnifying glass that is dragged about. The enlarged layer inside it pans after the glass, so
// that it shows what lies under it; set down low, it shows its resting view. It fades away once
// the stage's clear animation shows.
class CustomSightScaleGlasses final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> screen;  // The enlarged layer, inside the glass.
  Ref<Object> topLeftAnchor, bottomRightAnchor;
  float scopeScreenRateX = 1, scopeScreenRateY = 1;
  float xOffset = 0, yOffset = 0;
  Ref<Object> ClearAni;

  static void Describe(Type<CustomSightScaleGlasses>& type);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void Check() const;
  bool IsInArea(Vec2 p) const;
  void AimAtGlass();
  void Follow(const PointerEvent& event);
  Routine Pan();

  Transform* magniPos_ = nullptr;
  CanvasGroup* magniCanvas_ = nullptr;
  Vec2 startPos_{0};
  Vec2 offSetPos_{0};
  Vec2 screenPos_{0};
  float fadetime_ = 0;
};

}  // namespace ww
