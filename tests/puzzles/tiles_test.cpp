// The number-tile puzzles of games 18, 10018, 34 and 10034, played through their own stages.
#include <gmock/gmock.h>

#include <random>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "minigames/puzzle/tiles/operator_tiles.h"
#include "minigames/puzzle/tiles/sum_tiles.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using testing::HasSubstr;

class Tiles : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  void Do(const std::string& line) { playtest::Perform(player, line); }

  static std::string Outcome() {
    const auto game = CurrentGame();
    if (game->ending() == Ending::None) return "";
    return game->ending() == Ending::Clear ? "clear" : "fail " + game->failID();
  }

  playtest::Player player{{.seed = 1}, "tiles"};
};

// What a slot shows against what it holds: the tiles that stand on it, whether its own tile is
// among them, and whether a slot that shows none would take a tile.
template <class Item, class Slot>
std::string Mismatch(const Object& root, const Objects& slots) {
  const auto tiles = root.GetComponentsInChildren<Item>();
  int shown = 0;
  for (const Ref<Object>& slot : slots) {
    const Vec2 place = slot->transform().position();
    int standing = 0;
    for (const auto& tile : tiles) {
      if (glm::distance(tile->transform().position(), place) < 1) ++standing;
    }
    const Ref<Object> held = slot->GetComponent<Slot>()->GetLinkedItem();
    const bool isHeldThere =
        held && held->IsActive() && glm::distance(held->transform().position(), place) < 1;
    if (standing != (isHeldThere ? 1 : 0)) {
      return fmt::format("{}: {} tiles stand on it, and its own {} there", slot->name(), standing,
                         isHeldThere ? "is" : "is not");
    }
    if constexpr (requires(const Slot& each) { each.IsFree(); }) {
      if (standing == 0 && !slot->GetComponent<Slot>()->IsFree()) {
        return fmt::format("{} shows no tile and refuses one", slot->name());
      }
    }
    shown += standing;
  }
  if (shown == static_cast<int>(slots.size()))
    return "every slot shows a tile, and nothing was judged";
  return "";
}

TEST_F(Tiles, OperatorsAreReadTimesBeforePlus) {
  struct Case {
    bool first, second;
    int value;  // Of 2, 3 and 4.
  };
  for (const Case& c : {Case{false, false, 9}, Case{false, true, 14}, Case{true, false, 10},
                        Case{true, true, 24}}) {
    SCOPED_TRACE(fmt::format("{} {}", c.first ? "times" : "plus", c.second ? "times" : "plus"));
    Do("game 34");
    Find("Game34")->GetComponent<MathPuzzleBody2>()->targetNumber = c.value;
    if (c.first) Do("tap Knob1");
    if (c.second) Do("tap Knob2");
    Do({"drag Tile2 to Slot1", "drag Tile3 to Slot2", "drag Tile4 to Slot3", "expect clear"});
  }
}

// A knob is read as it stands when the board fills, and comes to rest exactly on its sign.
TEST_F(Tiles, AKnobSettlesOnTheAngleOfItsSign) {
  Do({"game 34", "tap Knob1", "wait 0.5"});
  const Ref<Object> knob = Find("Knob1");
  EXPECT_TRUE(knob->GetComponent<MathPuzzleSignItem2>()->IsMultiple());
  EXPECT_EQ(knob->transform().turn(), 45);
  Do({"tap Knob1", "tap Knob1", "tap Knob1", "wait 0.5"});
  EXPECT_FALSE(knob->GetComponent<MathPuzzleSignItem2>()->IsMultiple());
  EXPECT_EQ(knob->transform().turn(), 0);
}

// A tile reads as a number only when its whole text is one; any other keeps the board unjudged
// until a tile that does read replaces it.
TEST_F(Tiles, ATileWithoutANumberKeepsTheBoardFromBeingJudged) {
  for (const char* text : {"", "2a", " 2", "two"}) {
    SCOPED_TRACE(fmt::format("\"{}\"", text));
    Do("game 18");
    Find("Circle2(Clone)")->Child("Number")->GetComponent<Label>()->text = text;
    Do({"drag Circle9 to Slot1", "drag Circle7 to Slot2", "drag Circle2 to Slot3",
        "expect playing"});
    Do({"drag Circle5 to Slot3", "expect fail SoDifficult"});
  }
}

// Copies pushed out of a slot land where no tile covers them, and a copy dropped on nothing goes
// back to where it landed, not to the slot it was made in.
TEST_F(Tiles, CopiesPushedOutFanOutAlongTheTray) {
  Do({"game 18", "drag Circle9 to Slot1"});
  for (int copy = 0; copy < 3; ++copy) {
    Do({"press 210,1256", "move to 300,900", "move to 210,1256", "release"});
  }
  const Ref<Object> root = Find("Game18");
  std::vector<Vec2> tray;
  for (const auto& tile : root->GetComponentsInChildren<MathPuzzleItem>()) {
    if (tile->transform().position().y < 600) tray.push_back(tile->transform().position());
  }
  ASSERT_EQ(tray.size(), 6u);
  for (size_t a = 0; a < tray.size(); ++a) {
    for (size_t b = a + 1; b < tray.size(); ++b) {
      EXPECT_GT(glm::distance(tray[a], tray[b]), 150) << a << " and " << b;
    }
  }
  Do({"drag 1135,300 to 720,1700", "wait 0.5"});
  const Objects slots = {Find("Slot1"), Find("Slot2"), Find("Slot3")};
  EXPECT_EQ((Mismatch<MathPuzzleItem, MathPuzzleSlot>(*root, slots)), "");
  Do({"drag 1135,300 to Slot2", "drag 1325,300 to Slot3", "expect clear"});
}

// A drop that a full slot turns away shakes the tile as it goes back; one that a slot takes, or
// that lands on nothing, does not.
TEST_F(Tiles, ASlotThatRefusesATileShakesIt) {
  struct Case {
    const char* drop;
    bool isShaken;
  };
  for (const Case& c :
       {Case{"drag Circle5 to 638,1256", true}, Case{"drag Circle5 to Slot3", false},
        Case{"drag Circle5 to 720,1700", false}}) {
    SCOPED_TRACE(c.drop);
    Do({"game 18", "drag Circle7 to Slot2", c.drop});
    const Ref<Animator> look = Find("Circle5(Clone)")->GetComponent<Animator>();
    EXPECT_EQ(look && look->IsPlaying("shake"), c.isShaken);
    Do("wait 0.5");
  }
}

// A second finger that carries off the copy a lifted tile left in its slot makes it a tile of its
// own: wherever the first tile is let go, every slot holds what it shows and takes what it lacks.
TEST_F(Tiles, AGhostCarriedByASecondFingerIsATileOfItsOwn) {
  // Each begins with the 9 in the first slot, lifted and carried off to 300,900.
  const std::vector<std::vector<std::string_view>> cases = {
      {"drag 210,1256 to 540,1256 finger 2", "release"},
      {"drag 210,1256 to 540,1256 finger 2", "move to 870,1256", "release"},
      {"drag 210,1256 to 540,1256 finger 2", "move to 210,1256", "release"},
      {"drag 210,1256 to 700,600 finger 2", "move to 540,1256", "release"},
      {"drag 210,1256 via 400,1000 to 210,1256 finger 2", "release"},
      {"drag 210,1256 to 210,1256 finger 2", "release"},
      {"press 210,1256 finger 2", "move to 400,1000 finger 2", "move to 210,1256", "release",
       "move to 720,1700 finger 2", "release finger 2"},
  };
  for (const auto& lines : cases) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(lines, ", ")));
    Do({"game 18", "drag Circle9 to Slot1", "press 210,1256", "move to 300,900"});
    for (const std::string_view line : lines) Do(std::string(line));
    Do("wait 0.5");
    const Ref<Object> root = Find("Game18");
    const Objects slots = {Find("Slot1"), Find("Slot2"), Find("Slot3")};
    ASSERT_EQ((Mismatch<MathPuzzleItem, MathPuzzleSlot>(*root, slots)), "");
    for (const char* tile : {"Circle2", "Circle5", "Circle7"}) {
      for (const Ref<Object>& slot : slots) {
        if (!Outcome().empty()) break;
        if (slot->GetComponent<MathPuzzleSlot>()->IsFree()) {
          Do(fmt::format("drag {} to {}", tile, slot->name()));
          break;
        }
      }
    }
    EXPECT_NE(Outcome(), "");
  }
}

TEST_F(Tiles, ANameThatNoSlotHasIsLoggedAndMovesNothing) {
  Do("game 10018");
  const Ref<Object> sticky = Find("Sticky");
  sticky->Send("SetLinkedSlot", std::string("Slot9"));
  try {
    player.Step();
    ADD_FAILURE() << "nothing was logged";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Slot9"));
  }
  EXPECT_EQ(sticky->GetComponent<MathPuzzleItem>()->GetLinkedSlot(), Find("Slot2"));
  EXPECT_EQ(Find("Slot2")->GetComponent<MathPuzzleSlot>()->GetLinkedItem(), sticky);
}

// Random drags of whatever stands anywhere onto slots, their rims, other tiles and the floor, in
// game 18 now and then with a second finger at work while the first holds a tile: after every
// drop each slot holds exactly the tile that stands on it, and a board that shows three tiles has
// been judged.
TEST_F(Tiles, WhateverIsDroppedWhereASlotShowsATileItHoldsIt) {
  for (const int game : {18, 34, 10034}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      SCOPED_TRACE(fmt::format("game {}, seed {}", game, seed));
      std::mt19937 draw(seed);
      const auto any = [&draw](size_t count) {
        return std::uniform_int_distribution<size_t>(0, count - 1)(draw);
      };
      Do(fmt::format("game {}", game));
      const Ref<Object> root = Find(fmt::format("Game{}", game));
      const Objects slots = {Find("Slot1"), Find("Slot2"), Find("Slot3")};
      for (int move = 0; move < 14 && Outcome().empty(); ++move) {
        std::vector<Vec2> from, to{{720, 700}};
        for (const Ref<Object>& slot : slots) {
          to.push_back(slot->transform().position());
          to.push_back(slot->transform().position() + Vec2(98, 0));
        }
        const auto place = [&](const Component& tile) {
          from.push_back(tile.transform().position());
          to.push_back(tile.transform().position());
        };
        if (game == 18) {
          for (const auto& tile : root->GetComponentsInChildren<MathPuzzleItem>()) place(*tile);
        } else {
          for (const auto& tile : root->GetComponentsInChildren<MathPuzzleItem2>()) place(*tile);
        }
        const Vec2 start = from[any(from.size())];
        const Vec2 end = to[any(to.size())];
        if (game == 10034 && any(4) == 0) {
          Do(fmt::format("tap {},{}", start.x, start.y));
        } else if (game == 18 && any(3) == 0) {
          // A second finger drags something while the first holds a tile half way.
          const Vec2 other = from[any(from.size())], aside = to[any(to.size())];
          Do({fmt::format("press {},{}", start.x, start.y), "move to 720,900"});
          Do(fmt::format("drag {},{} to {},{} finger 2", other.x, other.y, aside.x, aside.y));
          Do({fmt::format("move to {},{}", end.x, end.y), "release"});
        } else {
          Do(fmt::format("drag {},{} to {},{}", start.x, start.y, end.x, end.y));
        }
        Do("wait 0.4");
        if (!Outcome().empty()) break;
        const std::string problem = game == 18
                                        ? Mismatch<MathPuzzleItem, MathPuzzleSlot>(*root, slots)
                                        : Mismatch<MathPuzzleItem2, MathPuzzleSlot2>(*root, slots);
        ASSERT_EQ(problem, "") << "after move " << move;
      }
    }
  }
}

}  // namespace
}  // namespace ww
