#pragma once

#include <filesystem>

namespace ww {

struct SoundPlayback {
  std::filesystem::path file;  // Ogg Vorbis.
  float volume = 1;
  bool isLooping = false;
  float startSeconds = 0;
};

// Sound out. It only makes noise: whether a sound counts as playing is kept by its caller.
class Speaker {
 public:
  // Names a sound. 0 names none, and one that has ended is ignored.
  using Voice = int;

  virtual ~Speaker() = default;

  virtual Voice Play(const SoundPlayback& playback) = 0;
  virtual void Adjust(Voice voice, float volume, bool isLooping) = 0;
  virtual void Stop(Voice voice) = 0;
};

}  // namespace ww
