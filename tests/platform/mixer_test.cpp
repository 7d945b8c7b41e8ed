/*
 * Mixes sound a tenth of a second at a time and checks how long voices last and how loud they are
 * together, judging by the amplitude of a test tone.
 */
#include "platform/sound/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/tone.h"

namespace ww {
namespace {

// The amplitude of a sine over the next tenth of a second.
float Hear(Mixer& mixer) {
  std::vector<float> samples(2 * Mixer::kSampleRate / 10);
  mixer.Mix(samples);
  float power = 0;
  for (float sample : samples) power += sample * sample;
  // A sine's mean square is half its squared peak, hence the 2.
  return std::sqrt(2 * power / samples.size());
}

TEST(MixerTest, ASoundLastsItsLengthAtAnySampleRate) {
  Mixer mixer;
  EXPECT_EQ(mixer.Play({"no-such-file.ogg"}), 0);
  for (const int skippedTenths : {0, 3}) {
    mixer.Play({.file = ToneFile(), .startSeconds = skippedTenths / 10.0f});
    // The tone lasts five tenths; skipping three leaves two to hear before the silence.
    for (int i = skippedTenths; i < 5; ++i) EXPECT_NEAR(Hear(mixer), 0.4, 0.03) << i;
    EXPECT_NEAR(Hear(mixer), 0, 0.03);
  }
}

TEST(MixerTest, LoopsGoOnAndEachHasItsOwnVolume) {
  Mixer mixer;
  const Speaker::Voice first = mixer.Play({ToneFile(), 1, true});
  const Speaker::Voice second = mixer.Play({ToneFile(), 1, true});
  mixer.Adjust(second, 0.5f, true);
  // 0.4 + 0.5 * 0.4 = 0.6, held for longer than the tone's own length.
  for (int i = 0; i < 12; ++i) EXPECT_NEAR(Hear(mixer), 0.6, 0.04) << i;

  mixer.Stop(first);
  // Adjusting a stopped voice must not bring it back.
  mixer.Adjust(first, 1, true);
  Hear(mixer);
  EXPECT_NEAR(Hear(mixer), 0.2, 0.02);
}

}  // namespace
}  // namespace ww
