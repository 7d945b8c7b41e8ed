/*
 * Turns touches into scale and keeps parts of the picture in step with it. PinchableScrollRect
 * works out the wanted scale in OnUpdate and approaches it in MoveContent, reporting a limit to
 * the home manager through PinchableScrollRectSurport. HomeZoomLimitSetter reads the resulting
 * scale to move its own object, and HomeBgSpriteSetter drops pictures that are outside the
 * manager's band. HomeZoomAction stands apart: it scales a single target from drag events.
 */
#include "home/zoom/pinch.h"

#include "base/utility.h"
#include "engine/input/input.h"
#include "home/home_scene_manager.h"

namespace ww {
namespace {

// Each move that the view asks for takes this share of the way to the wanted scale.
constexpr float kScaleFollowed = 0.35f, kScaleClose = 0.001f;
// A drag of the single-target scaler goes this share of the way.
constexpr float kActionFollowed = 0.025f;

// Takes the first and the last touch, so further fingers between them do not count. The list must
// not be empty.
float Distance(const std::vector<Touch>& touches) {
  return glm::distance(touches.front().position, touches.back().position);
}

}  // namespace

WW_COMPONENT(PinchableScrollRect);
WW_COMPONENT(PinchableScrollRectSurport);
WW_COMPONENT(HomeZoomLimitSetter);
WW_COMPONENT(HomeBgSpriteSetter);
WW_COMPONENT(HomeZoomAction);

float TallScreenMinZoom(float minZoom, Vec2 screenPixels) {
  const int quotient = static_cast<int>(screenPixels.y) / std::max(1, int(screenPixels.x));
  if (static_cast<float>(quotient) <= Utility::baseH / Utility::baseW) return minZoom;
  return minZoom * screenPixels.y / screenPixels.x / Utility::baseH * Utility::baseW;
}

void PinchableScrollRect::Describe(Type<PinchableScrollRect>& type) {
  type.Base<ScrollView>();
  type.Field("_minZoom", &PinchableScrollRect::_minZoom);
  type.Field("_maxZoom", &PinchableScrollRect::_maxZoom);
}

void PinchableScrollRect::OnCreate() {
  // The window keeps the shape of the design, so the test leaves the limit alone on the desktop.
  _minZoom = TallScreenMinZoom(_minZoom, Vec2(Utility::baseW, Utility::baseH));
  content->transform().scale = Vec2(_minZoom);
  // All the scales start out equal, so the first pinch sets off from what is on the screen.
  startScale_ = targetScale_ = nextScale_ = Vec2(_minZoom);
}

void PinchableScrollRect::OnUpdate() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() < 2) {
    // While no pinch is on, the present scale is taken over as the start of the next one, which
    // therefore begins without a jump.
    startScale_ = targetScale_ = content->transform().scale;
    isPinching_ = false;
    return;
  }
  const float distance = Distance(touches);
  if (!isPinching_) {
    isPinching_ = true;
    // Fingers that land on one point would divide by nothing.
    startDistance_ = std::max(distance, 1.0f);
  }
  // Measured from the start of the pinch, not from the last frame, so errors do not add up.
  // Fingers that go from 200 to 300 apart at scale 1 ask for 1.5, within the limits.
  const float scale = std::clamp(startScale_.x * distance / startDistance_, _minZoom, _maxZoom);
  targetScale_ = nextScale_ = Vec2(scale);
}

void PinchableScrollRect::MoveContent(Vec2 position) {
  // During a pinch the position asked for is dropped and the call drives the scale instead, so the
  // map does not scroll and zoom at once.
  if (!isPinching_) return ScrollView::MoveContent(position);
  Transform& moved = content->transform();
  const float before = moved.scale.x;
  // From 1 towards 2 the steps give 1.35, then about 1.58. Such steps only draw near, so a gap of
  // 0.001 or less is closed outright; the exact comparisons with the limits below rely on that.
  moved.scale = std::abs(before - nextScale_.x) > kScaleClose
                    ? moved.scale + (nextScale_ - moved.scale) * kScaleFollowed
                    : nextScale_;
  const float after = moved.scale.x;
  const Ref<PinchableScrollRectSurport> support = GetComponent<PinchableScrollRectSurport>();
  if (!support) return;
  // Asking for a change as well as the limit opens the toast on arrival, and not again while the
  // scale rests there.
  if (before > after && after == _minZoom) support->OpenZoomMinToast();
  if (before < after && after == _maxZoom) support->OpenZoomMaxToast();
}

void PinchableScrollRectSurport::Describe(Type<PinchableScrollRectSurport>& type) {
  type.Field("body", &PinchableScrollRectSurport::body).Required();
}

void PinchableScrollRectSurport::OpenZoomMinToast() { body->OpenZoomMinToast(); }

void PinchableScrollRectSurport::OpenZoomMaxToast() { body->OpenZoomMaxToast(); }

void HomeZoomLimitSetter::Describe(Type<HomeZoomLimitSetter>& type) {
  type.Field("basePos", &HomeZoomLimitSetter::basePos);
  type.Field("content", &HomeZoomLimitSetter::content);
}

void HomeZoomLimitSetter::OnUpdate() {
  if (!content) return;
  const float scale = content->transform().scale.x;
  // Work is done just when the scale has changed. basePos is the place at scale 1: 100,-40 moves
  // to 150,-60 at 1.5.
  if (scale == posScale_) return;
  posScale_ = scale;
  transform().anchoredPosition = basePos * posScale_;
}

void HomeBgSpriteSetter::Describe(Type<HomeBgSpriteSetter>& type) {
  type.Field("mySprite", &HomeBgSpriteSetter::mySprite);
}

// Without a picture of its own it keeps the one it was given, paint and all.
void HomeBgSpriteSetter::OnStart() {
  myImage_ = GetComponent<Image>();
  if (!mySprite && myImage_) mySprite = myImage_->sprite;
}

void HomeBgSpriteSetter::OnUpdate() {
  const Ref<HomeSceneManager> home = HomeManager();
  if (!home || !myImage_) return;
  // A piece is measured by its middle, wherever its pivot is.
  if (home->IsInBand(transform().WorldBounds().centre())) {
    // The image's own sprite serves as the record of whether it is shown, so the switch is made
    // once on each crossing of the band. mySprite keeps the picture for the way back.
    if (myImage_->sprite) return;
    myImage_->sprite = mySprite;
    myImage_->SetEnabled(true);
  } else if (myImage_->sprite) {
    myImage_->sprite = Sprite();
    myImage_->SetEnabled(false);
  }
}

void HomeZoomAction::Describe(Type<HomeZoomAction>& type) {
  type.TakesHits();
  type.Field("zoomTarget", &HomeZoomAction::zoomTarget).Required();
  type.Field("minZoomRate", &HomeZoomAction::minZoomRate);
  type.Field("maxZoomRate", &HomeZoomAction::maxZoomRate);
}

// The scale at the start is what both zoom rates are measured against, however often the target is
// scaled later.
void HomeZoomAction::OnStart() { awakeSize_ = zoomTarget->transform().scale; }

void HomeZoomAction::OnBeginDrag(const PointerEvent&) {
  isPicked_ = true;
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) touchPos_ = touches[0].position;
  startSize_ = zoomTarget->transform().scale;
}

void HomeZoomAction::OnDrag(const PointerEvent&) {
  if (!isPicked_) return;
  const std::vector<Touch>& touches = Input::Touches();
  if (!touches.empty()) {
    touchPos_ = touches[0].position;
    isTouchEdit_ = false;
  }
  if (touches.size() < 2) return;
  isTouchEdit_ = true;
  touchPos2_ = touches[1].position;
  const float distance = std::max(glm::distance(touchPos_, touchPos2_), 1.0f);
  // -1 means that two fingers have not yet been seen in this drag. The first distance becomes the
  // reference, and OnEndDrag clears it for the next drag.
  if (startDistance_ == -1) startDistance_ = distance;
  reSize_ = startSize_ * (startDistance_ / distance);
  // The limits are tested on x alone, but both axes are replaced, so the target keeps its
  // proportions.
  if (reSize_.x < awakeSize_.x * minZoomRate) reSize_ = awakeSize_ * minZoomRate;
  if (reSize_.x > awakeSize_.x * maxZoomRate) reSize_ = awakeSize_ * maxZoomRate;
  Transform& target = zoomTarget->transform();
  target.scale += (reSize_ - target.scale) * kActionFollowed;
}

void HomeZoomAction::OnEndDrag(const PointerEvent&) {
  isPicked_ = false;
  startDistance_ = -1;
}

}  // namespace ww
