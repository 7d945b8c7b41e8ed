/*
 * Plays the mixer's sound and measures how loud the room is, through SDL devices that call back on
 * threads of SDL's own. The callbacks get their owner as a bare pointer, and the mute flag and the
 * level pass between the threads as atomics. A port that cannot be opened keeps an id of zero,
 * which the speaker takes as silence and the microphone as a level of zero.
 */
#include "platform/desktop/desktop_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

namespace ww {
namespace {

constexpr Uint16 kPlayFrames = 1024;
constexpr std::size_t kMeteredSamples = 256;

// A playing buffer of 1024 stereo frames comes as 8192 bytes, which makes 2048 samples.
std::span<float> AsSamples(std::uint8_t* data, int bytes) {
  return {reinterpret_cast<float*>(data), bytes / sizeof(float)};
}

bool StartAudio() {
  // On a machine without a sound card, trying ALSA would fill the terminal with its complaints.
  std::error_code error;
  if (!std::filesystem::exists("/dev/snd", error)) {
    // At the default priority, a driver chosen in the environment wins over this hint.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pulseaudio", SDL_HINT_DEFAULT);
  }
  return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

void AudioPort::Open(bool isCapture, Callback callback, void* owner) {
  // Asking again while open does nothing, so `Listen` can be called at every step.
  if (IsOpen() || !StartAudio()) return;
  const SDL_AudioSpec format{.freq = Mixer::kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Uint8(isCapture ? 1 : 2),
                             .samples = isCapture ? Uint16{kMeteredSamples} : kPlayFrames,
                             .callback = callback,
                             .userdata = owner};
  // With no changes allowed, SDL converts from or to whatever the hardware uses, so the callbacks
  // can count on floats at the mixer's rate. The device starts paused.
  id_ = SDL_OpenAudioDevice(nullptr, isCapture, &format, nullptr, 0);
  if (IsOpen()) SDL_PauseAudioDevice(id_, SDL_FALSE);
}

void AudioPort::Close() {
  // Closing waits for a callback that is still running. Both owners declare their port last, so it
  // is destroyed before the atomics that the callback uses.
  if (IsOpen()) SDL_CloseAudioDevice(std::exchange(id_, 0));
}

DesktopSpeaker::DesktopSpeaker() {
  const auto fill = [](void* owner, std::uint8_t* data, int bytes) {
    auto& speaker = *static_cast<DesktopSpeaker*>(owner);
    speaker.Mix(AsSamples(data, bytes));
    // Mixing goes on while muted, and only its result is blanked.
    if (speaker.isMuted_) std::ranges::fill(AsSamples(data, bytes), 0.0f);
  };
  port_.Open(false, fill, this);
}

Speaker::Voice DesktopSpeaker::Play(const SoundPlayback& playback) {
  return port_.IsOpen() ? Mixer::Play(playback) : 0;
}

bool DesktopMicrophone::Listen(bool isWanted) {
  const auto measure = [](void* owner, std::uint8_t* data, int bytes) {
    const std::span<float> samples = AsSamples(data, bytes);
    float sum = 0;
    for (float sample : samples) sum += std::abs(sample);
    // The mean distance from zero: samples of 0.5 and -0.5 give 0.5, not 0. The lower bound of 1
    // keeps an empty buffer from dividing by zero.
    static_cast<DesktopMicrophone*>(owner)->level_ = sum / std::max<std::size_t>(samples.size(), 1);
  };
  if (isWanted) {
    port_.Open(true, measure, this);
  } else {
    port_.Close();
  }
  return port_.IsOpen();
}

}  // namespace ww
