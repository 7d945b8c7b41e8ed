/*
 * Spawns objects from YAML text and checks where they end up in the world and how large their
 * picture is.
 */
#include "engine/ui/image.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using Spawning = EngineFixture;

TEST_F(Spawning, PlacesObjectsAsWrittenAndCutsTheirProps) {
  const Ref<Object> panel = Spawn("{name: Panel, at: [500, 500], size: [200, 100]}");
  const Ref<Object> inner = Spawn("{stretch: [10, 20, 30, 40], pivot: top-left}", panel);
  const Ref<Object> prop = Spawn("{image: Props/butter, at: [5, 0]}", panel);

  EXPECT_EQ(panel->name(), "Panel");
  // The panel spans 400 to 600 by 450 to 550; insets of 10, 20, 30 and 40 from left, bottom, right
  // and top leave this box.
  EXPECT_EQ(inner->transform().WorldBounds().min, Vec2(410, 470));
  EXPECT_EQ(inner->transform().WorldBounds().max, Vec2(570, 510));
  EXPECT_EQ(prop->transform().position(), Vec2(505, 500));
  EXPECT_EQ(prop->GetComponent<Image>()->sprite.size(), Vec2(200));
}

}  // namespace
}  // namespace ww
