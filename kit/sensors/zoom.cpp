/*
 * Turns the distance between two fingers into a size or scale. Pinchable keeps the finger's
 * position and the spread since the last Pick; ZoomAction applies that spread to one target and
 * fires keys by zone, and ZoomController applies it to the whole stage and pans as well. Both take
 * their starting values in OnBeginDrag, together with Pick, because OnDrag computes from those
 * values and not from the previous frame.
 */
#include "kit/sensors/zoom.h"

#include "engine/input/input.h"

namespace ww {

WW_COMPONENT(ZoomAction);
WW_COMPONENT(ZoomController);

// Each finger begins a drag of its own. The later one measures afresh, or what the first has
// zoomed so far would count twice.
void Pinchable::Pick() {
  isPicked_ = true;
  startDistance_.reset();
  if (!Input::Touches().empty()) touchPos_ = Input::Touches().front().position;
}

std::optional<float> Pinchable::Spread() {
  const std::vector<Touch>& touches = Input::Touches();
  // Updated with a single finger too, since ZoomController pans by it.
  if (!touches.empty()) touchPos_ = touches[0].position;
  if (touches.size() < 2) return std::nullopt;
  // The floor of 1 keeps a later division by startDistance_ away from zero.
  const float distance = std::max(glm::distance(touchPos_, touches[1].position), 1.0f);
  // The first reading with two fingers gives 1. If they start 200 apart and move to 300, the
  // result is 1.5.
  if (!startDistance_) startDistance_ = distance;
  return distance / *startDistance_;
}

void ZoomAction::Describe(Type<ZoomAction>& type) {
  type.Field("zoomTarget", &ZoomAction::zoomTarget).Required();
  type.Field("minZoomRate", &ZoomAction::minZoomRate);
  type.Field("maxZoomRate", &ZoomAction::maxZoomRate);
  type.Field("minTargetRate", &ZoomAction::minTargetRate);
  type.Field("minTargetKey", &ZoomAction::minTargetKey);
  type.Field("maxTargetRate", &ZoomAction::maxTargetRate);
  type.Field("maxTargetKey", &ZoomAction::maxTargetKey);
  type.Field("isUseScale", &ZoomAction::isUseScale);
  type.Field("needOnObjs", &ZoomAction::needOnObjs);
  type.Field("needOffObjs", &ZoomAction::needOffObjs);
  type.Message("SetMaxZoomRate", &ZoomAction::SetMaxZoomRate);
  type.Message("SetMaxTargetRate", &ZoomAction::SetMaxTargetRate);
  type.TakesHits();
  type.Check(&ZoomAction::Check);
}

void ZoomAction::Check() const {
  CheckEntries("needOnObjs", needOnObjs);
  CheckEntries("needOffObjs", needOffObjs);
  if (!maxTargetKey.empty() && minTargetRate == kUnsetRate) {
    throw Error("maxTargetKey never fires unless minTargetRate is set; 0 will do");
  }
  const Transform& target = zoomTarget->transform();
  const bool isStretched = !isUseScale && target.anchorMin.x != target.anchorMax.x;
  // OnDrag divides by the starting width, so 0 is refused here. A target that is sized, not
  // scaled, and whose left and right anchors differ is exempt.
  if (Measure().x <= 0 && !isStretched) {
    throw Error("zoomTarget needs a {} above 0", isUseScale ? "scale" : "width");
  }
}

Vec2 ZoomAction::Measure() const {
  return isUseScale ? zoomTarget->transform().scale : zoomTarget->transform().size();
}

void ZoomAction::OnEnable() {
  // Forgetting the zones lets a target that already lies in one fire its key again on being
  // enabled. Until OnStart has measured, awakeSize_.x is -1 and the check is skipped.
  isMinOn_ = isMaxOn_ = false;
  if (awakeSize_.x > 0) CheckMinMax(Measure().x / awakeSize_.x);
}

void ZoomAction::OnBeginDrag(const PointerEvent& event) {
  // Ending the drag clears the picked flag, so OnDrag ignores the moves that follow, even those of
  // a finger that was already zooming.
  if (!AllAre(needOnObjs, true) || !AllAre(needOffObjs, false)) return OnEndDrag(event);
  Pick();
  startSize_ = Measure();
}

void ZoomAction::OnDrag(const PointerEvent&) {
  const std::optional<float> spread = IsPicked() ? Spread() : std::nullopt;
  if (!spread) return;
  Vec2 reSize = startSize_ * *spread;
  // The zones see the rate before it is limited, so a key can lie beyond the zoom range. With a
  // starting width of 100, minZoomRate 0.25 and minTargetRate 0.2, a pinch to 15 fires the low key
  // while the width stops at 25.
  CheckMinMax(reSize.x / awakeSize_.x);
  if (reSize.x < awakeSize_.x * minZoomRate) reSize = awakeSize_ * minZoomRate;
  if (reSize.x > awakeSize_.x * maxZoomRate) reSize = awakeSize_ * maxZoomRate;
  if (isUseScale) {
    zoomTarget->transform().scale = reSize;
  } else {
    zoomTarget->transform().SetSize(reSize);
  }
}

void ZoomAction::CheckMinMax(float checkRate) {
  const bool isLow = checkRate < minTargetRate, isHigh = !isLow && checkRate >= maxTargetRate;
  // Both flags change before a key fires, and a key needs a change from outside to inside. With
  // minTargetRate 0.5, the rates 0.4, 0.3, 0.6, 0.4 fire the low key at the first and the last.
  const bool wasLow = std::exchange(isMinOn_, isLow), wasHigh = std::exchange(isMaxOn_, isHigh);
  if (isLow && !wasLow && !minTargetKey.empty()) FireKey(object(), minTargetKey);
  if (isHigh && !wasHigh && !maxTargetKey.empty()) FireKey(object(), maxTargetKey);
}

void ZoomController::Describe(Type<ZoomController>& type) {
  type.Field("gameContent", &ZoomController::gameContent);
  type.Message("Init", &ZoomController::Init);
  type.TakesHits();
}

void ZoomController::OnBeginDrag(const PointerEvent&) {
  Pick();
  startPos_ = touchPos();
  startObjPos_ = gameContent->transform().localPosition();
  startObjScale_ = gameContent->transform().scale;
}

void ZoomController::OnDrag(const PointerEvent&) {
  if (!IsPicked()) return;
  Transform& content = gameContent->transform();
  // Called even for a plain pan, because Spread also refreshes touchPos(), which the new position
  // needs. With one finger the scale stays as it is.
  if (const std::optional<float> spread = Spread()) {
    const Vec2 reScale = startObjScale_ * *spread;
    content.scale = reScale.x < 1 ? Vec2(1) : reScale;
  }
  // A stage's pivot is in a corner, but it grows from its middle.
  const Vec2 growth = content.rect().centre() * (content.scale - startObjScale_);
  // With the rect's centre at (400, 300) and a scale going from 1 to 1.5, growth is (200, 150);
  // taking it off keeps the middle in place under a finger that has not moved.
  content.SetLocalPosition(startObjPos_ + touchPos() - startPos_ - growth);
}

}  // namespace ww
