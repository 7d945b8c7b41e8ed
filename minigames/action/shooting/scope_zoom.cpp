/*
 * Turns a pointer position into a pan target and eases a layer's pan and scale toward it one step
 * per call. Begin must come before Aim, which divides by the distances Begin stores.
 */
#include "minigames/action/shooting/scope_zoom.h"

#include "kit/polling.h"

namespace ww {
namespace {

constexpr float kEase = 0.25f;  // Of the way to the goal, each frame.
// Half the screen that the pan is measured against.
constexpr Vec2 kHalfScreen{720, 1280};

}  // namespace

void ScopeZoom::Begin(Vec2 centre, Vec2 topLeft, float zoomRate) {
  startPos = centre;
  base_w = centre.x - topLeft.x;
  base_h = centre.y - topLeft.y;
  zoomScale = Vec2(zoomRate);
}

void ScopeZoom::Aim(Vec2 pointer, float scopeScreenRate) {
  // With the centre at x 720, the corner at x 0 and a rate of 1, a pointer at 1080 gives -720 *
  // 360 / 720 = -360.
  screenPos = {scopeScreenRate * -kHalfScreen.x * (pointer.x - startPos.x) / base_w,
               scopeScreenRate * kHalfScreen.y * (pointer.y - startPos.y) / base_h};
}

void ScopeZoom::Step(Transform& layer, bool isZoomed) const {
  layer.anchoredPosition = Approach(layer.anchoredPosition, isZoomed ? screenPos : Vec2(0), kEase);
  layer.scale = Approach(layer.scale, isZoomed ? zoomScale : Vec2(1), kEase);
}

void ScopeZoom::StepScale(Transform& layer) const {
  layer.scale = Approach(layer.scale, zoomScale, kEase);
}

bool IsBetween(Vec2 point, Vec2 topLeft, Vec2 bottomRight) {
  return topLeft.x < point.x && point.x < bottomRight.x && bottomRight.y < point.y &&
         point.y < topLeft.y;
}

}  // namespace ww
