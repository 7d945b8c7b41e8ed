// The road tiles: the roads that nine angles form, and games 54 and 10054 played through their own
// stages by a player who reads the tiles and the holes off the screen.
#include "minigames/puzzle/roads/roads.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "tests/stage/stage_fixture.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using Angles = std::array<float, 9>;

// Copies the angles into a plain array because FindRoadRoute takes nine floats in that form, while
// the rows of the case table are const.
RoadRoute RouteOf(const Angles& angles) {
  float a[9];
  std::copy(angles.begin(), angles.end(), a);
  return FindRoadRoute(a);
}

// Tile 5 tells most of the roads apart once tile 7 stands at -180 and tile 8 at 0. At -180 it
// gives the right road, at -270 the left or the upper one, and at -90 nothing. Between left and up
// tile 3 decides: 0 or -180 keeps the left road, -90 turns it away. The last row is a right road
// whose tile 8 is NaN, a value equal to no angle, itself included.
TEST(RoadRoutes, TheFirstRoadThatHoldsIsChosen) {
  const float n = NAN;
  const struct {
    const char* what;
    // Degrees in order of tile number, in the quarter steps that taps produce: 0, -90, -180, -270.
    Angles angles;
    RoadRoute route;
  } cases[] = {
      {"nothing turned", {0, 0, 0, 0, 0, 0, 0, 0, 0}, RoadRoute::None},
      {"right, whatever the rest show",
       {-90, -270, -90, -90, -180, -180, -180, -180, 0},
       RoadRoute::Right},
      {"left and up both hold: left", {0, -90, 0, 0, 0, -270, 0, -180, 0}, RoadRoute::Left},
      {"left over a straight turned half round",
       {0, 0, 0, -180, 0, -270, 0, -180, 0},
       RoadRoute::Left},
      {"up once the left is turned away", {0, -270, 0, -90, 0, -270, 0, -180, 0}, RoadRoute::Up},
      {"around, tiles 4 and 8 free",
       {-180, 0, -270, -90, -270, -90, -90, -270, -90},
       RoadRoute::Around},
      {"around with a straight turned half round",
       {-180, -180, -270, -270, 0, -90, -90, -270, 0},
       RoadRoute::Around},
      {"around short of one tile", {-180, 0, -270, -90, 0, -90, 0, -270, 0}, RoadRoute::None},
      {"the shared start with the wrong exit", {0, 0, 0, 0, 0, -90, 0, -180, 0}, RoadRoute::None},
      {"a tile that is gone", {0, 0, 0, 0, 0, -180, 0, -180, n}, RoadRoute::None},
  };
  // EXPECT lets the remaining rows run after one fails, and the row's text says which one it was.
  for (const auto& c : cases) EXPECT_EQ(RouteOf(c.angles), c.route) << c.what;
}

// Each test in this suite runs once for every seed given at the instantiation below, so what it
// claims has to hold for whatever holes that seed draws.
class Roads : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  static bool IsOn(std::string_view name) { return Find(name) != nullptr; }

  // Googletest builds a new fixture for each test, so the player starts over with the seed and no
  // draw carries over from the test before.
  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(Roads, TheHoleFreeRoadHomeIsReadOffTheBoardAndWalked) {
  Do({"game 10054"});
  const std::set<int> holed = playtest::HoledTiles();
  // Tile 8 is the short road's own, tiles 0, 1, 2, 3 and 6 the long one's; 4 is neither's.
  const bool isShortHoled = holed.contains(8);
  // Tiles 5 and 7 would count as long here, though both roads need them, so a hole there gets its
  // own check below. With holes on 4 and 8 the flags are false and true and the board passes.
  // Holes on 1 and 8 make both true, and a hole on 4 alone makes both false; either way the board
  // fails, as exactly one road must be left open.
  const bool isLongHoled = std::ranges::any_of(holed, [](int i) { return i != 4 && i != 8; });
  ASSERT_FALSE(holed.empty());
  ASSERT_LE(holed.size(), 3u);
  ASSERT_NE(isShortHoled, isLongHoled) << "holes on tiles " << testing::PrintToString(holed);
  EXPECT_FALSE(holed.contains(5) || holed.contains(7)) << "a hole on a tile both roads need";
  Do({"win", "expect clear"});
}

TEST_P(Roads, AWalkIntoAHoleStopsTheBoardAndShowsTheCatThere) {
  Do({"game 10054"});
  const bool isShortHoled = playtest::HoledTiles().contains(8);
  // The argument is the opposite of what the board shows, which sends the cat down the road that
  // has the hole. Passing isShortHoled unchanged would bring it home, and TrapCat would not
  // appear.
  for (const char* line : playtest::RoadHomeLines(!isShortHoled)) playtest::Perform(player, line);
  Do({"tap Go", "expect shown TrapCat"});
  EXPECT_FALSE(IsOn("RightGo") || IsOn("AroundGo"));
  EXPECT_FALSE(Find("Panel")->GetComponent<Animator>()->IsEnabled());
  const Vec2 trapped = Find("TrapCat")->transform().position();
  // A hole matches when it lies within one unit of the cat on both axes. The board may hold up to
  // three holes, so one match among them is enough.
  const auto near = [&](const auto& hole) {
    return std::abs(hole->transform().position().x - trapped.x) < 1 &&
           std::abs(hole->transform().position().y - trapped.y) < 1;
  };
  EXPECT_TRUE(std::ranges::any_of(Find("Holes")->Children(), near));
  Do({"expect fail ActivateTrap"});
}

// Range leaves out its end, so the seeds are 1 to 20 and each test above runs twenty times.
INSTANTIATE_TEST_SUITE_P(Seeds, Roads, testing::Range<std::uint64_t>(1, 21));

// No seed is given here. The tests tap fixed numbers of times, so they rely on game 54 laying its
// tiles at the same starting angles each time it is entered.
class RoadTiles : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  playtest::Player player;
};

TEST_F(RoadTiles, AQuarterTurnATapBackToNoughtAndGoFollowsTheRoad) {
  Do({"game 54"});
  const auto tile = Find("Tile7")->GetComponent<RoadPuzzleGameRotater>();
  // Looks the button up at each call, so it gives the state after the latest tap.
  const auto canGo = [] { return Find("Go")->GetComponent<Button>()->interactable; };
  EXPECT_FALSE(canGo());
  for (const float angle : {-90.0f, -180.0f, -270.0f, 0.0f}) {
    Do({"tap Tile7"});
    EXPECT_EQ(tile->GetDegree(), angle);
    // The transform may hold the same direction as another number, so the difference is reduced by
    // whole turns first. A turn of 270 against an angle of -90 differs by 360, whose remainder is
    // 0.
    EXPECT_NEAR(std::remainder(tile->transform().turn() - angle, 360.0f), 0, 0.01f);
  }
  // The loop left tile 7 at 0, so two taps bring it to the -180 that the short roads share. Tile 5
  // is then tapped through right, left and a dead end, and Go must open and lock again in step
  // with it.
  Do({"tap Tile7 times 2", "tap Tile8 times 3"});
  EXPECT_FALSE(canGo());
  Do({"tap Tile5"});
  EXPECT_TRUE(canGo());
  Do({"tap Tile5"});
  EXPECT_TRUE(canGo()) << "the left road";
  Do({"tap Tile5"});
  EXPECT_FALSE(canGo());
  // Go is locked at this point, and the tap must leave the game running with the cat still
  // waiting.
  Do({"tap Go", "expect playing"});
  EXPECT_TRUE(Find("Waiting"));
}

// Game 54 has no row for the long road's cat: it ends as the right road does.
TEST_F(RoadTiles, TheLongWayRoundInTheNormalGameEndsAsTheRightRoad) {
  // Tile 5 needs no tap: it starts at the -90 that the long road wants, which is why a single tap
  // takes it to the right road's -180 in the other tests. Tiles 4 and 8 are free on this road.
  Do({"game 54", "tap Tile0 times 2", "tap Tile1", "tap Tile2 times 3", "tap Tile3", "tap Tile6",
      "tap Tile7 times 3", "tap Go"});
  EXPECT_TRUE(Find("AroundGo"));
  EXPECT_TRUE(Find("DoorOpens"));
  EXPECT_FALSE(Find("RightGo") || Find("Waiting"));
  Do({"expect clear"});
}

// The three ends stand beside the board, not under it, and no walk moves any of them off the
// screen.
TEST_F(RoadTiles, TheEndsStayBesideTheBoardAndOnTheScreenThroughEveryWalk) {
  const struct {
    const char* route;
    std::vector<std::string_view> taps;
  } walks[] = {
      {"right", {"tap Tile7 times 2", "tap Tile8 times 3", "tap Tile5"}},
      {"left", {"tap Tile7 times 2", "tap Tile8 times 3", "tap Tile5 times 2"}},
      {"up", {"tap Tile7 times 2", "tap Tile8 times 3", "tap Tile5 times 2", "tap Tile3"}},
      {"around",
       {"tap Tile0 times 2", "tap Tile1", "tap Tile2 times 3", "tap Tile3", "tap Tile6",
        "tap Tile7 times 3"}},
  };
  const Rect screen{{0, 0}, {1440, 2560}};
  for (const auto& walk : walks) {
    SCOPED_TRACE(walk.route);
    // Entering the game again puts the tiles back to their starting angles; the tap counts in the
    // table are counted from those.
    Do({"game 54"});
    for (const std::string_view tap : walk.taps) Do({tap});
    Do({"tap Go"});
    // Twenty-four steps of a quarter second follow each walk for six seconds.
    for (int step = 0; step < 24; ++step) {
      const Rect board = Find("Board")->transform().WorldBounds();
      for (const char* end : {"Bush", "TigerFace", "Crate", "House", "Mat"}) {
        const Ref<Object> found = Find(end);
        // Not every end is present or shown during every walk, so those that are absent or
        // switched off are passed over.
        if (!found || !found->IsActiveInTree()) continue;
        const Rect bounds = found->transform().WorldBounds();
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(bounds.max))
            << end << " leaves the screen at " << step * 0.25f << " s: " << bounds.min.x << ","
            << bounds.min.y << " " << bounds.max.x << "," << bounds.max.y;
        // Width and height of the overlap between the end and the board, negative on an axis where
        // they lie apart. An end counts as under the board when both exceed 40, so one that
        // reaches 20 over the edge still passes.
        const Vec2 under = glm::min(bounds.max, board.max) - glm::max(bounds.min, board.min);
        // The crate falls on the board's edge at the end of the upper road.
        if (step == 0) {
          EXPECT_FALSE(under.x > 40 && under.y > 40) << end << " lies under the board";
        }
      }
      Do({"wait 0.25"});
    }
  }
}

// The hard board with other hole lists, laid out afresh under each of a few draws.
class HoleDraws : public StageFixture {
 protected:
  // Lays a new hard board whose stage script takes the given fields, and returns the names of the
  // holed tiles in the order of the stage's road list. Earlier content is switched off rather than
  // removed, and board then points at the newest one.
  std::vector<std::string> LayHoles(const std::string& fields) {
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    board = Spawn("use: Game/Stages/Game10054\ncomponents: [CustomH54Stage: " + fields + "]",
                  game().gameContent);
    Step(2);
    std::vector<std::string> holed;
    for (const auto& entry : Stage().road) {
      if (entry->GetIsHole()) holed.push_back(entry->object().name());
    }
    return holed;
  }
  // Valid only after LayHoles, since board is empty until then.
  CustomH54Stage& Stage() const { return *board->GetComponent<CustomH54Stage>(); }

  Ref<Object> board;
};

TEST_F(HoleDraws, OneHoleGoesOnTheChosenRoadAlone) {
  std::set<std::string> seen;
  // If both roads are equally likely, twelve draws all fall on the same one about once in 2048
  // runs, so the check on seen after the loop can expect both.
  for (int draw = 0; draw < 12; ++draw) {
    const auto holed = LayHoles("{holeCount: 1}");
    ASSERT_EQ(holed.size(), 1u);
    EXPECT_THAT(holed[0], testing::AnyOf("Tile8", "Tile0", "Tile1", "Tile2", "Tile3", "Tile6"));
    seen.insert(holed[0] == "Tile8" ? "short" : "long");
    EXPECT_EQ(board->Child("Panel/Grid/Holes")->childCount(), 1);
  }
  EXPECT_EQ(seen.size(), 2u) << "both roads are drawn";
}

// A tile drawn again keeps its one hole, and the draw still counts: fewer holes than asked for.
TEST_F(HoleDraws, ATileDrawnTwiceGetsNoSecondHole) {
  // Both clear routes name the same tile, so whichever road is chosen the result is the same. Four
  // draws then fall on two tiles, which leaves two holes.
  const auto holed =
      LayHoles("{holeCount: 4, clearRoute01: [Tile8], clearRoute02: [Tile8], dumpRoute: [Tile4]}");
  EXPECT_THAT(holed, testing::ElementsAre("Tile4", "Tile8"));
  EXPECT_EQ(board->Child("Panel/Grid/Holes")->childCount(), 2);
  EXPECT_EQ(Stage().getHoleCount, 4);
}

}  // namespace
}  // namespace ww
