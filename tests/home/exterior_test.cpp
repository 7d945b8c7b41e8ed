/*
 * Drives the home's shop and storage popups through taps and then checks what they list, the toast
 * shown, the coin balance and the rows in the save. The fixture opens a popup from its button and
 * reads its entries by position, so each test depends on the order in which the goods are listed.
 * Purchases are followed into the save through box(), while the placement tests start from a
 * stored copy and follow it into edit mode until Done or Delete ends it. Enter() has to run before
 * the home or its buttons are used, but save rows may be added before or after it.
 */
#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "home/decor/exterior_pops.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tests/home/home_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Exterior : public HomeFixture {
 protected:
  // The flags are a parameter so that a derived fixture can run the same helpers on a differently
  // configured build.
  explicit Exterior(const BuildFlags& flags = BuildFlags::Full()) : HomeFixture(flags) {}

  Ref<Object> Open(const Ref<Object>& button, std::string_view name) {
    Tap(button);
    RunFor(0.8f);
    // A closed popup stays behind, hidden; the new one is the last.
    Ref<Object> popup;
    // The scan doesn't stop at the first match, so the last child of that name wins.
    for (const auto& child : home->popupParent->children()) {
      if (child->name() == name) popup = &*child;
    }
    EXPECT_TRUE(popup && popup->IsActive());
    return popup;
  }

  // Entries are named by their zero-based position. The search is narrowed to "Entries" first, so
  // an object elsewhere in the popup that is also called "0" cannot be picked.
  static Ref<Object> Entry(const Object& popup, int i) {
    return Utility::FindGameObject(*Utility::FindGameObject(popup, "Entries"), std::to_string(i));
  }
  static std::string Held(const Object& popup, int i) {
    return Entry(popup, i)->GetComponent<ExteriorItemSetter>()->txtEA->text;
  }
  // The names of the entries' thumbnails, in list order.
  static std::vector<std::string> Listed(const Object& popup) {
    std::vector<std::string> names;
    for (const auto& entry : Utility::FindGameObject(popup, "Entries")->children()) {
      if (!entry->IsActive()) continue;
      const Ref<ExteriorItemSetter> setter = entry->GetComponent<ExteriorItemSetter>();
      // The first kind that is set decides the name, so an item still set on an entry meant to
      // show a wall would be listed under the item's thumbnail. "?" marks an entry with no goods
      // at all.
      names.push_back(setter->homeItem    ? setter->homeItem->Thumb
                      : setter->homeTile  ? setter->homeTile->Thumb
                      : setter->homeHouse ? setter->homeHouse->Thumb
                      : setter->homeWall  ? setter->homeWall->Thumb
                                          : "?");
    }
    return names;
  }
  // Gives the first toast found, or an empty string when there is none. A test expecting a second
  // message needs the earlier toast to be gone or to come later in the search.
  std::string Toast() const {
    const auto toasts = home->popupParent->GetComponentsInChildren<ToastPopSetter>();
    return toasts.empty() ? "" : toasts[0]->comment->text;
  }
  void TapEntry(const Object& popup, int i) {
    Tap(Entry(popup, i));
    Step();
  }
};

TEST_F(Exterior, TheShopOpensOnTheDecorationsAndEachTabKeepsItsSubButton) {
  Enter();
  const Ref<Object> shop = Open(home->homeShop, "ExteriorShopPop");
  const Ref<ExteriorShopPopSetter> setter = shop->GetComponent<ExteriorShopPopSetter>();
  EXPECT_EQ(setter->title->text, "배경상점");
  EXPECT_THAT(Listed(*shop), ElementsAre("Bench", "FlowerPot", "CatTower", "Lantern"));
  EXPECT_TRUE(setter->imgGroupFieldsOn[0]->IsActive());
  EXPECT_EQ(setter->txtGroupFields[0]->color, setter->focusColor);

  Tap(Utility::FindGameObject(*shop, "Houses"));
  Step();
  const Ref<Object> note = Utility::FindGameObject(*shop, "EmptyNote");
  EXPECT_FALSE(note->IsActive());
  Tap(Utility::FindGameObject(*setter->groupHouses, "Roof"));
  Step();
  // No roof is sold yet, and the empty list says so.
  EXPECT_TRUE(Listed(*shop).empty());
  EXPECT_TRUE(note->IsActive());
  EXPECT_EQ(note->GetComponent<Label>()->text, UiText("ShopEmpty"));
  Tap(Utility::FindGameObject(*shop, "Fields"));
  Step();
  Tap(Utility::FindGameObject(*setter->groupFields, "Wall"));
  Step();
  EXPECT_THAT(Listed(*shop), ElementsAre("Walls"));
  EXPECT_FALSE(note->IsActive());
  EXPECT_EQ(Held(*shop, 0), "보유량: 0");
  Tap(Utility::FindGameObject(*shop, "Houses"));
  Step();
  // Roof, index 1, was the last choice under Houses; the detour through Fields must leave it
  // selected.
  EXPECT_EQ(setter->selectedInHouses, 1);
  EXPECT_TRUE(setter->groupHouses->IsActive() && !setter->groupFields->IsActive());
  EXPECT_THAT(
      std::vector<Color>({setter->txtGroupHouses[0]->color, setter->txtGroupHouses[1]->color,
                          setter->txtGroupHouses[2]->color}),
      ElementsAre(setter->unfocusColor, setter->focusColor, setter->unfocusColor));
  Tap(Utility::FindGameObject(*setter->groupHouses, "House"));
  Step();
  EXPECT_THAT(Listed(*shop), ElementsAre("House"));
}

TEST_F(Exterior, BuyingPaysTheExactPriceUpToTheLimitAndATileOnlyOnce) {
  Enter();
  // Adding the negated balance brings the coins to zero whatever the save started with, so the
  // sums below are exact.
  box().AddCoins("-" + box().GetCoins());
  box().AddCoins("60");
  const Ref<Object> shop = Open(home->homeShop, "ExteriorShopPop");
  TapEntry(*shop, 1);  // The pot, at 30, of which three may be owned.
  TapEntry(*shop, 1);
  EXPECT_EQ(box().GetCoins(), "0");
  EXPECT_EQ(Held(*shop, 1), "보유량: 2");
  // Two pots used up the 60 coins. A third is still within the limit of three, so this refusal can
  // only be about the price.
  TapEntry(*shop, 1);
  EXPECT_EQ(Toast(), UiText("NeedCoin"));
  EXPECT_EQ(box().GetHomeItems_Count(2), 2);

  box().AddCoins("500");
  TapEntry(*shop, 2);  // The cat tower, one at most.
  // The first tower took 120, leaving 380. That would pay for another, so the limit is what
  // refuses this one.
  TapEntry(*shop, 2);
  EXPECT_EQ(Toast(), UiText("ItemLimitEA"));
  EXPECT_EQ(box().GetCoins(), "380");
  TapEntry(*shop, 0);  // The bench is free.
  EXPECT_EQ(box().GetCoins(), "380");
  EXPECT_EQ(box().GetHomeItems_UsableCount(1), 1);

  Tap(Utility::FindGameObject(*shop, "Field"));
  Step();
  EXPECT_EQ(Held(*shop, 0), "보유량: 0");
  TapEntry(*shop, 0);
  EXPECT_EQ(Held(*shop, 0), "보유량: 1");
  EXPECT_TRUE(box().IsExistHomeTiles("FieldBot", 1));
  EXPECT_EQ(box().GetCoins(), "330");
  // The tile cost 50, from 380 to 330; tapping it again once owned must not charge a second time.
  TapEntry(*shop, 0);
  EXPECT_EQ(box().GetCoins(), "330");
}

class ExteriorWithoutCoins : public Exterior {
 protected:
  ExteriorWithoutCoins() : Exterior(Flags()) {}
  // Static, because it is called to build the base's argument, before the fixture object itself
  // exists.
  static BuildFlags Flags() {
    BuildFlags flags = BuildFlags::Full();
    flags.isUseCoin = false;
    return flags;
  }
};

TEST_F(ExteriorWithoutCoins, OnlyFreeGoodsCanBeTaken) {
  Enter();
  const Ref<Object> shop = Open(home->homeShop, "ExteriorShopPop");
  TapEntry(*shop, 0);
  EXPECT_EQ(box().GetHomeItems_UsableCount(1), 1);
  TapEntry(*shop, 1);
  EXPECT_EQ(Toast(), UiText("NeedCoin"));
  EXPECT_EQ(box().GetHomeItems_Count(2), 0);
}

TEST_F(Exterior, AStoredPieceIsTakenOutInEditModeAndPlacedOrPutBack) {
  Enter();
  Ref<Object> pop = Open(home->exterior, "ExteriorPop");
  EXPECT_EQ(pop->GetComponent<ExteriorPopSetter>()->title->text, "배경설치");
  // Entry 3 is the lantern, with no copy stored yet: a toast appears and the popup stays open.
  TapEntry(*pop, 3);
  EXPECT_EQ(Toast(), UiText("NotExistItem"));
  EXPECT_TRUE(pop->IsActive());
  // Walls and parts of the house do nothing here.
  Tap(Utility::FindGameObject(*pop, "Wall"));
  Step();
  TapEntry(*pop, 0);
  RunFor(0.8f);
  EXPECT_TRUE(pop->IsActive());
  Tap(Utility::FindGameObject(*pop, "Close"));
  RunFor(1);

  // The row goes straight into the save, so no purchase or coins are involved.
  box().AddHomeItems(
      {.ItemID = 4, .Thumb = "Lantern", .Prefab = "Lantern", .Cost = "60", .TileW = 1, .TileH = 1});
  pop = Open(home->exterior, "ExteriorPop");
  EXPECT_EQ(Held(*pop, 3), "보유량: 1");
  TapEntry(*pop, 3);
  RunFor(1);
  EXPECT_FALSE(pop->IsActive());
  const Ref<HomeItemObj> lantern = Find("Lantern")->GetComponent<HomeItemObj>();
  EXPECT_TRUE(lantern->isEditMode && lantern->isNew && home->IsEditMode());
  // -1 stands for no grid: the piece is shown over a field cell but has not been settled on one.
  EXPECT_EQ(lantern->lastTileType, -1);
  // The middle of the screen, where the popup stands, is over the rooms, away from both grids:
  // the piece starts on the field cell nearest to it, and the view comes to it.
  EXPECT_FALSE(GetMatchedMapTile(pop->transform().position()));
  const Vec2 placed = lantern->transform().position();
  EXPECT_TRUE(home->mapList->transform().WorldBounds().Contains(placed));
  ASSERT_TRUE(GetMatchedMapTile(placed));
  EXPECT_EQ(GetMatchedMapTile(placed)->GetTileType(), 0);

  // Done before it was ever let go over the grid is refused.
  Tap(Utility::FindGameObject(*lantern->itemUI, "Done"));
  Step();
  EXPECT_EQ(Toast(), UiText("BuildCaution"));
  EXPECT_TRUE(lantern->isEditMode);

  // Let go in place, it snaps to the cell under it, and done places the stored copy.
  Press(CentreOf(&*lantern->myImage));
  // No long hold is needed here, as the piece is already in edit mode; the release is what records
  // the cell.
  Step();
  Release();
  Step();
  EXPECT_EQ(lantern->lastTileType, 0);
  Tap(Utility::FindGameObject(*lantern->itemUI, "Done"));
  Step();
  EXPECT_FALSE(lantern->isEditMode || lantern->isNew);
  // The usable count falls from 1 to 0 because the stored copy itself is now in use, and the
  // field's list holds it.
  EXPECT_EQ(box().GetHomeItems_UsableCount(4), 0);
  EXPECT_TRUE(std::ranges::any_of(box().GetHomeItems_List(0),
                                  [](const HomeItems& row) { return row.ItemID == 4; }));
}

TEST_F(Exterior, APieceTakenOutOverTheRoofStartsOverThatRoofCellOnNoGrid) {
  box().AddHomeItems(
      {.ItemID = 4, .Thumb = "Lantern", .Prefab = "Lantern", .Cost = "60", .TileW = 1, .TileH = 1});
  Enter();
  const Ref<Object> pop = Open(home->exterior, "ExteriorPop");
  // The popup stands over roof cell (12, 3), whose numbers count from the roof's origin.
  const Ref<Object> roofCell = home->MapTile(1, 12, 3).tile;
  pop->transform().SetPosition(roofCell->transform().position());
  // The callback is called directly with the last item in the game's list, which must be the
  // lantern for the lookup below to find it.
  pop->GetComponent<ExteriorPopSetter>()->CallbackClickedHomeItem(
      *DBManager::Instance().GetHomeItemList().rbegin());
  Step();
  const Ref<HomeItemObj> lantern = Find("Lantern")->GetComponent<HomeItemObj>();
  EXPECT_EQ(lantern->lastTileType, -1);
  // Even above a roof cell, a piece just taken out hangs under the field's origin, so its parent
  // doesn't tell which grid it is over.
  EXPECT_EQ(&*lantern->object().parent(), &*home->fieldZeroPoint);
  EXPECT_LT(glm::distance(lantern->transform().position(), roofCell->transform().position()), 1);

  // Deleted at once, the copy stays in storage.
  Tap(Utility::FindGameObject(*lantern->itemUI, "Delete"));
  Step();
  EXPECT_FALSE(Find("Lantern"));
  EXPECT_EQ(box().GetHomeItems_UsableCount(4), 1);
  EXPECT_FALSE(home->IsEditMode());
}

}  // namespace
}  // namespace ww
