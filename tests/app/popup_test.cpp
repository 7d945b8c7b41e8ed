/*
 * Plays popups and sounds inside a running engine and reads the result off live components. The
 * popup tests spawn a template, open and cancel it, and let time run so that its animations can
 * finish. The sound tests go through the shared sound manager and judge it by the volumes of the
 * sources still playing. The last test loads the named effects and listed tunes, and compares
 * their lengths with the decoder's.
 */
#include "app/popups/popup.h"

#include <cmath>
#include <set>

#include "app/sound/bgm_data.h"
#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/audio/audio_clip.h"
#include "platform/sound/ogg_file.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class PopupTest : public EngineFixture {
 protected:
  PopupTest() { ResetGlobal(); }

  // Stopped sources are left out, so the size of the list tells how many sounds of this type are
  // playing, and a muted one still counts as an entry of 0.
  static std::vector<float> Volumes(SoundType type) {
    std::vector<float> volumes;
    for (const Ref<SoundResource>& sound : FindComponents<SoundResource>()) {
      if (sound->soundType == type && sound->audioSource()->IsPlaying()) {
        volumes.push_back(sound->audioSource()->volume());
      }
    }
    return volumes;
  }
};

TEST_F(PopupTest, APopupReopenedAfterACancelStaysOpenOnItsDefaultTab) {
  const Ref<NoticePop> popup = Spawn(R"(
    use: Ui/Popup
    components: [TabUI: {tabs: [{button: One, panels: PageOne}, {button: Two, panels: PageTwo}]}]
    children:
      - {name: One, at: [-200, 0], size: 200, onClick: OnTabSwitching}
      - {name: Two, at: [200, 0], size: 200, onClick: OnTabSwitching}
      - {name: PageOne}
      - {name: PageTwo}
  )")
                                   ->GetComponent<NoticePop>();
  popup->OpenPopup();
  RunFor(0.5f);
  EXPECT_EQ(popup->popupPanel->transform().scale, Vec2(1));
  // Moving to the second tab first makes the later check meaningful: a popup that kept its tab
  // would reopen on PageTwo.
  Tap(Find("Two")->transform().position());
  EXPECT_TRUE(Find("PageTwo"));

  popup->OnCancel();
  // Touches are refused at once, while the object stays active until its closing animation is
  // over.
  EXPECT_FALSE(popup->popupGroup->takesHits);
  RunFor(0.5f);
  EXPECT_FALSE(popup->object().IsActive());
  popup->OpenPopup();
  RunFor(1);
  EXPECT_TRUE(Find("PageOne"));
  EXPECT_FALSE(Find("PageTwo"));
  EXPECT_EQ(popup->popupGroup->alpha, 1);
}

TEST_F(PopupTest, AParentIsHiddenWhileItsChildIsOpen) {
  const Ref<NoticePop> parent = Spawn("use: Ui/Popup")->GetComponent<NoticePop>();
  const Ref<NoticePop> child = Spawn("use: Ui/Popup")->GetComponent<NoticePop>();
  child->parentPopup = parent;
  child->OpenPopup();
  EXPECT_EQ(parent->popupGroup->alpha, 0);
  EXPECT_EQ(child->popupGroup->alpha, 1);
  child->ClosePopup();
  EXPECT_EQ(parent->popupGroup->alpha, 1);
}

TEST_F(PopupTest, AnEffectReplacesItsCodeAndMusicCrossFades) {
  SoundManager& sounds = SoundManager::Instance();
  // With effects muted, a single 0 in the list means one source is playing silently. The repeated
  // code has not added a second source, and the unknown clip has added none.
  Global.sfxVal = 0;
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_2);
  PlaySfx("no such clip");
  EXPECT_THAT(Volumes(SoundType::SFX), ElementsAre(0));

  sounds.PlaySound(SoundType::BGM, "BGM", "Main1");
  EXPECT_THAT(Volumes(SoundType::BGM), ElementsAre(1));
  sounds.PlaySound(SoundType::BGM, "BGM", "Main2");
  RunFor(0.25f);
  // A quarter of a second into a linear one-second fade, the old tune is at 1 - 0.25 = 0.75 and
  // the new one at 0.25.
  EXPECT_THAT(Volumes(SoundType::BGM),
              ElementsAre(FloatNear(0.75f, 0.03f), FloatNear(0.25f, 0.03f)));
  // Muting in the middle of the fade has to reach both tunes. Two zeros show that neither was
  // stopped by it.
  sounds.SetVolume(SoundType::BGM, 0);
  Step();
  EXPECT_THAT(Volumes(SoundType::BGM), ElementsAre(0, 0));
  RunFor(1);
  EXPECT_EQ(sounds.object().childCount(), 1);
}

TEST_F(PopupTest, EveryEffectThatTheCodeNamesAndEveryListedTuneIsThere) {
  std::set<std::string> effects;
// The list macro calls this once per entry. The set folds entries that share a clip, so 48 is the
// count of distinct clips, not of entries.
#define WW_COLLECT_SOUND_CODE(member, clip) effects.insert(clip);
  WW_SOUND_CODES(WW_COLLECT_SOUND_CODE)
#undef WW_COLLECT_SOUND_CODE
  EXPECT_EQ(effects.size(), 48);
  // The length read from a clip's pages is the one its decoder gives.
  const auto decodedSeconds = [](const AudioClip& clip) {
    return static_cast<float>(OggFile::Open(clip.file)->seconds());
  };
  for (const std::string& name : effects) {
    const AudioClip effect = AudioClip::Load("Sounds/SFX/" + name);
    EXPECT_GT(effect.length, 0) << name;
    EXPECT_NEAR(effect.length, decodedSeconds(effect), 1e-4) << name;
  }

  for (const auto& [list, tag] : {std::pair{"Prefabs/Public/MainMusic", "Main"},
                                  std::pair{"Prefabs/Public/HomeMusic", "Home"}}) {
    const std::vector<BgmData>& tracks = LoadTemplate(list)->GetComponent<SoundHelper>()->bgms;
    EXPECT_GE(tracks.size(), 2) << list;
    for (const BgmData& track : tracks) {
      SCOPED_TRACE(track.bgmName);
      EXPECT_EQ(track.bgmTag, tag);
      const AudioClip tune = AudioClip::Load("Sounds/BGM/" + track.bgmName);
      // ASSERT ends the test here on a failure, so a length of zero is not used as the divisor
      // below.
      ASSERT_GT(tune.length, 30);
      EXPECT_NEAR(tune.length, decodedSeconds(tune), 1e-4);
      // A tune changes at the end of one of its passes.
      const float passes = (track.bgmTime + track.bgmTimeOffset) / tune.length;
      EXPECT_GE(passes, 1);
      // The tolerance is a hundredth of a pass. For a 40 s tune, times adding up to 80 s give 2
      // and pass, while 75 s give 1.875 and fail.
      EXPECT_NEAR(passes, std::round(passes), 0.01f);
    }
  }
}

}  // namespace
}  // namespace ww
