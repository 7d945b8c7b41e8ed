/*
 * Plays one clip through the device's speaker but reckons its progress from the step clock, never
 * from the speaker. Play notes when the clip was at 0, and IsPlaying and time work everything out
 * from that moment. A new clip or a switch-off goes through Stop, which also clears the cue.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.h"
#include "platform/device.h"

namespace ww {

WW_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Field("clip", &AudioSource::clip_);
  type.Field("volume", &AudioSource::volume_);
  type.Field("loop", &AudioSource::loop_);
  type.Message("Play", &AudioSource::Play);
  type.Message("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(AudioClip clip) {
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (speaker_) speaker_->Adjust(voice_, volume_, loop_);
}

void AudioSource::SetLoop(bool loop) {
  if (IsPlaying()) {
    // Only the present pass counts towards the end.
    beganAt_ = Time::Real() - time();
    speaker_->Adjust(voice_, volume_, loop);
  } else {
    speaker_ = nullptr;
  }
  // Set last, because IsPlaying and time above must still judge by the old value. A 4 s clip
  // looped for 10 s is at 2, so with looping off it ends 2 s later.
  loop_ = loop;
}

void AudioSource::Play() {
  // Read before Stop, which sets the cue to 0.
  const float from = cue_;
  Stop();
  if (!clip_) return;
  speaker_ = &CurrentDevice().speaker();
  voice_ = speaker_->Play({clip_.file, volume_, loop_, from});
  beganAt_ = Time::Real() - from;
}

void AudioSource::Stop() {
  // The speaker runs a little behind, so a sound that is over by the steps may finish its tail.
  if (IsPlaying()) speaker_->Stop(voice_);
  speaker_ = nullptr;
  cue_ = 0;
}

bool AudioSource::IsPlaying() const {
  return speaker_ && (loop_ || !HasReached(Time::Real(), beganAt_ + clip_.length));
}

float AudioSource::time() const {
  return IsPlaying() ? static_cast<float>(std::fmod(Time::Real() - beganAt_, clip_.length)) : cue_;
}

void AudioSource::SetTime(float seconds) {
  cue_ = std::clamp(seconds, 0.0f, clip_.length);
  if (IsPlaying()) Play();
}

}  // namespace ww
