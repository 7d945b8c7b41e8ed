// The step of a scene that grows tenser as the stage's time runs out: -1 while the clock has not
// started, then 1, 2 and 3 by thirds of the limit.
#pragma once

namespace ww {

inline int CountdownStep(float timeLeft, float maxTime) {
  if (timeLeft < maxTime / 3) return 3;
  if (timeLeft < maxTime * 2 / 3) return 2;
  if (timeLeft < maxTime) return 1;
  return -1;
}

// How often the scene looks at the clock.
inline constexpr float kCountdownGap = 0.1f;

}  // namespace ww
