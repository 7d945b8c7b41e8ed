#pragma once

#include <atomic>
#include <cstdint>

#include "platform/services/microphone.h"
#include "platform/sound/mixer.h"

namespace ww {

// An open SDL sound device, for playing or for recording.
class AudioPort {
 public:
  using Callback = void (*)(void* owner, std::uint8_t* samples, int bytes);

  AudioPort() = default;
  AudioPort(const AudioPort&) = delete;
  AudioPort& operator=(const AudioPort&) = delete;
  ~AudioPort() { Close(); }

  // Stays closed if the machine has no such device.
  void Open(bool isCapture, Callback callback, void* owner);
  void Close();
  bool IsOpen() const { return id_ != 0; }

 private:
  std::uint32_t id_ = 0;
};

// The mixer on the machine's speakers, or silence if there are none.
class DesktopSpeaker final : public Mixer {
 public:
  DesktopSpeaker();

  Voice Play(const SoundPlayback& playback) override;
  void SetMuted(bool isMuted) { isMuted_ = isMuted; }

 private:
  std::atomic<bool> isMuted_ = false;
  AudioPort port_;
};

class DesktopMicrophone final : public Microphone {
 public:
  using Microphone::Microphone;

  // Opens or closes the real microphone, and gives whether it is open.
  bool Listen(bool isWanted);

 private:
  float RoomLevel() const override { return port_.IsOpen() ? level_.load() : 0; }

  std::atomic<float> level_ = 0;
  AudioPort port_;
};

}  // namespace ww
