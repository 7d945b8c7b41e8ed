/*
 * Plays whole drag gestures on the inventory strip and checks which cells are left, what a drop
 * target hears and how far the panel stretches. Drop moves an item with simulated presses, a
 * KeyLog on the target records the keys that arrive, and Strip reads back the item IDs in order. A
 * test's drops build on one another: an item used up or combined is gone for the next drop, so
 * their order matters.
 */
#include "stage/inventory.h"

#include "engine/ui/image.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes every key.
class KeyLog final : public Component, public KeyedAction {
 public:
  std::vector<std::string> keys;

  bool SetAction(const std::string& key) override {
    keys.push_back(key);
    return true;
  }
};
WW_COMPONENT(KeyLog);

constexpr Vec2 kSpot{720, 1600};

// The strip holds Worm, Rod and Boot.
class InventoryTest : public StageFixture {
 protected:
  InventoryTest() {
    Enter(kItemGame);
    Step(3);
  }

  // A drop target at kSpot.
  Ref<KeyLog> AddTarget(const std::string& components, const std::string& children = "") {
    const std::string yaml = "{name: Target, at: [720, 1600], size: 400, box: white, components: [";
    return Spawn(yaml + components + "], children: [" + children + "]}", game().gameContent)
        ->AddComponent<KeyLog>();
  }

  static Ref<Object> Cell(const std::string& id) { return Find(id + "Cell"); }
  static InventoryAction& Item(const std::string& id) {
    return *Cell(id)->GetComponent<InvenListItem>()->GetData();
  }

  static std::vector<std::string> Strip() {
    std::vector<std::string> ids;
    for (const auto& cell : game().object().GetComponentsInChildren<InvenListItem>()) {
      ids.push_back(cell->GetID());
    }
    return ids;
  }

  void Drop(const std::string& id, Vec2 at) {
    const Vec2 from = CentreOf(Cell(id));
    Press(from);
    // The first move goes straight up, because a drag that starts sideways takes no item out of
    // the strip.
    MoveTo(from + Vec2(0, 400));
    MoveTo(at);
    Release();
  }
};

TEST_F(InventoryTest, OnlyAnUpwardDragTakesAnItemOutAndAMissKeepsIt) {
  Drag(Cell("Worm"), CentreOf(Cell("Rod")) + Vec2(0, 60));
  EXPECT_EQ(game().GetLastInvenItemPos(), Vec2(0));
  RunFor(1);
  Drop("Worm", kSpot);
  EXPECT_EQ(game().GetLastInvenItemPos(), kSpot);
  EXPECT_THAT(Strip(), ElementsAre("Worm", "Rod", "Boot"));
}

TEST_F(InventoryTest, AOnceOnlyTargetUsesOneItemButHearsOfTheNext) {
  const Ref<KeyLog> target = AddTarget(
      "InventoryItemTarget: {isOnceUsedInvenItem: true, needObjects: [Lid]},"
      "InventoryToColorSetter: {keyID: Rod, colorTargets: [self]}",
      "{name: Lid}");
  const Color green = Item("Rod").invenColor = Color::Rgb(0x00FF00);
  Drop("Rod", kSpot);
  // While Lid is active the target refuses the drop, and Rod stays in the strip for the second
  // try.
  EXPECT_THAT(target->keys, IsEmpty());

  Find("Lid")->SetActive(false);
  Drop("Rod", kSpot);
  Drop("Boot", kSpot);
  EXPECT_THAT(target->keys, ElementsAre("Rod", "Boot"));
  // Rod used up the target's single use, so Boot's key arrived but Boot itself was not taken.
  EXPECT_THAT(Strip(), ElementsAre("Worm", "Boot"));
  EXPECT_EQ(target->GetComponent<Image>()->color, green);
}

TEST_F(InventoryTest, AHitConditionNeedsTheRightPlaceAndSendsItsKeyFirst) {
  const Ref<KeyLog> target = AddTarget(
      "InventoryItemTarget,"
      "InventoryHitTargetAction: {hitObjects: [Top], blockObjects: [Left], targetKey: hit}",
      "{name: Top, area: true, at: [0, 100], size: [400, 200]},"
      "{name: Left, area: true, at: [-100, 0], size: [200, 400]}");
  // The target reaches 200 each way from kSpot; Top is its upper half and Left its left half. The
  // first drop, at (100, -100), misses Top; the second, at (-100, 100), is in Top but also in the
  // blocking Left; (100, 100) is in Top alone.
  Drop("Boot", kSpot + Vec2(100, -100));
  Drop("Boot", kSpot + Vec2(-100, 100));
  EXPECT_THAT(target->keys, IsEmpty());
  Drop("Boot", kSpot + Vec2(100, 100));
  EXPECT_THAT(target->keys, ElementsAre("hit", "Boot"));
}

TEST_F(InventoryTest, AnItemCombinesOnlyWithAnotherCell) {
  // Boot gets a recipe with itself, so the drop on its own cell fails for being the same cell and
  // not for want of a recipe.
  Item("Boot").SetCombineData({{"Boot", "Pair"}, {"Worm", "Home"}});
  Item("Boot").isUnlimitCombine = true;
  Drop("Boot", kSpot);
  Drop("Boot", CentreOf(Cell("Boot")));
  Drop("Boot", CentreOf(Cell("Rod")));
  EXPECT_THAT(Strip(), ElementsAre("Worm", "Rod", "Boot"));

  Drop("Boot", CentreOf(Cell("Worm")));
  EXPECT_THAT(Strip(), ElementsAre("Home", "Rod", "Boot"));
  Drop("Home", CentreOf(Cell("Rod")));
  EXPECT_THAT(Strip(), ElementsAre("Baited", "Boot"));
  EXPECT_EQ(Cell("Baited")->Child(0)->GetComponent<Image>()->sprite.name(), "Baited");
}

TEST_F(InventoryTest, TheHandleStretchesThePanelWithinItsLimitsAndTellsOfEachPushPast) {
  const Ref<Object> panel = Find("InventoryPanel");
  const Ref<Object> handle =
      Spawn("{anchor: top, size: 100, components: [InventoryExpand]}", panel);
  handle->GetComponent<InventoryExpand>()->Init(600, &game().object(), "ClickedMission");
  Step();
  const Vec2 from = CentreOf(handle), cell = CentreOf(Cell("Rod"));
  Press(from);
  MoveTo(from - Vec2(0, 100));
  // The panel rests at 414: 100 down gives 314, 100 up gives 514, and 300 up would give 714 but
  // stops at the 600 passed to Init.
  EXPECT_EQ(panel->transform().size().y, 314);
  MoveTo(from + Vec2(0, 100));
  EXPECT_EQ(panel->transform().size().y, 514);
  EXPECT_EQ(popups()->childCount(), 0);
  MoveTo(from + Vec2(0, 300));
  MoveTo(from + Vec2(0, 310));
  EXPECT_EQ(panel->transform().size().y, 600);
  EXPECT_EQ(popups()->childCount(), 2);
  EXPECT_EQ(CentreOf(Cell("Rod")), cell);
}

}  // namespace
}  // namespace ww
