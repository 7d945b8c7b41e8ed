#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/codec.h"

namespace ww {

// A sound among the resources, or none. It holds no samples, and is cheap to copy.
struct AudioClip {
  std::string name;
  std::filesystem::path file;
  float length = 0;  // Seconds.

  // Load("Sounds/SFX/Meow"). Gives none if there is no such sound, and throws if it is damaged.
  static AudioClip Load(std::string_view path);

  explicit operator bool() const { return !file.empty(); }
};

// A template names a clip by its resource path.
template <>
struct Codec<AudioClip> {
  static AudioClip Read(const Data& data, Object& owner);
};

}  // namespace ww
