// Games that draw their answer at every start, won under many seeds by a player who goes only by
// what the screen shows.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

constexpr std::uint64_t kSeeds = 20;

class DrawnGame : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  // How tall a part of an object stands on the screen.
  static float HeightOf(std::string_view object, std::string_view part) {
    return Find(object)->Child(part)->transform().WorldBounds().size().y;
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

// One of the show dogs blinks now and then; the toys never do. It gives its paw to a hand held out.
TEST_P(DrawnGame, TheBlinkingDogIsFoundByWatchingTheirEyes) {
  Do({"game 108"});
  std::vector<float> open;
  for (int dog = 0; dog < 5; ++dog) open.push_back(HeightOf(fmt::format("Dog{}", dog), "Eyes"));
  int blinker = -1;
  for (int frame = 0; frame < 4 * 60 && blinker < 0; ++frame) {
    player.Step();
    for (int dog = 0; dog < 5; ++dog) {
      if (HeightOf(fmt::format("Dog{}", dog), "Eyes") < open[dog] / 2) blinker = dog;
    }
  }
  ASSERT_GE(blinker, 0) << "no dog blinked";
  playtest::Perform(player, fmt::format("hold Dog{} 2", blinker));
  Do({"expect clear"});
}

// The phone sees the street by night, where a devil's eyes glow red. Who shows no glow is human.
TEST_P(DrawnGame, TheHumanIsFoundThroughTheNightCamera) {
  Do({"game 105"});
  const auto isGlowingInTheLens = [] {
    const Rect lens = Find("Screen")->transform().WorldBounds();
    for (const Ref<Image>& image : Find("NightFolk")->GetComponentsInChildren<Image>()) {
      const Rect seen = image->transform().WorldBounds();
      if (image->sprite.name() == "RedEyes" && lens.Contains(seen.centre())) return true;
    }
    return false;
  };
  std::vector<std::string> humans;
  for (const char* person : {"DayMan01", "DayMan02", "Lady"}) {
    playtest::Perform(player, fmt::format("drag Phone to {}", person));
    if (!isGlowingInTheLens()) humans.emplace_back(person);
  }
  ASSERT_EQ(humans.size(), 1);
  playtest::Perform(player, "drag Phone to 720,300");
  playtest::Perform(player, "tap " + humans[0]);
  Do({"expect clear"});
}

INSTANTIATE_TEST_SUITE_P(Seeds, DrawnGame, testing::Range<std::uint64_t>(1, kSeeds + 1));

}  // namespace
}  // namespace ww
