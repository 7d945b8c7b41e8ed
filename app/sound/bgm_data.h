#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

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

// Hands its scene's tracks to the music rotation, once the player's volume is known.
class SoundHelper final : public Component {
 public:
  std::vector<BgmData> bgms;

  static void Describe(Type<SoundHelper>& type) { type.Field("bgms", &SoundHelper::bgms); }

  void OnStart() override;

 private:
  Routine HandOver();
};

}  // namespace ww
