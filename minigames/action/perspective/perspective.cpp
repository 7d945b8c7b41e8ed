/*
 * Drags a figure or its shadow, whichever the press hit by name, and at each drag event scales by
 * which anchor the figure is nearer to. OnPress sets `isTarget` or `isShadow` and stores the grab
 * offset, OnDrag moves what was picked, and OnRelease drops the shadow and sends it home to
 * `initShadowPos`. A second finger cancels all this through IsPinch until the followed finger
 * lifts. ScaleFlag stands apart and turns a scale into an object that is on or off.
 */
#include "minigames/action/perspective/perspective.h"

#include <algorithm>

#include "engine/input/input.h"
#include "kit/drops/drop_targets.h"
#include "kit/drops/obj_pick_controller.h"

namespace ww {

WW_COMPONENT(CustomShadowGame);
WW_COMPONENT(CustomPerspectiveTarget);
WW_COMPONENT(ScaleFlag);

void OffsetDrag::Drop(Object& dragged, Vec2 pointer) { DropOnMatchTargets(dragged, pointer); }

void PerspectiveDrag::Describe(Type<PerspectiveDrag>& type) {
  using Self = PerspectiveDrag;
  type.Field("target", &Self::target).Required();
  type.Field("shadow", &Self::shadow).Required();
  type.Field("topAnchor", &Self::topAnchor).Required();
  type.Field("bottomAnchor", &Self::bottomAnchor).Required();
  type.Field("changeScale", &Self::changeScale);
  type.Field("minScale", &Self::minScale);
  type.Field("maxScale", &Self::maxScale);
  type.Field("minShadowScale", &Self::minShadowScale);
  type.Field("maxShadowScale", &Self::maxShadowScale);
  type.Message("CustomShadowMatchAction", &Self::CustomShadowMatchAction);
  type.Check([](Self& self) { self.Check(); });
}

void CustomShadowGame::Describe(Type<CustomShadowGame>& type) { type.Base<PerspectiveDrag>(); }

void CustomPerspectiveTarget::Describe(Type<CustomPerspectiveTarget>& type) {
  type.Base<PerspectiveDrag>();
}

void PerspectiveDrag::Check() const {
  if (topAnchor->transform().position().y <= bottomAnchor->transform().position().y) {
    throw Error("topAnchor must lie above bottomAnchor");
  }
  if (minScale > maxScale) throw Error("minScale is above maxScale");
  if (minShadowScale > maxShadowScale) throw Error("minShadowScale is above maxShadowScale");
}

// Before the figure is first dragged the shadow rests where the stage put it, not at the origin.
void PerspectiveDrag::OnStart() {
  if (shadow) initShadowPos = shadow->transform().position();
}

namespace {

bool IsSecondFingerDown() {
  return std::ranges::count_if(Input::Touches(), [](const Touch& touch) {
           return touch.phase != Touch::Phase::Ended;
         }) > 1;
}

}  // namespace

// Latches: only the call that turns the gesture into a pinch sends the shadow home and clears the
// flags; later ones just answer true.
bool PerspectiveDrag::IsPinch(const PointerEvent& event) {
  if (!isPinch_ && (event.finger != finger_ || IsSecondFingerDown())) {
    isPinch_ = true;
    if (isShadow && shadow) shadow->transform().SetPosition(initShadowPos);
    isTarget = isShadow = false;
  }
  return isPinch_;
}

void PerspectiveDrag::OnPress(const PointerEvent& event) {
  PlayTouchSound();
  if (IsSecondFingerDown()) {
    // The press of a second finger leaves `finger_` alone, so the pinch still ends with the first
    // finger's release.
    IsPinch({.finger = -1});
    return;
  }
  // A lone finger starts afresh, whatever an earlier pinch left behind.
  isPinch_ = isTarget = isShadow = false;
  finger_ = event.finger;
  const Objects hits = ObjPickController::ShotRaycast_All(event.position);
  if (!hits.empty() && hits.front()) {
    const std::string& name = hits.front()->name();
    if (target && name == target->name()) {
      isTarget = true;
      drag_.Press(*target, event.position);
    } else if (shadow && name == shadow->name()) {
      isShadow = true;
      drag_.Press(*shadow, event.position);
    }
  }
}

void PerspectiveDrag::OnDrag(const PointerEvent& event) {
  if (!target || !shadow || !topAnchor || !bottomAnchor || IsPinch(event)) return;
  Transform& figure = target->transform();
  Transform& shade = shadow->transform();
  if (isTarget) {
    figure.SetPosition(drag_.At(event.position));
    shade.SetPosition({figure.position().x, shade.position().y});
    // The shadow's home moves along with the figure. A drag of the shadow itself leaves it
    // unchanged, which is what lets OnRelease put the shadow back.
    initShadowPos = shade.position();
  } else if (isShadow) {
    shade.SetPosition(drag_.At(event.position));
  }

  const bool isFigureScaled = !isShadow || ScalesWithShadow();
  Vec2 figureScale = figure.scale, shadowScale = shade.scale;
  const float top = topAnchor->transform().position().y;
  const float bottom = bottomAnchor->transform().position().y;
  if (isFigureScaled) {
    topDist = top - figure.position().y;
    bottomDist = figure.position().y - bottom;
    // With the anchors at 400 and 0 and the figure at 300, the distances are 100 and 300, so both
    // scales lose `changeScale`; at 200 they stay. The step depends on the half the figure is in,
    // not on how far it has moved.
    const float step = topDist < bottomDist ? -changeScale : topDist > bottomDist ? changeScale : 0;
    figureScale += step;
    shadowScale += step;
  }

  figureScale = glm::clamp(figureScale, Vec2(minScale), Vec2(maxScale));
  shadowScale = glm::clamp(shadowScale, Vec2(minShadowScale), Vec2(maxShadowScale));
  const Vec2 at = figure.position();
  // Only y is clamped, so the shadow that was given the same x above still matches. Check has made
  // sure that bottom lies below top, as std::clamp needs.
  figure.SetPosition({at.x, std::clamp(at.y, bottom, top)});
  if (isFigureScaled) figure.scale = figureScale;
  shade.scale = shadowScale;
}

void PerspectiveDrag::OnRelease(const PointerEvent& event) {
  if (event.finger != finger_) return;
  // A release that ends a pinch drops nothing, and the exchange clears the latch for the next
  // gesture.
  if (std::exchange(isPinch_, false)) return;
  releasePos_ = event.position;
  if (isShadow) {
    CustomShadowMatchAction();
    if (shadow) shadow->transform().SetPosition(initShadowPos);
  }
  isTarget = isShadow = false;
}

// Sent as a message it has no pointer of its own, so it uses the position of the last release that
// did not end a pinch.
void PerspectiveDrag::CustomShadowMatchAction() {
  if (shadow) OffsetDrag::Drop(*shadow, releasePos_);
}

void ScaleFlag::Describe(Type<ScaleFlag>& type) {
  type.Field("watched", &ScaleFlag::watched).Required();
  type.Field("flag", &ScaleFlag::flag).Required();
  type.Field("atScale", &ScaleFlag::atScale);
}

void ScaleFlag::OnLateUpdate() {
  if (!watched || !flag) return;
  const bool isBig = watched->transform().scale.x >= atScale;
  // Compared first, so that SetActive is called only when the answer changes.
  if (flag->IsActive() != isBig) flag->SetActive(isBig);
}

}  // namespace ww
