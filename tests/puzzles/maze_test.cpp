#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "minigames/puzzle/maze/ice_maze.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

constexpr int kIce = 99, kSoil = 10099;
constexpr float kHop = 0.5f;

class MazeTest : public KitFixture {
 protected:
  // A maze of that game on a board of 200-unit cells, the player below it and the goal above.
  IceTileGame& Make(int gameId, const std::string& data, int columns, int rows, int touches = 9,
                    bool isOtherGamesTile = false) {
    const bool isSoil = (gameId == kSoil) != isOtherGamesTile;
    const std::string item =
        isSoil ? "IceTileGameItem2: {tileImgs: [Sprites/10099/Path, Sprites/10099/Channel], "
                 "soilImgs: [Sprites/10099/Mound, Sprites/10099/Hole, Sprites/10099/Loose], "
                 "targetClickCount: 2}"
               : "IceTileGameItem: {tileImgs: [Sprites/99/Snow, Sprites/99/Cracked, "
                 "Sprites/99/Streak], thawRing: Ring}";
    name_ = "Game" + std::to_string(gameId);
    Build(
        "  - name: " + name_ +
            "\n"
            "    active: false\n"
            "    stretch: true\n"
            "    pivot: bottom-left\n"
            "    components:\n"
            "      - IceTileGame: {prefItem: Tile, tileGrid: Grid, player: Player, goal: GoalCat,\n"
            "                      clearObj: Won, tileData: '" +
            data + "', tileXSize: " + std::to_string(columns) +
            ", tileYSize: " + std::to_string(rows) +
            ",\n"
            "                      moveButtons: [UpButton]}\n"
            "    children:\n"
            "      - {name: Grid, at: [720, 1200], size: [" +
            std::to_string(200 * columns) + ", " + std::to_string(200 * rows) +
            "]}\n"
            "      - name: Tile\n"
            "        active: false\n"
            "        box: white\n"
            "        size: 180\n"
            "        components: [" +
            item +
            "]\n"
            "        children: [{name: Soil, box: coral, size: 180, hits: false},\n"
            "                   {name: Ring, box: gold, size: 180, hits: false, active: false}]\n"
            "      - {name: Player, box: gold, size: 60, at: [200, 300]}\n"
            "      - {name: GoalCat, box: green, size: 60, at: [200, 2000]}\n"
            "      - {name: Won, box: ink, size: 60, at: [720, 2000], active: false}\n"
            "      - {name: UpButton, box: ink, size: 140, at: [200, 100], alpha: 1}",
        gameId);
    Global.currentGameID = gameId;
    game().actionLimit = touches;
    At(name_)->SetActive(true);
    Step(2);
    return *At(name_)->GetComponent<IceTileGame>();
  }

  IceTileGame& maze() const { return *At(name_)->GetComponent<IceTileGame>(); }
  Ref<Object> TileAt(int x, int y) const { return maze().tiles[x][y]; }
  Vec2 PlayerAt() const { return At("Player")->transform().position(); }
  Vec2 CentreAt(int x, int y) const { return TileAt(x, y)->transform().position(); }
  int Spent() const { return game().GetTouchCount(); }
  void Hold(int x, int y, float seconds) {
    Press(CentreAt(x, y));
    RunFor(seconds);
    Release();
  }
  void DigAt(int x, int y) {
    for (int i = 0; i < 2; ++i) Tap(CentreAt(x, y));
  }

 private:
  std::string name_;
};

TEST_F(MazeTest, TilesAreLaidRowByRowAndArrowsTurnTheirWay) {
  for (const int id : {kIce, kSoil}) {
    SCOPED_TRACE(id);
    IceTileGame& ice = Make(id, "0230", 2, 2);
    ASSERT_EQ(ice.tiles.size(), 2u);
    // Index 1 is the top right, index 3 the bottom right.
    EXPECT_EQ(TileAt(1, 0)->transform().turn(), 180);  // A right arrow, from art that points left.
    EXPECT_EQ(TileAt(0, 1)->transform().turn(), 90);   // Down.
    EXPECT_EQ(TileAt(0, 0)->transform().turn(), 0);
    EXPECT_GT(CentreAt(1, 0).x, CentreAt(0, 0).x);
    EXPECT_GT(CentreAt(1, 0).y, CentreAt(1, 1).y);
    EXPECT_FLOAT_EQ(CentreAt(1, 1).x, CentreAt(1, 0).x);
    // The way in and out: 99 enters at the last index and leaves by the first; 10099 the reverse.
    const bool isSoil = id == kSoil;
    EXPECT_EQ(ice.firstTile, isSoil ? TileAt(0, 0) : TileAt(1, 1));
    EXPECT_EQ(ice.lastTile, isSoil ? TileAt(1, 1) : TileAt(0, 0));
  }
}

TEST_F(MazeTest, AnUpArrowAtTheWayInCarriesThePlayerUpTheColumnAndOut) {
  IceTileGame& ice = Make(kIce, "0011", 1, 4, 2);
  ice.ClickedLeft();  // Nothing but the way in counts before the player is on the ice.
  EXPECT_EQ(Spent(), 0);
  ice.ClickedUp();
  EXPECT_EQ(Spent(), 1);
  ice.ClickedUp();  // Refused while the slide runs.
  EXPECT_EQ(Spent(), 1);
  RunFor(3 * kHop + 0.2f);
  EXPECT_EQ(PlayerAt(), CentreAt(0, 1));  // Stopped by the plain tile above the arrows.
  EXPECT_FALSE(ice.isMove);

  ice.ClickedUp();  // The last touch, into the top tile: the slide ends there with none left.
  RunFor(kHop + 0.2f);
  EXPECT_EQ(Outcome(), "fail DidNotMeet");
}

TEST_F(MazeTest, TheButtonsDimWhilePressesWaitForTheMoveToEnd) {
  for (const int id : {kIce, kSoil}) {
    SCOPED_TRACE(id);
    // The soil game's solid way in gives a bump, which holds presses as long as a slide does.
    IceTileGame& ice = Make(id, "0111", 1, 4);
    const auto button = At("UpButton")->GetComponent<CanvasGroup>();
    EXPECT_EQ(button->alpha, 1);
    id == kIce ? ice.ClickedUp() : ice.ClickedDown();
    Step(1);
    EXPECT_LT(button->alpha, 0.5f);
    RunFor(4 * kHop + 0.2f);
    ASSERT_FALSE(ice.isMove);
    EXPECT_EQ(button->alpha, 1);
  }
}

TEST_F(MazeTest, TheExitPressWalksToTheGoalAndClearsOnTheLastTouch) {
  IceTileGame& ice = Make(kIce, "0111", 1, 4, 2);
  ice.ClickedUp();
  RunFor(4 * kHop + 0.2f);
  ASSERT_EQ(PlayerAt(), CentreAt(0, 0));
  ice.ClickedUp();
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(kHop + 0.2f);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_EQ(OnAmong({"Player", "GoalCat", "Won"}), std::vector<std::string>{"Won"});
}

TEST_F(MazeTest, PressesTowardTheEdgeCostATouchAndMoveNothing) {
  IceTileGame& ice = Make(kIce, "0000", 2, 2, 3);
  ice.ClickedUp();
  RunFor(kHop + 0.2f);
  ice.ClickedRight();
  ice.ClickedDown();
  EXPECT_EQ(Spent(), 3);
  EXPECT_FALSE(ice.isMove);
  EXPECT_EQ(PlayerAt(), CentreAt(1, 1));
  EXPECT_EQ(Outcome(), "fail DidNotMeet");
}

TEST_F(MazeTest, AHeldArrowThawsALevelEveryTwoSecondsAndOnlyAPlainOneStopsASlide) {
  // The player comes in onto the bottom right, whose left arrow would carry her on to the left.
  IceTileGame& ice = Make(kIce, "0004", 2, 2);
  const auto item = TileAt(1, 1)->GetComponent<IceTileGameItem>();
  ASSERT_EQ(item->freezeLv, 2);
  const auto ring = item->thawRing;
  ASSERT_TRUE(ring);
  Press(CentreAt(1, 1));
  RunFor(1.0f);
  EXPECT_TRUE(ring->object().IsActive());  // The hold shows how far the thaw has come.
  EXPECT_NEAR(ring->fillAmount, 0.5f, 0.1f);
  RunFor(0.5f);
  Release();
  EXPECT_FALSE(ring->object().IsActive());
  Hold(1, 1, 1.5f);  // A hold let go early starts afresh.
  EXPECT_EQ(item->freezeLv, 2);
  Hold(1, 1, 2.15f);
  EXPECT_EQ(item->freezeLv, 1);
  EXPECT_EQ(item->GetTileType(), 4);  // Cracked, and still an arrow.

  ice.ClickedUp();
  RunFor(2 * kHop + 0.2f);
  EXPECT_EQ(PlayerAt(), CentreAt(0, 1));
  Hold(1, 1, 2.15f);
  EXPECT_EQ(item->freezeLv, 0);
  EXPECT_EQ(item->GetTileType(), 0);
  ice.ClickedRight();
  RunFor(kHop + 0.2f);
  EXPECT_EQ(PlayerAt(), CentreAt(1, 1));
}

TEST_F(MazeTest, SolidSoilAcrossTheWayInBumpsWithoutAMoveAndRefusesPressesMeanwhile) {
  IceTileGame& ice = Make(kSoil, "0000", 2, 2, 9);
  const Vec2 outside = PlayerAt();
  ice.ClickedDown();
  EXPECT_TRUE(ice.isMove);
  RunFor(0.2f);
  EXPECT_NE(PlayerAt(), outside);  // Leaning into the soil.
  ice.ClickedDown();
  EXPECT_EQ(Spent(), 1);
  RunFor(1);
  EXPECT_FALSE(ice.isMove);
  EXPECT_FALSE(ice.isFirst);
  EXPECT_EQ(PlayerAt(), outside);

  DigAt(0, 0);
  ice.ClickedDown();
  RunFor(kHop + 0.2f);
  EXPECT_TRUE(ice.isFirst);
  EXPECT_EQ(PlayerAt(), CentreAt(0, 0));
}

TEST_F(MazeTest, ASlideThatEndsAgainstSoilHoldsPressesUntilTheBumpIsOver) {
  // In onto a right arrow, whose neighbour is solid.
  IceTileGame& ice = Make(kSoil, "2000", 2, 2, 9);
  ice.ClickedDown();
  RunFor(kHop + 0.1f);
  ASSERT_TRUE(ice.isFirst);
  ASSERT_TRUE(ice.isMove);  // The bump runs.
  ice.ClickedDown();
  EXPECT_EQ(Spent(), 1);
  RunFor(1);
  EXPECT_FALSE(ice.isMove);
  EXPECT_EQ(PlayerAt(), CentreAt(0, 0));
  ice.ClickedRight();  // Against the soil again: a bump costs a touch.
  EXPECT_EQ(Spent(), 2);
}

TEST_F(MazeTest, TheLastTouchSpentOnABumpFailsOnceItIsOver) {
  IceTileGame& ice = Make(kSoil, "0000", 2, 2, 1);
  ice.ClickedDown();
  RunFor(0.2f);
  EXPECT_EQ(Outcome(), "");
  RunFor(1);
  EXPECT_EQ(Outcome(), "fail DidNotMeet");
  EXPECT_FALSE(ice.isMove);
}

TEST_F(MazeTest, AShakeBuriesTheArrowsAroundADugTileAndOnlyThose) {
  // Two columns of three: arrows all round the bottom left, which is soil.
  IceTileGame& ice = Make(kSoil, "222202", 2, 3);
  game().ShakeResult();  // Nothing dug: nothing changes.
  EXPECT_EQ(TileAt(0, 1)->GetComponent<IceTileGameItem2>()->GetTileType(), 2);

  DigAt(0, 2);
  const auto dug = TileAt(0, 2)->GetComponent<IceTileGameItem2>();
  EXPECT_EQ(dug->GetSoilLv(), 1);
  game().ShakeResult();  // Through the game scene's shake rows, to "Game10099".
  EXPECT_TRUE(dug->isShaked);
  EXPECT_FALSE(dug->soil->object().IsActive());
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}}) {
    const auto around = TileAt(x, y)->GetComponent<IceTileGameItem2>();
    EXPECT_EQ(around->GetTileType(), 0) << x << "," << y;
    EXPECT_EQ(around->GetSoilLv(), 2);
    EXPECT_TRUE(around->soil->object().IsActive());
  }
  EXPECT_EQ(TileAt(0, 0)->GetComponent<IceTileGameItem2>()->GetTileType(), 2);  // Two rows up.

  // The top left still pushes right, and the buried tile below it now stops the player.
  ice.ClickedDown();
  RunFor(2 * kHop + 0.2f);
  EXPECT_EQ(PlayerAt(), CentreAt(1, 0));
  ice.ClickedDown();
  RunFor(kHop + 0.2f);
  EXPECT_EQ(PlayerAt(), CentreAt(1, 1));
}

TEST_F(MazeTest, OnlyTheSoilGameHearsShakes) {
  IceTileGame& ice = Make(kIce, "0202", 2, 2);
  ice.OnShake();
  EXPECT_EQ(TileAt(1, 0)->GetComponent<IceTileGameItem>()->GetTileType(), 2);
}

TEST_F(MazeTest, TilesMadeForTheOtherGameBuildNoGridAndTakeNoTouch) {
  IceTileGame& ice = Make(kSoil, "0000", 2, 2, 9, true);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("IceTileGameItem2")));
  EXPECT_TRUE(ice.tiles.empty());
  ice.ClickedDown();
  ice.OnShake();
  EXPECT_EQ(Spent(), 0);
  EXPECT_FALSE(ice.isMove);
}

}  // namespace
}  // namespace ww
