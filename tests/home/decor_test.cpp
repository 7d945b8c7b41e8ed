#include "base/utility.h"
#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "data/sql/database.h"
#include "engine/templates/templates.h"
#include "engine/ui/graphic.h"
#include "home/home_scene_manager.h"
#include "tests/home/home_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Decor : public HomeFixture {
 protected:
  // The pieces under a parent, in drawing order, by item id and anchor.
  static std::vector<std::string> Pieces(const Object& parent) {
    std::vector<std::string> names;
    for (const auto& child : parent.children()) {
      if (const Ref<HomeItemObj> item = child->GetComponent<HomeItemObj>()) {
        names.push_back(
            fmt::format("{}@{},{}", item->itemID, item->tilePoint.x, item->tilePoint.y));
      }
    }
    return names;
  }

  int Taken(int type, int itemId) {
    int count = 0;
    for (const HomeTileData* cell : home->mapTiles.at(std::to_string(type)).Values()) {
      count += cell->onItemID == itemId;
    }
    return count;
  }
};

TEST_F(Decor, AFreshSaveGetsTheHouseOnTheFieldWithItsFootprintAndTheWallsAround) {
  Enter();
  ASSERT_TRUE(box().IsExistHomeItems(HomeSceneManager::HOME_ID));
  EXPECT_EQ(home->fieldTiles->childCount(), 2000);
  ASSERT_TRUE(home->roofZeroPoint);
  EXPECT_EQ(
      home->roofZeroPoint->GetComponentsInChildren<HomeTileObj>(Search::IncludeInactive).size(),
      172u);
  EXPECT_EQ(Taken(0, HomeSceneManager::HOME_ID), 415);
  EXPECT_THAT(
      Pieces(*home->fieldZeroPoint),
      ElementsAre("90001@-1,40", "90002@-1,-1", "90000@11,25", "90003@50,-1", "90004@-1,-1"));
  EXPECT_EQ(home->GetHomeItemChart(90001, 0, -1, 40), &*Find("WallBack1"));
  EXPECT_EQ(home->GetFirstHomeItem(), &*Find("WallBack1"));
  EXPECT_EQ(home->GetHomeItemChart(90000, 0, 11, 25), &*Find("House"));

  // A cell sits where the formula says, and the house's roof is reached from the field.
  const Ref<Object> cell = Utility::FindGameObject(*home->fieldTiles, "Tile0_3_2");
  EXPECT_EQ(cell->transform().anchoredPosition, Vec2(103 * 3 + 44 * 2, 140));
  EXPECT_EQ(cell->GetComponent<HomeTileObj>()->GetTilePos(), (TilePoint{3, 2}));
  EXPECT_EQ(home->GetRoofZeroPosition(), HomeSceneManager::CellPosition(11, 25) +
                                             home->roofZeroPoint->transform().anchoredPosition);
  const Vec2 step = home->GetDefaultTileSize();
  EXPECT_NEAR(step.x / step.y, 147.0f / 70, 1e-3);

  // A second visit finds the house row and adds none.
  Restart(BuildFlags::Full());
  Enter();
  EXPECT_EQ(box().GetHomeItems_Count(HomeSceneManager::HOME_ID), 1);
}

TEST_F(Decor, FootprintsMustLieOnTheirGridOverFreeCells) {
  Enter();
  struct Case {
    int type, x, y, w, h;
    bool buildable;
  };
  const Case cases[] = {
      {0, 49, 10, 2, 2, false},  // x 50 is off the field
      {0, 48, 38, 2, 2, true},   {0, 0, 0, 1, 1, true},    {0, -1, 0, 1, 1, false},
      {0, 0, 39, 1, 2, false},   {0, 20, 30, 1, 1, false},  // the house
      {0, 35, 26, 2, 2, true},                              // the house's notch
      {0, 30, 24, 3, 2, false},                             // reaches into the house
      {1, 17, 3, 1, 1, true},    {1, 18, 3, 1, 1, false},   // the roof's missing corner
      {1, 18, 4, 1, 1, true},    {1, 24, 7, 1, 1, true},   {1, 24, 7, 2, 1, false},
      {-1, 10, 10, 1, 1, false}, {0, 5, 5, 0, 3, true},  // size 0 takes nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(home->IsBuildableMapTile(c.type, c.x, c.y, c.w, c.h), c.buildable)
        << c.type << " " << c.x << "," << c.y << " " << c.w << "x" << c.h;
  }
  EXPECT_TRUE(home->IsOnMapTile(0, {-1, 0}));
  EXPECT_TRUE(home->IsOnMapTile(0, {0, 40}));
  EXPECT_TRUE(home->IsOnMapTile(1, {20, 2}));
  EXPECT_TRUE(home->IsOnMapTile(-1, {3, 3}));
  EXPECT_FALSE(home->IsOnMapTile(1, {20, 5}));

  // Taking a block and freeing it again.
  home->SetMapTile(0, 4, 4, 2, 3, 7);
  EXPECT_EQ(Taken(0, 7), 6);
  EXPECT_FALSE(home->IsBuildableMapTile(0, 5, 6, 1, 1));
  EXPECT_TRUE(home->IsBuildableMapTile(0, 6, 4, 1, 1));
  home->SetMapTile(0, 4, 4, 2, 3, -1);
  EXPECT_TRUE(home->IsBuildableMapTile(0, 4, 4, 2, 3));
}

TEST_F(Decor, SavedPiecesStandInDrawingOrderOnTheirGridAndTakeTheirCells) {
  Place(3, "CatTower", 0, 10, 5, 2, 2);
  Place(1, "Bench", 0, 5, 10, 2, 1);
  Place(4, "Lantern", 1, 3, 6, 1, 1);
  Place(2, "FlowerPot", 1, 1, 2, 1, 1);
  box().AddHomeItems({.ItemID = 2, .Prefab = "FlowerPot", .Cost = "30", .TileW = 1, .TileH = 1});
  Enter();
  EXPECT_THAT(Pieces(*home->fieldZeroPoint),
              ElementsAre("90001@-1,40", "90002@-1,-1", "90000@11,25", "1@5,10", "3@10,5",
                          "90003@50,-1", "90004@-1,-1"));
  // On the roof the pieces come after all the cells, so they are drawn over them.
  const Object& roof = *home->roofZeroPoint;
  EXPECT_THAT(Pieces(roof), ElementsAre("4@3,6", "2@1,2"));
  EXPECT_TRUE(roof.children().back()->GetComponent<HomeItemObj>());
  EXPECT_EQ(roof.children()[roof.childCount() - 3]->name(), "Tile1_24_4");

  EXPECT_EQ(home->GetHomeItemChart(4, 1, 3, 6)->GetComponent<HomeItemObj>()->itemID, 4);
  EXPECT_EQ(HomeSceneManager::ItemKey(12, 1, 3, 6), "12_1_3_6");
  EXPECT_EQ(Taken(0, 3), 4);
  EXPECT_EQ(Taken(1, 4), 1);
  EXPECT_EQ(Taken(1, 2), 1);  // The stored pot takes nothing.
  EXPECT_EQ(home->GetHomeItemChart(3, 0, 10, 5)->transform().anchoredPosition,
            HomeSceneManager::CellPosition(10, 5));
  home->RemoveHomeItemChart(3, 0, 10, 5);
  EXPECT_FALSE(home->GetHomeItemChart(3, 0, 10, 5));
}

// A spoilt save cannot keep the home from opening: rows off their grid, over the roof's missing
// corner or naming a piece the game lacks are passed over, and the house keeps its place.
TEST_F(Decor, SpoiltRowsArePassedOverAndTheRestIsBuilt) {
  Place(1, "Bench", 0, 49, 3, 2, 1);      // Its second cell is off the field.
  Place(2, "FlowerPot", 1, 18, 2, 1, 1);  // In the roof's missing corner.
  Place(3, "CatTower", 1, 17, 3, 2, 2);   // Reaches into it.
  Place(4, "Gazebo", 0, 3, 3, 1, 1);      // No such piece.
  Place(4, "Lantern", 0, 5, 5, 1, 1);
  Enter();
  EditSave("UPDATE HomeItems SET TileX = 90, TileY = -4 WHERE ItemID = 90000");
  Restart(BuildFlags::Full());
  Enter();
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_THAT(Pieces(*home->fieldZeroPoint),
              ElementsAre("90001@-1,40", "90002@-1,-1", "4@5,5", "90000@11,25", "90003@50,-1",
                          "90004@-1,-1"));
  EXPECT_EQ(Taken(0, HomeSceneManager::HOME_ID), 415);
  EXPECT_EQ(box().GetHomeItems_Count(1), 1);  // The rows are kept as they were.
}

// A save made without the decoration's tables, or before coins had theirs, still opens the home
// with the decoration on; without the new home no cell is made.
TEST_F(Decor, EveryFlagCombinationOpensTheHome) {
  struct Case {
    bool newHome, exterior, coin;
  };
  for (const Case c : {Case{true, false, false}, Case{true, false, true}, Case{true, true, false},
                       Case{false, true, true}, Case{false, false, false}}) {
    EditSave(
        "DROP TABLE IF EXISTS HomeItems; DROP TABLE IF EXISTS HomeWalls; "
        "DROP TABLE IF EXISTS HomeTiles; DROP TABLE IF EXISTS HomeHouses; "
        "DROP TABLE IF EXISTS Coins");
    BuildFlags flags = BuildFlags::Full();
    flags.isNewHome = c.newHome;
    flags.isUseExterior = c.exterior;
    flags.isUseCoin = c.coin;
    Restart(flags);
    Enter();
    const std::string label =
        fmt::format("new {} exterior {} coin {}", c.newHome, c.exterior, c.coin);
    EXPECT_TRUE(TakeErrors().empty()) << label;
    EXPECT_EQ(home->fieldTiles->childCount(), c.newHome ? 2000 : 0) << label;
    EXPECT_EQ(home->homeItemChart.size(), c.newHome ? 5u : 0u) << label;
    if (c.newHome) {
      EXPECT_TRUE(box().IsExistHomeItems(HomeSceneManager::HOME_ID)) << label;
      EXPECT_EQ(box().TryCreateTable_HomeHouses(), TableCreation::AlreadyThere) << label;
    }
    if (c.coin && c.newHome) {
      EXPECT_EQ(box().TryCreateTable_Coins(), TableCreation::AlreadyThere) << label;
    }
  }
}

TEST_F(Decor, EditModeHidesTheShopButtonsAndTheGrandmasUntilItEnds) {
  Enter();
  const Ref<Object> house = Find("House");
  const auto grandmaAlphas = [&] {
    std::vector<float> alphas;
    for (const Ref<Object>& grandma : home->grandmas) {
      alphas.push_back(
          Utility::FindGameObject(*grandma, "Image")->GetComponent<CanvasGroup>()->alpha);
    }
    return alphas;
  };
  ASSERT_FALSE(grandmaAlphas().empty());
  home->SetEditModeObj(&*house);
  EXPECT_TRUE(home->IsEditMode());
  EXPECT_FALSE(home->homeShop->IsActive() || home->exterior->IsActive());
  EXPECT_THAT(grandmaAlphas(), testing::Each(0.0f));
  home->RemoveEditModeObj();
  EXPECT_FALSE(home->IsEditMode());
  EXPECT_TRUE(home->homeShop->IsActive() && home->exterior->IsActive());
  EXPECT_THAT(grandmaAlphas(), testing::Each(1.0f));
}

}  // namespace
}  // namespace ww
