/*
 * Raises zero or crossed spawn bounds in place, and counts unpaused waits into the caller's total.
 */
#include "minigames/action/falling/spawn_rule.h"

#include "kit/polling.h"

namespace ww {

void MendSpawnRange(float& min, float& max) {
  if (min == 0) min = 1;
  // Needs the mended minimum: bounds of 0 and 0.5 end as 1 and 1.
  if (min > max) max = min;
}

bool SpawnAfterWait(float wait, float& playTime) {
  if (IsStagePaused()) return false;
  playTime += wait;
  return true;
}

}  // namespace ww
