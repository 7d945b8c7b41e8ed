/*
 * Plays a half-second tone through a scripted device and reads back the sounds its speaker
 * recorded. The fixture copies the tone into the scratch folder, starts the engine on the device
 * and gives one object a source. The tests then step time and compare the source's state with that
 * record.
 */
#include <fstream>

#include "engine/audio/audio_source.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/tone.h"

namespace ww {
namespace {

class AudioTest : public EngineFixture {
 protected:
  AudioTest() {
    std::filesystem::copy_file(ToneFile(), scratch / "1. tone.ogg");
    engine.emplace(player);
    object = Object::Create("Sound");
    source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("1. tone"));
  }
  // The engine has to go first: player is destroyed before the base class's members, and the
  // engine was built on it.
  ~AudioTest() override { engine.reset(); }

  ScriptedDevice player{{.resources = {scratch}}};
  std::vector<ScriptedSpeaker::Sound>& sounds = player.speaker().sounds;
  Ref<Object> object;
  Ref<AudioSource> source;
};

TEST_F(AudioTest, AClipKnowsItsLengthAndAMissingOneIsNone) {
  EXPECT_EQ(source->clip().length, 0.5f);
  EXPECT_EQ(source->clip().name, "1. tone");

  source->SetClip(AudioClip::Load("2. tone"));
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  std::ofstream(scratch / "damaged.ogg") << "OggS";
  EXPECT_THROW(AudioClip::Load("damaged"), Error);
}

TEST_F(AudioTest, ASourcePlaysUntilItsClipEndsEvenInSilence) {
  source->SetVolume(0);
  source->Play();
  // 0.5 s is 30 steps, so the clip still plays after 29.
  Step(29);
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source->IsPlaying());
  source->SetLoop(true);
  EXPECT_FALSE(source->IsPlaying());

  source->SetTime(0.25f);
  source->Play();
  source->SetVolume(0.5f);
  // 0.25 + 1.1 = 1.35 s, which wraps twice in a 0.5 s clip and leaves 0.35. The remaining 0.15 s
  // is nine steps.
  RunFor(1.1f);
  EXPECT_NEAR(source->time(), 0.35, 1e-4);
  source->SetLoop(false);
  Step(8);
  EXPECT_TRUE(source->IsPlaying());
  Step();
  EXPECT_FALSE(source->IsPlaying());

  ASSERT_EQ(sounds.size(), 2);
  EXPECT_EQ(sounds[1].startSeconds, 0.25f);
  EXPECT_EQ(sounds[1].volume, 0.5f);
  EXPECT_FALSE(sounds[1].isLooping);
}

TEST_F(AudioTest, NoSoundOutlivesARestartASwitchOffOrItsEngine) {
  source->SetLoop(true);
  source->Play();
  source->Play();
  EXPECT_TRUE(sounds.at(0).isStopped);
  EXPECT_FALSE(sounds.at(1).isStopped);

  object->SetActive(false);
  EXPECT_TRUE(sounds[1].isStopped);

  // A third sound, for the engine to stop on its way out. The list belongs to player and so
  // outlives the engine.
  source->Play();
  engine.reset();
  EXPECT_TRUE(sounds.at(2).isStopped);
}

}  // namespace
}  // namespace ww
