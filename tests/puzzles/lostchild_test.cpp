// The lost child of games 96 and 10096: the street as the screen shows it under many seeds, the
// bubble, the tag, the child's moves and the arrivals, and a player who reads the tag and wins.
#include <gmock/gmock.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/touch/action_obj.h"
#include "minigames/puzzle/lostchild/lost_child.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// What a house shows: its roof, door and window pictures.
struct Look {
  std::string roof, door, window;
};

// Looks are compared by sprite name, so two houses look alike here exactly when these strings
// match.
std::string PictureOf(const Object& object) { return object.GetComponent<Image>()->sprite.name(); }

Look HouseLook(int house) {
  const Ref<Object> cottage = Find(fmt::format("House{}", house));
  return {PictureOf(*cottage->Child("Roof")), PictureOf(*cottage->Child("Door")),
          PictureOf(*cottage->Child("Window"))};
}

std::string PlateOf(int house) {
  return Find(fmt::format("House{}", house))->Child("Name")->GetComponent<Label>()->text;
}

// The parameter is the seed, so each test below runs once per seed, on a player of its own.
class Street : public testing::TestWithParam<std::uint64_t> {
 protected:
  // Lines run in order on the one player, so the game opened by one call is still open in the
  // next.
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  // The bubble's picture after one more tap on it.
  std::string Said() {
    // Each call spends a tap, so the order of calls matters: from a fresh game the first gives the
    // roof, the second a door or window, and the third the roof again.
    Do({"tap Bubble"});
    return PictureOf(*Find("Bubble")->Child("Picture"));
  }
  static LostChildGame& Game(std::string_view root) {
    return *Find(root)->GetComponent<LostChildGame>();
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

// Only the screen counts: two houses fit what the kitten says, one of them the tag's.
TEST_P(Street, TwoHousesFitTheBubbleAndTheTagNamesOneOfThem) {
  Do({"game 96", "wait 0.5"});
  // The two initialisers run left to right, so roof takes the first tap and second the next.
  const std::string roof = Said(), second = Said();
  EXPECT_EQ(Said(), roof) << "the bubble comes back to the roof";
  EXPECT_EQ(Said(), second);
  std::vector<int> fitting;
  std::set<std::string> otherRoofs;
  for (int house = 1; house <= 4; ++house) {
    const Look look = HouseLook(house);
    if (look.roof == roof) {
      // The second picture may be a door or a window, and which one varies, so it is held against
      // both.
      if (look.door == second || look.window == second) fitting.push_back(house);
    } else {
      EXPECT_TRUE(otherRoofs.insert(look.roof).second) << "two other houses share " << look.roof;
    }
  }
  ASSERT_THAT(fitting, testing::SizeIs(2)) << "the bubble says " << roof << " and " << second;
  // The screen has been judged by now; the game's own fields only confirm that its two houses are
  // the ones found. Both count from 1, as the loop does.
  const LostChildGame& game = Game("Game96");
  EXPECT_THAT(fitting, testing::Contains(game.correctHouse));
  EXPECT_THAT(fitting, testing::Contains(game.DecoyHouse()));
  // Two houses fit, so a count of 2 means that both others differ by roof. One with the bubble's
  // roof but neither second picture would land in neither collection and leave the count at 1.
  EXPECT_EQ(otherRoofs.size(), 2u) << "every other house has a roof of its own";
  Do({"tap Tag", "wait 0.5"});
  EXPECT_EQ(playtest::TaggedHouse(), game.correctHouse);
  EXPECT_EQ(playtest::ShownText("TagText"), PlateOf(game.correctHouse) + "\n<size=71>123 - 4567");
}

// No house fits, and the carton's drawing shows exactly what the kitten says under another name.
TEST_P(Street, InTheHardStreetOnlyTheDrawingFits) {
  Do({"game 10096", "wait 0.5"});
  const std::string roof = Said(), second = Said();
  for (int house = 1; house <= 4; ++house) {
    const Look look = HouseLook(house);
    EXPECT_FALSE(look.roof == roof && (look.door == second || look.window == second))
        << "house " << house << " fits " << roof << " and " << second;
  }
  const Ref<Object> drawing = Find("Drawing");
  // The drawing's children are read by position: 0 is the roof, 1 the door and 2 the window, in
  // the order of Look's fields.
  const Look drawn{PictureOf(*drawing->Child(0)), PictureOf(*drawing->Child(1)),
                   PictureOf(*drawing->Child(2))};
  EXPECT_EQ(drawn.roof, roof);
  EXPECT_TRUE(drawn.door == second || drawn.window == second) << second;
  const std::string addressee = playtest::ShownText("Addressee");
  // Together with the next check, this means that the carton bears the plate of a house on this
  // street, but a wrong one.
  EXPECT_NE(addressee, PlateOf(Game("Game10096").correctHouse));
  EXPECT_THAT((std::vector{PlateOf(1), PlateOf(2), PlateOf(3), PlateOf(4)}),
              testing::Contains(addressee));
}

TEST_P(Street, TheReaderWins) {
  // One player plays both games in turn, so the second also has to start properly from a cleared
  // first.
  for (const char* game : {"game 96", "game 10096"}) {
    Do({game, "win", "expect clear"});
  }
}

// The end of Range is left out, so the seeds are 1 to 24.
INSTANTIATE_TEST_SUITE_P(Seeds, Street, testing::Range<std::uint64_t>(1, 25));

// A small street of four houses beside a child on a pavement 1000 wide.
std::string StreetOf(const std::string& roofs) {
  // The same list fills both roof fields, so a roof's index means the same picture in each.
  return Format(R"(
  - name: Board
    components:
      - LostChildGame:
          houseRoops: {0}
          roops: {0}
          houseDoors: [Sprites/96/Door0, Sprites/96/Door1]
          doors: [Sprites/96/Door0, Sprites/96/Door1]
          houseWindows: [Sprites/96/Window0, Sprites/96/Window1]
          windows: [Sprites/96/Window0, Sprites/96/Window1]
          hint: Said
          roopObjs: [R1, R2, R3, R4]
          doorObjs: [D1, D2, D3, D4]
          windowObjs: [W1, W2, W3, W4]
          names: [N1, N2, N3, N4]
          clearChilds: [A1, A2, A3, A4]
          tagName: Tag
          child: Child
    children:
      - {name: Said, image: Sprites/96/Dots}
      - {name: Tag, text: ""}
      - name: Pavement
        at: [720, 500]
        size: [1000, 300]
        children:
          - {name: Child, area: true, size: [200, 200], at: [0, 0], drag: back}
      - for: {i: [1, 2, 3, 4]}
        name: H$i
        children:
          - {name: R$i, image: Sprites/96/Dots}
          - {name: D$i, image: Sprites/96/Dots}
          - {name: W$i, image: Sprites/96/Dots}
          - {name: N$i, text: ""}
          - {name: A$i, active: false, clips: {Good: {}, Bad: {}}}
)",
                roofs);
}

// A street needs three roofs, one shared by two houses and one for each of the others, so five
// leave the draw room.
constexpr const char* kFiveRoofs =
    "[Sprites/96/Roof0, Sprites/96/Roof1, Sprites/96/Roof2, Sprites/96/Roof3, Sprites/96/Roof4]";

class LostChild : public KitFixture {
 protected:
  // Looked up on every call, because a test may build the street again and a kept reference would
  // be to the old board.
  LostChildGame& Board() const { return *At("Board")->GetComponent<LostChildGame>(); }
  // Receive must return true even for text that the board refuses; a bad value shows up as an
  // error, which the test takes afterwards.
  void Send(std::string_view method, const std::string& text) {
    EXPECT_TRUE(Board().Receive(method, Argument(text))) << method;
  }
  Transform& Child() const { return At("Child")->transform(); }
  bool ChildTakesHits() const { return At("Child")->GetComponent<Image>()->takesHits; }
};

TEST_F(LostChild, AMoveDuringAMoveTakesOverAndTheChildIsTouchableWhereItStops) {
  Build(StreetOf(kFiveRoofs), 96);
  Send("MoveChild", "Right");
  Step(2);
  EXPECT_FALSE(ChildTakesHits()) << "a child on the way cannot be grabbed";
  EXPECT_GT(Child().anchoredPosition.x, 0);
  Send("MoveChild", "Left");
  Step(60);
  // 250 is a quarter of the pavement's 1000, measured from its middle.
  EXPECT_EQ(Child().anchoredPosition, Vec2(-250, 0));
  EXPECT_TRUE(ChildTakesHits());
  EXPECT_EQ(At("Child")->GetComponent<ActionObj>()->GetStartPos(), Child().position())
      << "a drop that misses brings it back here";
  Send("MoveChild", "Center");
  Step(60);
  EXPECT_EQ(Child().anchoredPosition, Vec2(0, 0));
}

TEST_F(LostChild, AnUnknownDirectionLeavesTheChildWhereItIs) {
  Build(StreetOf(kFiveRoofs), 96);
  Send("MoveChild", "Right");
  // The child is settled off centre first, so that a wrong move back to the middle would show.
  Step(60);
  // Directions are matched by case, so "left" is as unknown as "Up". TakeErrors empties the list,
  // so each pass expects just its own error.
  for (const char* direction : {"", "left", "Up", "2"}) {
    Send("MoveChild", direction);
    Step(30);
    EXPECT_EQ(Child().anchoredPosition, Vec2(250, 0)) << direction;
    EXPECT_TRUE(ChildTakesHits()) << direction;
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << direction;
  }
}

TEST_F(LostChild, TheRightHouseFailsUntilTheTagIsTurned) {
  for (const bool isTurned : {false, true}) {
    // Built anew for each pass, since a decided try takes no further arrival.
    Build(StreetOf(kFiveRoofs), 96);
    const int right = Board().correctHouse;
    if (isTurned) Send("TagOn", "");
    Send("ArrivedChild", std::to_string(right));
    const std::string arrival = fmt::format("A{}", right);
    EXPECT_TRUE(At(arrival)->IsActive());
    EXPECT_EQ(At(arrival)->GetComponent<Animator>()->CurrentState().name,
              isTurned ? "Good" : "Bad");
    // A second drop finds the try decided.
    Send("ArrivedChild", std::to_string(right % 4 + 1));
    // right % 4 + 1 is the next house, going round from 4 to 1: 3 gives 4, and 4 gives 1.
    EXPECT_FALSE(At(fmt::format("A{}", right % 4 + 1))->IsActive());
    Step(90);
    EXPECT_EQ(Outcome(), isTurned ? "clear" : "fail WrongHouse");
  }
}

TEST_F(LostChild, ANumberThatIsNoHouseDoesNothing) {
  Build(StreetOf(kFiveRoofs), 96);
  // 0 and 5 lie just outside the houses 1 to 4, "2a" must not pass as 2, and the last is too big
  // for a 32-bit int.
  for (const char* house : {"0", "5", "-1", "x", "", "2a", "99999999999"}) {
    Send("ArrivedChild", house);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << house;
  }
  EXPECT_THAT(OnAmong({"A1", "A2", "A3", "A4"}), testing::IsEmpty());
  Step(90);
  EXPECT_EQ(Outcome(), "");
  // The tag was not turned, so this fails whichever house is the right one.
  Send("ArrivedChild", "1");
  Step(90);
  EXPECT_THAT(Outcome(), testing::StartsWith("fail")) << "the street is still in play";
}

// Two roofs leave one for the two other houses: the draw stops rather than repeat one.
TEST_F(LostChild, TooFewRoofsStopTheDraw) {
  Build(StreetOf("[Sprites/96/Roof0, Sprites/96/Roof1]"), 96);
  const LostChildGame& board = Board();
  std::vector<int> roofs;
  // RoofOf counts houses from 0, unlike correctHouse, and gives an index into the roofs, or -1
  // where none was drawn.
  for (int house = 0; house < 4; ++house) roofs.push_back(board.RoofOf(house));
  EXPECT_EQ(std::ranges::count(roofs, board.HomeRoof()), 2);
  // With only roofs 0 and 1, 1 - HomeRoof() is the other: home 0 gives 1, and home 1 gives 0.
  EXPECT_EQ(std::ranges::count(roofs, 1 - board.HomeRoof()), 1);
  EXPECT_EQ(std::ranges::count(roofs, -1), 1) << "one house keeps the picture it had";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace ww
