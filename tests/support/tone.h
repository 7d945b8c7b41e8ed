#pragma once

#include <filesystem>

namespace ww {

// Half a second of a 440 Hz sine at an amplitude of 0.4: mono, 22,050 samples a second.
inline std::filesystem::path ToneFile() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
         "tests/support/tone.ogg";
}

}  // namespace ww
