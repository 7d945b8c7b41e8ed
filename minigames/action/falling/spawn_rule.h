// The rule that falling things of every kind come by: a random wait between two bounds, a random
// place and a random speed, and no spawn while the stage is paused.
#pragma once

namespace ww {

// A minimum of 0 is 1, and the maximum is at least the minimum.
void MendSpawnRange(float& min, float& max);

// After a wait: true when a thing is to come now, and then the wait is counted into `playTime`.
// A paused stage lets the wait pass without either.
bool SpawnAfterWait(float wait, float& playTime);

}  // namespace ww
