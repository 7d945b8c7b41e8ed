#pragma once

#include <filesystem>
#include <functional>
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

// The effects that clips, buttons and sound fields name by a short name: a file in Sounds/SFX/, or
// a name that the application plays under another's file (its sound codes).
struct EffectNames {
  std::function<std::string_view(std::string_view name)> fileOf;
};

// The one check of an effect's name: throws unless Sounds/SFX/ holds it.
void CheckEffect(std::string_view name);

// A template names a clip by its resource path.
template <>
struct Codec<AudioClip> {
  static AudioClip Read(const Data& data, Object& owner);
};

}  // namespace ww
