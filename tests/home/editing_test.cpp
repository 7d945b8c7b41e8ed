#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/ui/graphic.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tests/home/home_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Editing : public HomeFixture {
 protected:
  Ref<HomeItemObj> Piece(int itemId, int type, int x, int y) {
    const Ref<Object> found = home->GetHomeItemChart(itemId, type, x, y);
    return found ? found->GetComponent<HomeItemObj>() : nullptr;
  }

  // Holds the finger on the piece's picture for that long, and leaves it down.
  void Hold(const HomeItemObj& item, float seconds) {
    Press(CentreOf(&*item.myImage));
    RunFor(seconds);
  }

  // Moves the held finger so that the footprint's origin comes over that cell, and lets go. A cell
  // off the screen is reached as a player reaches it: the piece is held at the top or bottom edge
  // until the view has brought the cell well inside.
  void CarryTo(const HomeItemObj& item, int type, int x, int y) {
    const Ref<Object> cell = home->MapTile(type, x, y).tile;
    for (int frame = 0; frame < 600; ++frame) {
      const float at = cell->transform().position().y;
      if (at > 700 && at < 1800) break;
      MoveTo({CentreOf(&*item.myImage).x, at >= 1800 ? 2550.0f : 10.0f});
      Step();
    }
    const Vec2 from = item.tiles.at(0)->transform().position();
    const Vec2 to = home->MapTile(type, x, y).tile->transform().position();
    const Vec2 finger = CentreOf(&*item.myImage);
    MoveTo(finger + (to - from) * 0.5f);
    Step();
    MoveTo(finger + (to - from));
    Step();
    Release();
    Step();
  }

  void Answer(HomeItemObj& item, const char* what) {
    Tap(&*Utility::FindGameObject(*item.itemUI, what));
    Step();
  }

  std::vector<int> Row(int itemId) {
    const auto rows = box().GetHomeItems_List(0), roof = box().GetHomeItems_List(1);
    for (const auto& list : {rows, roof}) {
      for (const HomeItems& row : list) {
        if (row.ItemID == itemId) return {row.TileType, row.TileX, row.TileY, row.IsSet};
      }
    }
    return {};
  }

  int Owner(int type, int x, int y) { return home->MapTile(type, x, y).onItemID; }
};

TEST_F(Editing, ALongPressLiftsAPieceOffItsCellsAndShowsItsFootprint) {
  Place(1, "Bench", 0, 28, 15, 2, 1);
  Enter();
  const Ref<HomeItemObj> bench = Piece(1, 0, 28, 15);
  ASSERT_TRUE(bench);
  Hold(*bench, 1.45f);
  EXPECT_FALSE(bench->isEditMode);
  RunFor(0.15f);
  ASSERT_TRUE(bench->isEditMode);
  EXPECT_TRUE(home->IsEditMode());
  EXPECT_FALSE(home->homeShop->IsActive());
  EXPECT_EQ(Owner(0, 28, 15), -1);
  EXPECT_EQ(Owner(0, 29, 15), -1);
  EXPECT_FALSE(Piece(1, 0, 28, 15));
  EXPECT_EQ(&*bench->object().parent(), &*home->fieldZeroPoint);
  EXPECT_EQ(&*home->fieldZeroPoint->children().back(), &bench->object());
  ASSERT_EQ(bench->tiles.size(), 2u);
  ASSERT_TRUE(bench->itemUI);

  // Over free cells the footprint is green, its alphas alternating along the row.
  RunFor(0.3f);
  const auto colour = [&](int k) { return bench->tiles[k]->GetComponent<Graphic>()->color; };
  EXPECT_EQ(colour(0), (Color{0, 1, 0, 0.75f}));
  EXPECT_EQ(colour(1), (Color{0, 1, 0, 0.4f}));
  Release();
  Step();
  EXPECT_TRUE(bench->isEditMode);  // Still there to be confirmed.
}

TEST_F(Editing, APressThatMovesPansTheMapAndTheHouseIsNeverLifted) {
  Place(1, "Bench", 0, 28, 15, 2, 1);
  Enter();
  const Ref<HomeItemObj> bench = Piece(1, 0, 28, 15);
  const Ref<Object> map = home->mapList->GetComponent<ScrollView>()->content;
  const Vec2 before = map->transform().anchoredPosition;
  const Vec2 finger = CentreOf(&*bench->myImage);
  Press(finger);
  Step();
  MoveTo(finger + Vec2(60, 0));
  Step();
  MoveTo(finger + Vec2(120, 0));
  RunFor(2);
  EXPECT_FALSE(bench->isEditMode);
  EXPECT_NE(map->transform().anchoredPosition, before);
  Release();
  Step();
  EXPECT_EQ(Owner(0, 28, 15), 1);

  // The house takes no press: a long press on its ground leaves it where it is.
  const Ref<HomeItemObj> house = Find("House")->GetComponent<HomeItemObj>();
  house->OnPress({.position = house->transform().position()});
  RunFor(2);
  house->OnRelease({});
  EXPECT_FALSE(house->isEditMode || home->IsEditMode());
  EXPECT_EQ(Owner(0, 20, 30), HomeSceneManager::HOME_ID);
}

TEST_F(Editing, ASecondLongPressWaitsUntilTheFirstPieceIsDone) {
  Place(1, "Bench", 0, 28, 15, 2, 1);
  Place(4, "Lantern", 0, 44, 12, 1, 1);
  Enter();
  const Ref<HomeItemObj> bench = Piece(1, 0, 28, 15), lantern = Piece(4, 0, 44, 12);
  Hold(*bench, 1.6f);
  Release();
  Step();
  ASSERT_TRUE(bench->isEditMode);
  Press(CentreOf(&*lantern->myImage), 1);
  RunFor(2);
  EXPECT_FALSE(lantern->isEditMode);
  Tap(&*Utility::FindGameObject(*bench->itemUI, "Done"));
  Step(2);
  EXPECT_FALSE(bench->isEditMode);
  EXPECT_TRUE(lantern->isEditMode);
  EXPECT_EQ(home->selectedEditModeObj, &lantern->object());
  Release(1);
}

TEST_F(Editing, DoneSavesTheNewPlaceOnTheFieldOrTheRoofAndSurvivesARestart) {
  Place(1, "Bench", 0, 28, 15, 2, 1);
  Place(4, "Lantern", 0, 30, 12, 1, 1);
  Enter();
  Ref<HomeItemObj> lantern = Piece(4, 0, 30, 12);
  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 0, 33, 10);
  EXPECT_EQ(lantern->lastTilePoint, (TilePoint{33, 10}));
  Answer(*lantern, "Done");
  EXPECT_FALSE(lantern->isEditMode || home->IsEditMode());
  EXPECT_TRUE(home->homeShop->IsActive());
  EXPECT_THAT(Row(4), ElementsAre(0, 33, 10, 1));
  EXPECT_EQ(Owner(0, 33, 10), 4);
  EXPECT_EQ(Owner(0, 30, 12), -1);
  EXPECT_EQ(Piece(4, 0, 33, 10), lantern);
  EXPECT_TRUE(lantern->tiles.empty() && !lantern->itemUI);
  // Drawn just after the bench, the piece with the next smaller x - y.
  const Ref<Object> bench = home->GetHomeItemChart(1, 0, 28, 15);
  EXPECT_EQ(lantern->object().siblingIndex(), bench->siblingIndex() + 1);

  // On to the roof, where it is drawn over the roof's cells.
  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 1, 10, 2);
  Answer(*lantern, "Done");
  EXPECT_THAT(Row(4), ElementsAre(1, 10, 2, 1));
  EXPECT_EQ(&*lantern->object().parent(), &*home->roofZeroPoint);
  EXPECT_EQ(&*home->roofZeroPoint->children().back(), &lantern->object());
  EXPECT_LT(
      glm::distance(lantern->transform().anchoredPosition, HomeSceneManager::CellPosition(10, 2)),
      0.01f);
  EXPECT_EQ(Owner(1, 10, 2), 4);
  EXPECT_EQ(Owner(0, 33, 10), -1);

  // And back to the field, from the roof's saved row.
  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 0, 26, 14);
  Answer(*lantern, "Done");
  EXPECT_THAT(Row(4), ElementsAre(0, 26, 14, 1));
  EXPECT_EQ(Owner(1, 10, 2), -1);

  Restart(BuildFlags::Full());
  Enter();
  lantern = Piece(4, 0, 26, 14);
  ASSERT_TRUE(lantern);
  EXPECT_EQ(Owner(0, 26, 14), 4);
}

// With nothing placed behind it, a confirmed piece goes where the start-up build would put it,
// in front of the back and left walls on the field and of every cell on the roof.
TEST_F(Editing, APieceWithNothingBehindItIsDrawnInFrontOfTheWallsAndTheRoofCells) {
  Place(4, "Lantern", 0, 2, 30, 1, 1);
  Enter();
  const Ref<HomeItemObj> lantern = Piece(4, 0, 2, 30);
  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 0, 1, 30);
  Answer(*lantern, "Done");
  const Ref<Object> left = home->GetHomeItemChart(HomeSceneManager::WALL_LEFT_ID, 0, -1, -1);
  EXPECT_EQ(lantern->object().siblingIndex(), left->siblingIndex() + 1);

  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 1, 0, 7);
  Answer(*lantern, "Done");
  EXPECT_EQ(&*home->roofZeroPoint->children().back(), &lantern->object());
  const auto& roof = home->roofZeroPoint->children();
  EXPECT_TRUE(roof[roof.size() - 2]->GetComponent<HomeTileObj>());
}

TEST_F(Editing, DoneOverTakenCellsIsRefusedAndDeleteStoresThePiece) {
  Place(1, "Bench", 0, 28, 15, 2, 1);
  Place(4, "Lantern", 0, 30, 12, 1, 1);
  Enter();
  const Ref<HomeItemObj> lantern = Piece(4, 0, 30, 12);
  Hold(*lantern, 1.6f);
  CarryTo(*lantern, 0, 29, 15);  // On the bench's second cell.
  RunFor(0.3f);
  EXPECT_EQ(lantern->tiles[0]->GetComponent<Graphic>()->color, (Color{1, 0, 0, 0.75f}));
  Answer(*lantern, "Done");
  EXPECT_TRUE(lantern->isEditMode);
  const auto toasts = home->popupParent->GetComponentsInChildren<ToastPopSetter>();
  ASSERT_EQ(toasts.size(), 1u);
  EXPECT_EQ(toasts[0]->comment->text, UiText("BuildCaution"));
  EXPECT_THAT(Row(4), ElementsAre(0, 30, 12, 1));

  Answer(*lantern, "Delete");
  Step();
  EXPECT_FALSE(home->IsEditMode());
  EXPECT_TRUE(home->exterior->IsActive());
  EXPECT_FALSE(Find("Lantern"));
  EXPECT_TRUE(Row(4).empty());
  EXPECT_EQ(box().GetHomeItems_UsableCount(4), 1);
  EXPECT_EQ(Owner(0, 30, 12), -1);
  EXPECT_EQ(Owner(0, 29, 15), 1);
}

}  // namespace
}  // namespace ww
