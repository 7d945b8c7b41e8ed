/*
 * Moves values towards a target, wraps angles, and inverts and bounds plane maps.
 */
#include "engine/core/math.h"

#include <cmath>

namespace ww {

float MoveTowards(float from, float to, float maxStep) {
  // A target within reach is returned itself, so repeated steps end exactly on it.
  if (std::abs(to - from) <= maxStep) return to;
  return from + (to > from ? maxStep : -maxStep);
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
  const float distance = glm::distance(from, to);
  if (distance <= maxStep || distance == 0) return to;
  return from + (to - from) / distance * maxStep;
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360;
  // A tiny negative such as -0.000001 rounds up to 360 in the sum above, hence the test. Adding
  // 0.0f turns -0 into 0.
  return wrapped == 360 ? 0 : wrapped + 0.0f;
}

Affine Affine::Inverse() const {
  const float area = determinant();
  if (area == 0) return {Vec2(0), Vec2(0), Vec2(0)};
  Affine inverse{Vec2(y.y, -x.y) / area, Vec2(-y.x, x.x) / area, Vec2(0)};
  // Chosen so that the inverse sends `origin` back to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = *this * rect.centre();
  const Vec2 half = glm::abs(rect.size()) * 0.5f;
  const Vec2 reach = glm::abs(x) * half.x + glm::abs(y) * half.y;
  return {centre - reach, centre + reach};
}

}  // namespace ww
