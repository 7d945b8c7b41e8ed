#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <span>

#include "platform/sound/speaker.h"

namespace ww {

// Adds any number of sounds together. Each is decoded as it plays, so a tune costs little memory
// and two can cross-fade. Mix may be called from another thread.
class Mixer : public Speaker {
 public:
  static constexpr int kSampleRate = 44100;

  Mixer();
  ~Mixer() override;

  Voice Play(const SoundPlayback& playback) override;
  void Adjust(Voice voice, float volume, bool isLooping) override;
  void Stop(Voice voice) override;

  // Fills `samples` with left and right in turn.
  void Mix(std::span<float> samples);

 private:
  struct Stream;

  std::mutex mutex_;
  std::map<Voice, std::unique_ptr<Stream>> streams_;
  Voice lastVoice_ = 0;
};

}  // namespace ww
