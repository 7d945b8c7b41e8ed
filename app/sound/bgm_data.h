#pragma once

#include <string>

#include "engine/core/component.h"

namespace ww {

// One track of a scene's music.
struct BgmData {
  std::string bgmTag;  // "Main" or "Home".
  std::string bgmName;
  // It plays for the sum of these, in seconds.
  float bgmTime = 0;
  float bgmTimeOffset = 0;

  static void Describe(Type<BgmData>& type);
};

}  // namespace ww
