// The ladder lottery: the board that the set-up draws, games 67 and 10067 played through their own
// stages by a player who reads the planks, the marks and the rungs off the screen, and the catnip.
#include "minigames/puzzle/ladder/ladder.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"
#include "tests/stage/stage_fixture.h"
#include "tools/playtest/readers/readers.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Plays the ladder lottery from what the screen shows and checks it against the board's fields.
// Most tests enter a stage, read the rungs, and trace a walk down or up to know its end before
// they tap a token. Ladders does so under twenty seeds, LadderPlanks checks swipe lengths and the
// hard stage's marks, and LadderBoards spawns stages whose fields can be changed before they
// start. The fail names here are indexed by the place of the arrival line in badGoal, so that
// index must stay below 3.
constexpr const char* kFakeFails[] = {"SelectDemonKing", "SelectMonster", "SelectGrandfa"};

Ref<Object> Line(int index) { return Find(fmt::format("Line{}", index)); }
// The reference belongs to the stage now in play; fetch it again after entering another game.
LadderGame& Board() { return *FindComponent<LadderGame>(); }

using playtest::MarkedLines;
using playtest::SeenRungs;
using playtest::TraceDown;
using playtest::TraceUp;

int LitRungs() {
  int lit = 0;
  for (const auto& object : CurrentGame()->gameContent->Children()) {
    // Only the rungs count among the stage's children, and each of them must have a child named
    // Lit, as it is used without a null check.
    if (object->name().starts_with("Bridge") && object->Child("Lit")->IsActive()) ++lit;
  }
  return lit;
}

class Ladders : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::string_view line) { playtest::Perform(player, line); }
  // The default of 150 is far beyond the ten that turn a plank; the wait lets the flip play out
  // before the next input.
  void Swipe(int line, int by = 150) {
    Do(fmt::format("drag Line{} by {},0", line, by));
    Do("wait 0.6");
  }

  // The line under which that figure stands once the curtain is up.
  static int LineUnder(std::string_view figure) {
    // Compares world x within one unit. If the figure stands under no line the result is -1, which
    // matches no line number.
    const float x = Find(figure)->transform().position().x;
    for (int k = 0; k < 4; ++k) {
      if (std::abs(Line(k)->transform().position().x - x) < 1) return k;
    }
    return -1;
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(Ladders, TheBoardIsDrawnAsALadderThatEveryWalkCanRead) {
  Do("game 67");
  const LadderGame& board = Board();
  ASSERT_EQ(board.starters.size(), 4u);
  const float middle = board.prefLine->transform().anchoredPosition.x;
  for (int k = 0; k < 4; ++k) {
    // The offsets are -1.5, -0.5, 0.5 and 1.5 gaps, so the four lines are centred on the place of
    // prefLine.
    EXPECT_FLOAT_EQ(Line(k)->transform().anchoredPosition.x, middle + board.lineGap * (k - 1.5f));
    EXPECT_EQ(Line(k)->Child("Starter/Letter")->GetComponent<Label>()->text,
              std::string(1, static_cast<char>('A' + k)));
  }
  // Collects the poles already used in each row. A rung at left joins left and left + 1, so rungs
  // 0 and 1 would both touch pole 1, while 0 and 2 fit in one row.
  std::map<int, std::set<int>> linesOfRow;
  std::set<int> gaps;
  for (const auto& bridge : board.bridges) {
    const int row = bridge->GetOrder(), left = bridge->GetLine();
    EXPECT_FALSE(linesOfRow[row].contains(left) || linesOfRow[row].contains(left + 1))
        << "two rungs of row " << row << " share a pole";
    linesOfRow[row].insert({left, left + 1});
    gaps.insert(left);
    const float top = board.prefBridge->transform().anchoredPosition.y;
    EXPECT_FLOAT_EQ(bridge->transform().anchoredPosition.y, top - 86 * row);
  }
  // Four lines have three gaps, and each must be bridged at least once.
  EXPECT_EQ(gaps.size(), 3u) << "a gap without a rung";
  EXPECT_GE(board.bridges.size(), 5u);
  EXPECT_LE(board.bridges.size(), 9u);
  EXPECT_EQ(board.trueIdx, board.goalIdx);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Line(k)->Child("Bracket/Scratch")->IsActive(), k == board.trueIdx)
        << "the mark of line " << k;
  }
}

TEST_P(Ladders, TheClawMarksBehindAPlankShowWhichTokenLeadsHome) {
  Do("game 67");
  Do("win");
  Do("expect clear");
  const std::vector<int> marked = MarkedLines();
  ASSERT_EQ(marked.size(), 1u);
  EXPECT_EQ(LineUnder("Home"), marked[0]);
}

TEST_P(Ladders, UntilTheMarkIsFoundTheHomeMovesAwayFromEveryArrival) {
  Do("game 67");
  // Seeds 1 to 20 modulo 4 try each starting line five times.
  const int start = static_cast<int>(GetParam() % 4);
  const int arrival = TraceDown(start, SeenRungs());
  // A plank without the mark changes nothing.
  const int plain = (Board().trueIdx + 1) % 4;
  Swipe(plain);
  Do(fmt::format("tap Line{}/Starter", start));
  Do("expect shown Walker");
  Do("wait 20");
  EXPECT_NE(LineUnder("Home"), arrival);
  // Read after the walk, since the home may have changed lines by then and the other figures with
  // it.
  const std::vector<int> badGoal = Board().badGoal;
  // An arrival missing from badGoal gives the list's size as index, which the next check must stop
  // before the name table is read.
  const int figure = static_cast<int>(std::ranges::find(badGoal, arrival) - badGoal.begin());
  ASSERT_LT(figure, 3);
  Do(fmt::format("expect fail {}", kFakeFails[figure]));
  EXPECT_NEAR(Find("Walker")->transform().position().x, Line(arrival)->transform().position().x, 1);
}

TEST_P(Ladders, OnceTheMarkIsFoundAWrongTokenEndsAtTheFigureUnderIt) {
  Do("game 67");
  const int home = Board().trueIdx;
  Swipe(home);
  // Every rung swaps two lines, so the four starts end on four different lines and only one leads
  // home. The search therefore stops at 0 or 1.
  int start = 0;
  while (TraceDown(start, SeenRungs()) == home) ++start;
  int crossed = 0;
  const int arrival = TraceDown(start, SeenRungs(), &crossed);
  EXPECT_EQ(LitRungs(), 0);
  Do(fmt::format("tap Line{}/Starter", start));
  Do("wait 20");
  EXPECT_EQ(LitRungs(), crossed) << "the rungs crossed stay lit";
  EXPECT_EQ(LineUnder("Home"), home) << "the home stays on its line";
  const std::vector<int> badGoal = Board().badGoal;
  const int figure = static_cast<int>(std::ranges::find(badGoal, arrival) - badGoal.begin());
  ASSERT_LT(figure, 3);
  Do(fmt::format("expect fail {}", kFakeFails[figure]));
}

// The hard stage answers no report but the wrong one, so every walk must end in that one, the
// right token after the mark too.
TEST_P(Ladders, EveryWalkOfTheHardLadderFails) {
  Do("game 10067");
  const LadderGame& board = Board();
  Swipe(0);
  // Traced upwards from the marked line, this is the token that would be right, and even it must
  // fail.
  const int start = TraceUp(board.trueIdx, SeenRungs());
  // Here the token is a child named by its line's number, such as Line2/2, not Starter.
  Do(fmt::format("tap Line{}/{}", start, start));
  Do("expect fail Ladder");
}

TEST_P(Ladders, CatnipHeldOnTheCurtainLuresTheCatOutUnderItsLine) {
  Do("game 10067");
  const int nip = static_cast<int>(GetParam() % 4);
  const Vec2 foot = Line(nip)->transform().position();
  Do(fmt::format("press Line{}/{}", nip, nip));
  // The finger stays down at 230 below the line's position through the wait; the cat must come
  // while it is still held, and the clear is expected after the release.
  Do(fmt::format("move to {},{}", foot.x, foot.y - 230));
  Do("wait 1.5");
  Do("expect shown CatAnim01");
  EXPECT_NEAR(Find("CatAnim01")->transform().position().x, foot.x, 1);
  Do("release");
  Do("expect clear");
}

INSTANTIATE_TEST_SUITE_P(Seeds, Ladders, testing::Range<std::uint64_t>(1, 21));

class LadderPlanks : public testing::Test {
 protected:
  void Do(std::string_view line) { playtest::Perform(player, line); }

  playtest::Player player;
};

TEST_F(LadderPlanks, ASwipeOfTenFlipsTheWoodAndOnlyTheMarkedOneFindsTheHome) {
  Do("game 67");
  const int home = Board().trueIdx;
  const auto flipped = [](int k) {
    return Line(k)->GetComponent<Animator>()->IsPlaying("FlipWood");
  };
  // The order matters: isTrueMode is checked as false after a short drag on the marked plank and a
  // full one on another, before the drag that sets it. 9 does nothing, while 10 is enough in
  // either direction.
  Do(fmt::format("drag Line{} by 9,0", home));
  EXPECT_FALSE(flipped(home));
  EXPECT_FALSE(Board().isTrueMode);
  const int other = (home + 2) % 4;
  Do(fmt::format("drag Line{} by -10,0", other));
  EXPECT_TRUE(flipped(other));
  EXPECT_FALSE(Board().isTrueMode);
  Do(fmt::format("drag Line{} by 10,0", home));
  EXPECT_TRUE(flipped(home));
  EXPECT_TRUE(Board().isTrueMode);
}

TEST_F(LadderPlanks, InTheHardLadderOnlyTheFirstLineCanShowAMark) {
  std::set<bool> firstShows;
  for (int seed = 1; seed <= 12; ++seed) {
    playtest::Player hard({.seed = static_cast<std::uint64_t>(seed)}, "hard");
    playtest::Perform(hard, "game 10067");
    const auto& stage = *FindComponent<CustomH67Stage>();
    // The lines hold counts 0 to 3 and the stage ends at 4, so each line was numbered once.
    EXPECT_EQ(stage.count, 4);
    std::set<int> temps;
    for (int k = 0; k < 4; ++k) {
      const auto line = Line(k)->GetComponent<LadderGameLineSetter>();
      EXPECT_EQ(line->count, k);
      temps.insert(line->temp);
      if (k > 0) {
        EXPECT_FALSE(line->scratch->IsActive()) << "seed " << seed << " line " << k;
      }
    }
    EXPECT_EQ(temps.size(), 1u) << "the number is drawn once";
    firstShows.insert(Line(0)->Child("Bracket/Scratch")->IsActive());
    EXPECT_EQ(stage.catNip.size(), 4u);
    EXPECT_EQ(stage.area.size(), 4u);
  }
  // The first line's mark depends on the draw, so it need only appear in one of the twelve seeds.
  EXPECT_TRUE(firstShows.contains(true));
}

// Boards laid out afresh with other fields, and the hard stage's by-name entries.
class LadderBoards : public StageFixture {
 protected:
  Ref<Object> Lay(std::string_view stage, int gameId) {
    Enter(kItemGame);
    Step(3);
    // The content already there is only hidden, and the game id is set before the new stage is
    // spawned. No step follows the spawn, so the caller can still change fields before the board
    // is drawn.
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    Global.currentGameID = gameId;
    return Spawn(fmt::format("use: Game/Stages/{}", stage), game().gameContent);
  }
};

TEST_F(LadderBoards, ADrawStopsWhenNoFreeSlotIsLeft) {
  const Ref<Object> board = Lay("Game67", 67);
  auto& ladder = *board->GetComponent<LadderGame>();
  ladder.maxHeight = 2;
  // A row holds at most two rungs, at gaps 0 and 2, so two rows take four at most. Asking for
  // exactly nine forces the draw to give up.
  ladder.bridgeMin = ladder.bridgeMax = 9;
  Step(2);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no free slot")));
  // Three mandatory rungs over two rows leave at most one slot after the last of them.
  EXPECT_LE(ladder.bridges.size(), 4u);
  EXPECT_GE(ladder.bridges.size(), 3u);
}

TEST_F(LadderBoards, BadNumbersFromTheCatnipDoNothingAndAreLogged) {
  const Ref<Object> board = Lay("Game10067", 10067);
  Step(3);
  auto& stage = *board->GetComponent<CustomH67Stage>();
  const Ref<Object> nip = stage.catNip.at(2);
  // Valid numbers are 0 to 3. 4 and -1 lie just outside, and 2a checks that a leading digit is not
  // enough.
  for (const char* text : {"x", "", "4", "-1", "2a"}) {
    nip->Send("PlayCatAnimation", std::string(text));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << text;
  }
  stage.IsResult(7, true);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_FALSE(stage.catAnim->IsActive());
  EXPECT_FALSE(game().IsScreenBlocked());
  // The same entry with a good number starts the cat and blocks the screen, which shows that the
  // earlier calls were refused for their values.
  nip->Send("PlayCatAnimation", std::string("2"));
  EXPECT_TRUE(stage.catAnim->IsActive());
  EXPECT_FLOAT_EQ(stage.catAnim->transform().anchoredPosition.x,
                  Line(2)->transform().anchoredPosition.x);
  EXPECT_TRUE(game().IsScreenBlocked());
}

}  // namespace
}  // namespace ww
