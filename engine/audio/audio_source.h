#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "platform/sound/speaker.h"

namespace ww {

// Plays one clip. It counts as playing from the call until the clip ends, by the steps alone, so
// the game runs the same at volume 0 and with no sound device. Switching it off stops it.
class AudioSource final : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  ~AudioSource() override { Stop(); }

  const AudioClip& clip() const { return clip_; }
  // Stops what was playing.
  void SetClip(AudioClip clip);
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);

  // From the start, unless SetTime has named another place since the last stop.
  void Play();
  void Stop();
  bool IsPlaying() const;

  // Seconds into the clip.
  float time() const;
  void SetTime(float seconds);

  void OnDisable() override { Stop(); }

 private:
  AudioClip clip_;
  float volume_ = 1;
  bool loop_ = false;

  Speaker* speaker_ = nullptr;  // Set from Play to Stop.
  Speaker::Voice voice_ = 0;
  double beganAt_ = 0;  // The real time at which the clip was, or would have been, at 0.
  float cue_ = 0;
};

}  // namespace ww
