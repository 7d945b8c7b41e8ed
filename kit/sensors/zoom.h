#pragma once

#include <optional>
#include <string>

#include "engine/input/handlers.h"
#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

// Follows the two oldest fingers through a drag.
class Pinchable : public Component, public DragHandler {
 public:
  bool IsPicked() const { return isPicked_; }

  void OnEndDrag(const PointerEvent&) final { isPicked_ = false; }

 protected:
  void Pick();
  // The fingers' distance as a multiple of their first; none with one finger down.
  std::optional<float> Spread();
  Vec2 touchPos() const { return touchPos_; }

 private:
  bool isPicked_ = false;
  Vec2 touchPos_{0};
  std::optional<float> startDistance_;
};

// A pinch on its object resizes a target, and fires a key on entering the low or the high zone.
// Rates are multiples of the target's size at the start.
class ZoomAction final : public Pinchable {
 public:
  static constexpr float kUnsetRate = 9999;

  Ref<Object> zoomTarget;
  float minZoomRate = 0.25f, maxZoomRate = 4;
  // The low zone wins, so while it is unset the high key never fires.
  float minTargetRate = kUnsetRate, maxTargetRate = -kUnsetRate;
  std::string minTargetKey, maxTargetKey;
  bool isUseScale = false;  // Scales the target with its children, rather than sizing it.
  Objects needOnObjs, needOffObjs;

  static void Describe(Type<ZoomAction>& type);

  void SetMaxZoomRate(float rate) { maxZoomRate = rate; }
  void SetMaxTargetRate(float rate) { maxTargetRate = rate; }

  void OnStart() override { awakeSize_ = Measure(); }
  void OnEnable() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;

 private:
  void Check() const;
  Vec2 Measure() const;
  void CheckMinMax(float checkRate);

  Vec2 awakeSize_{-1}, startSize_{1};
  bool isMinOn_ = false, isMaxOn_ = false;
};

// Pans and magnifies the whole stage by the drags that no object in it takes.
class ZoomController final : public Pinchable, public StageZoom {
 public:
  Ref<Object> gameContent;

  static void Describe(Type<ZoomController>& type);

  void Init(Object* target) { gameContent = target; }
  void SetGameContent(Object* content) override { Init(content); }

  bool TakesDrags() const override { return gameContent; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override;

 private:
  Vec2 startObjPos_{0}, startObjScale_{1}, startPos_{0};
};

}  // namespace ww
