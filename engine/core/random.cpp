#include "engine/core/random.h"

#include <random>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "platform/device.h"

namespace ww::Random {
namespace {

// The standard's distributions differ between libraries, so only its generator is used.
struct Generator {
  std::mt19937_64 next{CurrentDevice().RandomSeed()};
};

}  // namespace

int Int(int bottom, int top) {
  const std::int64_t span = std::int64_t{top} - bottom;
  if (span == 0) return bottom;
  const auto step = static_cast<std::int64_t>(Service<Generator>().next() % std::abs(span));
  return static_cast<int>(span > 0 ? bottom + step : bottom - step);
}

float Float(float a, float b) {
  constexpr int kSteps = 1 << 24;
  return Lerp(a, b, static_cast<float>(Int(0, kSteps + 1)) / kSteps);
}

}  // namespace ww::Random
