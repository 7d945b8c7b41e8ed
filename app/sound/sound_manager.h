#pragma once

#include <map>
#include <string>

#include "app/sound/sound_code.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace ww {

enum class SoundType { BGM, SFX };

// One playing sound. It destroys its own object when it has ended or faded out.
class SoundResource final : public Component {
 public:
  float crossFadeDuration = 1;
  bool isLoopSound = false;

  SoundType soundType = SoundType::SFX;
  std::string soundCode;
  float volume = 1;

  static void Describe(Type<SoundResource>& type);

  Ref<AudioSource> audioSource() const { return GetComponent<AudioSource>(); }

  void PlaySound(SoundType type, std::string code, AudioClip clip, float volume);
  void FadeIn();
  void FadeOut();
  void SetVolume(float volume);

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  Routine Fade(float from, float to);

  RoutineHandle fade_;
};

// Plays all of the game's sound. One sound lives under each code, and music cross-fades.
class SoundManager final : public Singleton<SoundManager> {
 public:
  static constexpr const char* kObjectName = "SoundManager";

  void Init();
  // Nothing happens when there is no clip of that name.
  void PlaySound(SoundType soundType, std::string soundCode, std::string_view soundName,
                 float delay = 0);
  // Of the sounds that are playing. New ones take theirs from the settings.
  void SetVolume(SoundType soundType, float volume);
  void RemoveSoundResource(SoundType soundType, const SoundResource& soundResource);

 protected:
  void OnInstanceCreated() override;

 private:
  Routine Play(SoundType type, std::string code, AudioClip clip, float delay);

  std::map<SoundType, std::map<std::string, Ref<SoundResource>>> sounds_;
};

// Plays an effect under its own name.
void PlaySfx(std::string_view name);

// Lets animation clips name and play the effects.
void ConnectClipSounds();

}  // namespace ww
