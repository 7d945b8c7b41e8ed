/*
 * Plays each sound on an object of its own beneath the manager and keeps track of it by type and
 * code. PlaySound loads the clip and starts a routine, which waits out the delay, makes the object
 * from a template and deals with what was already playing: new music fades the old out, and an
 * effect replaces the one under its code. A sound destroys its object once it has ended or faded
 * out, and takes itself out of the map on the way.
 */
#include "app/sound/sound_manager.h"

#include "base/global.h"
#include "engine/animation/animator.h"

namespace ww {

WW_COMPONENT(SoundResource);
WW_COMPONENT(SoundManager);

void SoundResource::Describe(Type<SoundResource>& type) {
  type.Field("crossFadeDuration", &SoundResource::crossFadeDuration);
  type.Field("isLoopSound", &SoundResource::isLoopSound);
}

void SoundResource::PlaySound(SoundType type, std::string code, AudioClip clip, float volume) {
  if (Global.isDebugSound) Log("Sound Play : {}", code);
  soundType = type;
  soundCode = std::move(code);
  audioSource()->SetClip(std::move(clip));
  audioSource()->SetLoop(isLoopSound);
  SetVolume(volume);
  audioSource()->Play();
}

// The stored volume is the full level that a fade scales, so a change made during a fade holds for
// its remaining frames too.
void SoundResource::SetVolume(float volume) {
  this->volume = volume;
  audioSource()->SetVolume(volume);
}

void SoundResource::FadeIn() { fade_ = StartRoutine(Fade(0, 1)); }

void SoundResource::FadeOut() {
  fade_.Stop();
  fade_ = StartRoutine(Fade(1, 0));
}

Routine SoundResource::Fade(float from, float to) {
  for (float level = from; level != to;) {
    // MoveTowards stops exactly at its goal, which lets the loop test with !=. With a
    // crossFadeDuration of 2, a frame of 0.1 seconds moves the level by 0.05.
    level = MoveTowards(level, to, Time::Delta() / crossFadeDuration);
    audioSource()->SetVolume(level * volume);
    co_await NextFrame();
  }
  if (to == 0) object().Destroy();
}

void SoundResource::OnUpdate() {
  // A looping sound is left for a fade or a replacement to remove.
  if (!isLoopSound && !audioSource()->IsPlaying()) object().Destroy();
}

void SoundResource::OnDestroy() {
  // The manager may already be gone, and then there is no map to leave.
  if (const Ref<SoundManager> manager = SoundManager::Existing()) {
    manager->RemoveSoundResource(soundType, *this);
  }
}

void SoundManager::OnInstanceCreated() { ConnectClipSounds(); }

void SoundManager::Init() {
  if (Global.isDebugSound) Log("===========SoundManager Init Start============");
}

void SoundManager::PlaySound(SoundType soundType, std::string soundCode, std::string_view soundName,
                             float delay) {
  const char* folder = soundType == SoundType::BGM ? "BGM" : "SFX";
  if (AudioClip clip = AudioClip::Load(fmt::format("Sounds/{}/{}", folder, soundName))) {
    StartRoutine(Play(soundType, std::move(soundCode), std::move(clip), delay));
  }
}

Routine SoundManager::Play(SoundType type, std::string code, AudioClip clip, float delay) {
  if (delay > 0) co_await Seconds(delay);
  const bool isMusic = type == SoundType::BGM;
  const Ref<SoundResource> sound =
      Instantiate(isMusic ? "Sounds/BGM_Template" : "Sounds/SFX_Template", &object())
          ->GetComponent<SoundResource>();
  // The volume is read after the delay, so a setting changed during the wait counts.
  sound->PlaySound(type, code, std::move(clip), isMusic ? Global.bgmVal : Global.sfxVal);

  auto& live = sounds_[type];
  // The first music has nothing to cross with and starts at its full volume.
  if (isMusic && !live.empty()) {
    for (const auto& entry : live) entry.second->FadeOut();
    sound->FadeIn();
  } else if (const auto old = live.find(code); old != live.end()) {
    old->second->audioSource()->Stop();
    old->second->object().Destroy();
  }
  live[code] = sound;
}

// Music that is fading out has left the map, and must fall silent too.
void SoundManager::SetVolume(SoundType soundType, float volume) {
  for (const Ref<SoundResource>& sound : object().GetComponentsInChildren<SoundResource>()) {
    if (sound->soundType == soundType) sound->SetVolume(volume);
  }
}

void SoundManager::RemoveSoundResource(SoundType soundType, const SoundResource& soundResource) {
  // Compares the object and not the code: after a replacement the code already leads to the new
  // sound, which must stay when the old one is destroyed.
  std::erase_if(sounds_[soundType],
                [&](const auto& entry) { return entry.second == &soundResource; });
}

void PlaySfx(std::string_view name) {
  // The clip's name is also the code, so an effect played again cuts off its earlier self.
  const std::string_view clip = SoundCode::ClipName(name);
  SoundManager::Instance().PlaySound(SoundType::SFX, std::string(clip), clip);
}

void ConnectClipSounds() {
  Service<ClipSounds>() = {PlaySfx};
  Service<EffectNames>() = {SoundCode::ClipName};
}

}  // namespace ww
