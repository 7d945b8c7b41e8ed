/*
 * Holds the one shared state; a reset assigns a fresh GlobalState, so everything outside the given
 * flags returns to its default.
 */
#include "base/global.h"

namespace ww {

GlobalState Global;

BuildFlags BuildFlags::Full() {
  return {.isOnlyUseRareCatBox = false,
          .isUseCoin = true,
          .isUseBroadcast = true,
          .isUseExterior = true,
          .isNewHome = true,
          .isDev = true,
          .isSelectableStage = true};
}

void ResetGlobal(const BuildFlags& flags) { Global = GlobalState{flags}; }

const char* ApplicationVersion() { return WW_VERSION; }

}  // namespace ww
