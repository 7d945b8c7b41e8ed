/*
 * Moves an enlarged layer from touch input in two components. In both, the touch handlers set a
 * pan target and a routine started in OnStart eases the layer toward it each frame. The first
 * zooms through ScopeZoom while isClick_ is set and ends with the stage; the second is itself
 * dragged, pans by its own anchored position and ends once it has faded out. A pointer outside the
 * rectangle between the two anchors leaves the last target in place.
 */
#include "minigames/action/sight/scope_views.h"

#include <cmath>
#include <numbers>

#include "engine/ui/graphic.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kEase = 0.25f;
// Set down below this height, the glass shows its resting view.
constexpr float kRestLine = -578;
constexpr Vec2 kRestView{0, 580};
// Alpha lost per second, so the fade takes 1 / 1.5, about 0.67 seconds.
constexpr float kFadeSpeed = 1.5f;

bool IsBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

}  // namespace

WW_COMPONENT(CustomSightScale);
WW_COMPONENT(CustomSightScaleGlasses);

void CustomSightScale::Describe(Type<CustomSightScale>& type) {
  using Self = CustomSightScale;
  type.Field("screen", &Self::screen).Required();
  type.Field("detective", &Self::detective).Required();
  type.Field("topLeftAnchor", &Self::topLeftAnchor).Required();
  type.Field("bottomRightAnchor", &Self::bottomRightAnchor).Required();
  type.Field("scopeScreenRate", &Self::scopeScreenRate);
  type.Field("zoomRate", &Self::zoomRate);
  type.TakesHits();
  type.Check(&Self::Check);
}

void CustomSightScale::Check() const {
  // The pan divides by the distances from the centre to the corner.
  const Vec2 corner = topLeftAnchor->transform().position(), centre = transform().position();
  if (corner.x == centre.x || corner.y == centre.y) {
    throw Error("topLeftAnchor must lie off the view's centre on both axes");
  }
}

// In degrees from -180 to 180: 0 points right, 90 points up.
float CustomSightScale::GetAngle(Vec2 start, Vec2 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>;
}

bool CustomSightScale::IsInArea(Vec2 p) const {
  return IsBetween(p, topLeftAnchor->transform().position(),
                   bottomRightAnchor->transform().position());
}

void CustomSightScale::OnStart() {
  // The centre and corner are read once, here; Aim needs them before the first press.
  zoom_.Begin(transform().position(), topLeftAnchor->transform().position(), zoomRate);
  StartRoutine(Zoom());
}

Routine CustomSightScale::Zoom() {
  for (bool isFirst = true;; isFirst = false) {
    // Tested from the second pass on, so the layer gets one step even if the stage is already
    // over. Afterward it stays where the last step left it.
    if (!isFirst && IsStageFinished()) break;
    zoom_.Step(screen->transform(), isClick_);
    co_await EndOfFrame();
  }
}

void CustomSightScale::PanAndTurn(Vec2 p) {
  zoom_.Aim(p, scopeScreenRate);
  // The detective's zero turn faces up: a pointer straight above gives 90 - 90 = 0.
  detective->transform().SetTurn(GetAngle(detective->transform().position(), p) - 90);
}

void CustomSightScale::OnPress(const PointerEvent& event) {
  if (IsInArea(event.position)) {
    if (IsBlocked()) return;
    PanAndTurn(event.position);
  }
  // A press outside the area still looks closer, toward wherever the scope last pointed.
  zoom_.StepScale(screen->transform());
  isClick_ = true;
  PlayTouchSound();
}

void CustomSightScale::OnDrag(const PointerEvent& event) {
  if (IsInArea(event.position)) PanAndTurn(event.position);
}

// The layer now heads back to rest whatever is aimed at, but this last target is the one a later
// press outside the area pans to.
void CustomSightScale::OnRelease(const PointerEvent& event) {
  if (IsInArea(event.position)) PanAndTurn(event.position);
  isClick_ = false;
}

void CustomSightScaleGlasses::Describe(Type<CustomSightScaleGlasses>& type) {
  using Self = CustomSightScaleGlasses;
  type.Field("screen", &Self::screen).Required();
  type.Field("topLeftAnchor", &Self::topLeftAnchor).Required();
  type.Field("bottomRightAnchor", &Self::bottomRightAnchor).Required();
  type.Field("scopeScreenRateX", &Self::scopeScreenRateX);
  type.Field("scopeScreenRateY", &Self::scopeScreenRateY);
  type.Field("xOffset", &Self::xOffset);
  type.Field("yOffset", &Self::yOffset);
  type.Field("ClearAni", &Self::ClearAni).Required();
  type.TakesHits();
  type.Check(&Self::Check);
}

void CustomSightScaleGlasses::Check() const {
  CheckBeside<CanvasGroup>(*this, "a group alpha");
  // The climb starts at the parent, so naming the glass itself as screen is refused too.
  for (Ref<Object> up = screen->parent(); up; up = up->parent()) {
    if (up.get() == &object()) return;
  }
  throw Error("screen must lie inside the glass");
}

bool CustomSightScaleGlasses::IsInArea(Vec2 p) const {
  return IsBetween(p, topLeftAnchor->transform().position(),
                   bottomRightAnchor->transform().position());
}

void CustomSightScaleGlasses::OnStart() {
  magniPos_ = &transform();
  magniCanvas_ = GetComponent<CanvasGroup>();
  StartRoutine(Pan());
}

void CustomSightScaleGlasses::AimAtGlass() {
  const Vec2 glass = magniPos_->anchoredPosition;
  // The layer runs against the glass: at rate 2, x 100 and offset 20, the pan is -2 * 120 = -240.
  screenPos_ = {-scopeScreenRateX * (glass.x + xOffset), -scopeScreenRateY * (glass.y + yOffset)};
}

void CustomSightScaleGlasses::OnPress(const PointerEvent& event) {
  startPos_ = transform().position();
  // Keeps the grabbed point under the finger: a glass at 300 pressed at 280 stores 20, and a drag
  // to 400 puts it at 420.
  offSetPos_ = startPos_ - event.position;
  if (IsInArea(event.position)) {
    if (IsBlocked()) return;
    AimAtGlass();
  }
  PlayTouchSound();
}

void CustomSightScaleGlasses::Follow(const PointerEvent& event) {
  // The move comes first because AimAtGlass reads the glass's new position.
  transform().SetPosition(event.position + offSetPos_);
  if (IsInArea(event.position)) AimAtGlass();
}

void CustomSightScaleGlasses::OnDrag(const PointerEvent& event) { Follow(event); }
void CustomSightScaleGlasses::OnRelease(const PointerEvent& event) { Follow(event); }

Routine CustomSightScaleGlasses::Pan() {
  for (bool isFirst = true;; isFirst = false) {
    // Skipped on the first pass, so a group that starts at alpha 0 still pans once before the
    // routine ends.
    if (!isFirst && magniCanvas_->alpha == 0) break;
    Transform& layer = screen->transform();
    const Vec2 goal = magniPos_->anchoredPosition.y >= kRestLine ? screenPos_ : kRestView;
    layer.anchoredPosition = Approach(layer.anchoredPosition, goal, kEase);
    if (ClearAni->IsActive()) {
      // Time adds up only while ClearAni is on, so hiding it pauses the fade and doesn't undo it.
      fadetime_ += kFadeSpeed * Time::Delta();
      magniCanvas_->alpha = 1 - Clamp01(fadetime_);
    }
    co_await EndOfFrame();
  }
}

}  // namespace ww
