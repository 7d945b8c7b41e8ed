/*
 * Tests how a furnishing is shown, bought and placed in the broadcast room. The fixture's
 * constructor names the channel, enters the scene and opens the interior page, so each test starts
 * with the list on screen. Show switches the list to one of ten groups, Items reads the list as it
 * stands, and InRoom reads what hangs at the group's anchor in the room. Buying changes the coins
 * and the item's Owned, while picking changes the saved BroadcastInfo and the room, and the tests
 * check these two apart.
 */
#include <gmock/gmock.h>

#include "base/utility.h"
#include "broadcast/popups/interior_item.h"
#include "data/db_manager.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class Interiors : public BroadcastFixture {
 protected:
  Interiors() {
    NameChannel("meow");
    Enter();
    scene().ClickedBtnInterior();
    RunFor(1);
  }

  static std::vector<Ref<BroadcastItemSetter_Interior>> Items() {
    return scene().interiorRoot->GetComponentsInChildren<BroadcastItemSetter_Interior>();
  }
  // Returns the name of the first child that is staying. A replaced furnishing can still hang at
  // the anchor while it awaits destruction, so such children are passed over. An empty anchor
  // gives "".
  static std::string InRoom(int group) {
    const Object& anchor = *scene().prefabPoints[group];
    for (const Ref<Object>& child : anchor.Children()) {
      if (!child->IsAwaitingDestruction()) return child->name();
    }
    return "";
  }
  void Show(int group) {
    scene().selectedInteriorTab = group;
    scene().SetInteriorTabUI(group, box().GetBroadcastInfo());
    Step(2);
  }
};

TEST_F(Interiors, EachGroupOwnsItsFirstFurnishingAndSellsTheRest) {
  for (int group = 0; group < 10; ++group) {
    SCOPED_TRACE(group);
    Show(group);
    const auto items = Items();
    const auto defs = DBManager::Instance().GetBroadcastInteriorList(group);
    ASSERT_EQ(items.size(), defs.size());
    EXPECT_EQ(items[0]->data.Owned, 1);
    EXPECT_FALSE(items[0]->btnOpen->IsActive());
    for (size_t i = 1; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->data.Owned, 0);
      EXPECT_TRUE(items[i]->imgLock->IsActive());
    }
    EXPECT_EQ(InRoom(group), fmt::format("{}_0", group));
  }
  // The loop ended on group 9, so these icons are read as that last tab left them.
  EXPECT_TRUE(scene().iconKeyboardOn->IsActive());
  EXPECT_FALSE(scene().iconBedOn->IsActive());
}

TEST_F(Interiors, BuyingSpendsItsCostAndPickingFurnishesTheRoom) {
  Show(3);
  auto desk = Items().at(1);
  const std::string cost = desk->data.Cost;
  desk->ClickedBtnItem();  // Not owned: it cannot be picked.
  EXPECT_EQ(box().GetBroadcastInfo().Desk, 0);
  desk->ClickedBtnOpen();  // Too few coins.
  EXPECT_EQ(desk->data.Owned, 0);

  box().AddCoins(cost);
  // The balance is exactly one cost, so two clicks that end at "0" with Owned at 1 show a single
  // payment.
  desk->ClickedBtnOpen();
  desk->ClickedBtnOpen();
  EXPECT_EQ(box().GetCoins(), "0");
  EXPECT_EQ(desk->data.Owned, 1);
  EXPECT_EQ(box().GetBroadcastInfo().Desk, 0);  // Bought, not placed.
  desk->ClickedBtnItem();
  Step(2);
  EXPECT_EQ(box().GetBroadcastInfo().Desk, 1);
  EXPECT_EQ(InRoom(3), "3_1");

  // The torch that stands on the desk follows it to the new desk's place for it.
  BroadcastInfo info = box().GetBroadcastInfo();
  info.Light = 4;
  box().SetBroadcastInfo(info);
  scene().SetBgInteriorImage(7, 4);
  Step(2);
  const Object& lamp = *scene().prefabPoints[7]->Child(0);
  // Choices count from 0 and the spots on the desk from 1, so Light 4 belongs at Light_5_Pos.
  const Ref<Object> spot = Utility::FindGameObject(*scene().prefabPoints[3], "Light_5_Pos");
  EXPECT_LT(glm::distance(lamp.transform().position(), spot->transform().position()), 0.5f);
  // A higher sibling index is drawn later, which puts the torch in front of group 6.
  EXPECT_GT(scene().prefabPoints[7]->siblingIndex(), scene().prefabPoints[6]->siblingIndex());
  // A standing lamp goes behind the desk.
  scene().SetBgInteriorImage(7, 2);
  EXPECT_LT(scene().prefabPoints[7]->siblingIndex(), scene().prefabPoints[3]->siblingIndex());
}

TEST_F(Interiors, TheChairBringsItsFrontPart) {
  scene().SetBgInteriorImage(4, 1);
  Step();
  EXPECT_EQ(InRoom(4), "4_1");
  // The new part is added last, so back() finds it even if the former part has not yet left after
  // a single step.
  EXPECT_EQ(scene().chairArmPoint->Children().back()->name(), "Sub4_1");
}

}  // namespace
}  // namespace ww
