/*
 * Turns a progress into the factor that a move is mixed by. A curve holds either points or an
 * ease: Evaluate joins the points with straight lines, and falls back to Eased when there are
 * none. The codec reads both forms and checks the order of the points, which Evaluate relies on.
 */
#include "engine/animation/curve.h"

#include <cmath>

namespace ww {
namespace {

// Dips below 0 until t passes 1.7 / 2.7, about 0.63: at 0.5 it gives 0.25 * (1.35 - 1.7) =
// -0.0875.
float EaseInBack(float t) {
  constexpr float kPull = 1.7f;
  return t * t * ((kPull + 1) * t - kPull);
}

// A fall that takes one unit of time, then three bounces, each half as long as the one before.
float EaseOutBounce(float t) {
  // For t = 0.5 this is 2.375. The fall uses up 2, and 0.375 into a bounce of span 1 gives 1 -
  // 0.375 * 0.625, about 0.766.
  float time = t * 2.75f + 1;
  float span = 2;
  for (; time > span && span > 0.25f; span /= 2) time -= span;
  return 1 - time * (span - time);
}

}  // namespace

float Eased(Ease ease, float progress) {
  const float t = Clamp01(progress);
  const float left = 1 - t;
  // Step reaches 1 only here, and rounding cannot make the other eases miss their ends.
  if (t == 0 || t == 1) return t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Step:
      return 0;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - left * left;
    case Ease::InOut:
      return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::OutQuart:
      return 1 - left * left * left * left;
    case Ease::InBack:
      return EaseInBack(t);
    case Ease::OutBack:
      return 1 - EaseInBack(left);
    case Ease::OutBounce:
      return EaseOutBounce(t);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(1170 * kRadiansPerDegree * t);
  }
  return t;
}

float AnimationCurve::Evaluate(float progress) const {
  if (points_.empty()) return Eased(ease_, progress);
  // Of two points at the same progress the later one counts, which makes a jump. The divisor below
  // is then above 0.
  const auto next = std::ranges::find_if(points_, [&](Vec2 point) { return point.x > progress; });
  if (next == points_.begin()) return next->y;
  const Vec2 last = next[-1];
  if (next == points_.end()) return last.y;
  return Lerp(last.y, next->y, (progress - last.x) / (next->x - last.x));
}

AnimationCurve Codec<AnimationCurve>::Read(const Data& data, Object& owner) {
  if (!data.IsList()) return ww::Read<Ease>(data, owner);
  std::vector<Vec2> points;
  for (const Data& item : data.AsList()) {
    if (!item.IsList()) item.Fail("a curve's point is [progress, value]");
    const Vec2 point = ReadVec2(item);
    if (!points.empty() && point.x < points.back().x) item.Fail("a curve's points go in order");
    points.push_back(point);
  }
  return AnimationCurve(std::move(points));
}

}  // namespace ww
