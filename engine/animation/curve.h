#pragma once

#include <array>
#include <vector>

#include "engine/core/codec.h"

namespace ww {

// In, Out and InOut are quadratic.
enum class Ease { Linear, Step, In, Out, InOut, OutQuart, InBack, OutBack, OutBounce, OutElastic };

constexpr auto EnumNames(Ease) {
  return std::array{"linear",    "step",    "in",       "out",        "in-out",
                    "out-quart", "in-back", "out-back", "out-bounce", "out-elastic"};
}

// Exactly 0 up to a progress of 0, and exactly 1 from 1 on. In between it may overshoot.
float Eased(Ease ease, float progress);

// Maps a progress to a factor. A template writes the name of an ease, or [progress, value] points
// that straight lines join.
class AnimationCurve {
 public:
  AnimationCurve(Ease ease = Ease::Linear) : ease_(ease) {}
  // In order of progress.
  explicit AnimationCurve(std::vector<Vec2> points) : points_(std::move(points)) {}

  // Level before the first point and after the last.
  float Evaluate(float progress) const;

 private:
  Ease ease_ = Ease::Linear;
  std::vector<Vec2> points_;
};

template <>
struct Codec<AnimationCurve> {
  static AnimationCurve Read(const Data& data, Object& owner);
};

}  // namespace ww
