/*
 * Spawns ten sets of backdrop choices at three times of day and in two kinds of weather, 60 in
 * all, and checks that each fills the screen exactly.
 */
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using BackdropTest = EngineFixture;

// The build checks a template only with its defaults.
TEST_F(BackdropTest, EveryVariationBuildsAndPlays) {
  const std::pair<const char*, const char*> variations[] = {
      {"Street", "front: fence, bin: true"},
      {"Street", "front: shops"},
      {"Park", "tree: true, pond: true"},
      {"Meadow", "tree: true"},
      {"Forest", "stump: true"},
      {"Shore", "parasol: true"},
      {"Room", "wall: blue, door: true"},
      {"Bedroom", "wall: mint"},
      {"Kitchen", "wall: peach"},
      {"Hall", "wall: lilac, kind: office, plants: true"}};
  for (const auto& [name, choices] : variations) {
    for (const char* time : {"day", "dusk", "night"}) {
      for (const char* weather : {"clear", "rain"}) {
        // Doubled braces print as single ones, giving for example {use: Backdrops/Meadow, with:
        // {time: day, weather: rain, tree: true}}.
        const std::string yaml =
            fmt::format("{{use: Backdrops/{}, with: {{time: {}, weather: {}, {}}}}}", name, time,
                        weather, choices);
        SCOPED_TRACE(yaml);
        const Ref<Object> backdrop = Spawn(yaml);
        Step(2);
        EXPECT_EQ(backdrop->Child("Backdrop")->transform().WorldBounds(),
                  (Rect{Vec2(0), kScreenSize}));
        // Removed before the next one is spawned, so that backdrops do not pile up in the scene.
        backdrop->Destroy();
      }
    }
  }
}

}  // namespace
}  // namespace ww
