// The birthday cakes of games 51 and 10051, played through their own stages.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using namespace std::string_literals;
using testing::StartsWith;

// Commands in plain text drive a simulated player, and the scene they leave behind is then read by
// object name. Do hands its lines to playtest::Perform one after another, so the game line has to
// come before anything that looks up a candle, a face or a label. Lights and Relit turn the
// candles' pictures into a short string and an alpha value, which lets a test check the state
// between two waits.
class Birthday : public testing::Test {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  static bool IsLit(std::string_view candle) {
    return Find(candle)->GetComponent<Image>()->sprite.name().ends_with("CandleOn");
  }
  // The five that the game blows out, lit or not, in order.
  static std::string Lights() {
    std::string lights;
    // With candles 0 and 2 alone lit, the result is "*.*..".
    for (int i = 0; i < 5; ++i) lights += IsLit(fmt::format("Candle{}", i)) ? '*' : '.';
    return lights;
  }
  // How far the overlay of a blown-out candle has faded in again.
  static float Relit(std::string_view candle) {
    return Find(candle)->Child("Relit")->GetComponent<Image>()->color.a;
  }

  playtest::Player player{{.seed = 1}, "birthday"};
};

TEST_F(Birthday, TheTypedAgeIsComparedAsItStandsAndAWrongOneIsQuoted) {
  struct Case {
    int game;
    const char* typed;
    const char* outcome;
  };
  // The right answer of each game is a wrong one in the other. " 7", "07" and "7 " would pass if
  // the text were read as a number, so their failure shows that it is compared as text.
  for (const Case& c :
       {Case{51, "7", "expect clear"}, Case{51, " 7", "expect fail WrongAge"},
        Case{51, "07", "expect fail WrongAge"}, Case{51, "7 ", "expect fail WrongAge"},
        Case{51, "5", "expect fail WrongAge"}, Case{10051, "5", "expect clear"},
        Case{10051, "7", "expect fail WrongAge"}}) {
    SCOPED_TRACE(fmt::format("{}: \"{}\"", c.game, c.typed));
    playtest::Perform(player, fmt::format("game {}", c.game));
    Find("Display")->GetComponent<InputField>()->SetText(c.typed);
    Find(fmt::format("Game{}", c.game))->Send("ClickInputButton");
    playtest::Perform(player, c.outcome);
    if (c.game == 51 && std::string_view(c.outcome) != "expect clear") {
      Do({"expect shown Panel/Comment"});
      // The quote keeps the spaces: for " 7" the comment must begin with " 7?".
      EXPECT_THAT(Find("Comment")->GetComponent<Label>()->text, StartsWith(c.typed + "?"s));
    }
  }
}

// A friend lights the third candle and then the fifth; a blow counts only once each relight has
// let it, and the third one ends the story.
TEST_F(Birthday, BlowsCountOnlyWhenTheRelightAllowsThem) {
  Do({"game 51", "expect hidden ReturnFire", "blow 0.3"});
  EXPECT_EQ(Lights(), ".....");
  EXPECT_TRUE(IsLit("Hidden0") && IsLit("Hidden1")) << "the two behind never go out";
  Do({"expect shown ReturnFire within 0", "wait 2.4"});
  EXPECT_EQ(Relit("Candle2"), 1);
  // The candle is fully relit by now, yet this blow must not count, while the same blow 0.4 s
  // later does. The two bracket the moment at which the game listens again.
  Do({"blow 0.3"});
  EXPECT_EQ(Relit("Candle2"), 1) << "a blow before the friend steps back";
  Do({"wait 0.4", "blow 0.3"});
  EXPECT_EQ(Relit("Candle2"), 0);
  Do({"wait 2.4"});
  EXPECT_EQ(Relit("Candle4"), 1);
  EXPECT_EQ(Relit("Candle2"), 0);
  Do({"expect hidden Party", "wait 0.6", "blow 0.3", "expect shown Party within 0",
      "expect hidden ReturnFire"});
  // Once the party shows, a long blow changes nothing and no candle is relit, so typing the age is
  // what clears the game.
  Do({"wait 3", "blow 1"});
  EXPECT_EQ(Relit("Candle4"), 0);
  Do({"expect playing", "tap Key7", "tap KeyEnter", "expect clear"});
}

TEST_F(Birthday, InTheHardGameTheFirstBlowSpoilsThePartyAndNothingMoreComes) {
  Do({"game 10051", "blow 0.3"});
  EXPECT_EQ(Lights(), ".....");
  for (const char* friendsFace : {"Nolla", "Uncle"}) {
    EXPECT_EQ(
        Find(friendsFace)->Child("Figure/Head/Skull/Face")->GetComponent<Image>()->sprite.name(),
        "sad");
  }
  Do({"expect hidden Boss within 0", "expect fail CenterCry"});
}

TEST_F(Birthday, WithoutTheMicrophoneOneShakeCountsForEachRelight) {
  Do({"device permission refused", "game 51", "blow 0.5"});
  EXPECT_EQ(Lights(), "*****");
  Do({"shake", "wait 0.3"});
  EXPECT_EQ(Lights(), ".....");
  // By the waits alone, this shake comes 1.8 s after the first and is ignored; the next comes 2.6
  // s after it and counts.
  Do({"wait 1.5", "shake", "wait 0.3"});
  EXPECT_EQ(Relit("Candle2"), 1) << "a shake while the game waits";
  Do({"wait 0.5", "shake", "wait 0.3"});
  EXPECT_EQ(Relit("Candle2"), 0);
}

TEST_F(Birthday, OnlyALitCandleCanBeDraggedAndItStaysWhereItIsLeft) {
  Do({"game 51"});
  const Vec2 home = Find("Candle1")->transform().position();
  const Vec2 hidden = Find("Hidden1")->transform().position();
  Do({"drag Candle1 by -60,-400"});
  EXPECT_EQ(Find("Candle1")->transform().position(), home + Vec2(-60, -400));
  // The blow comes first, so Candle3 is out when it is dragged. Hidden1 never goes out and still
  // moves.
  Do({"blow 0.3", "drag Candle3 by 0,-400", "drag Hidden1 by 200,-300"});
  EXPECT_EQ(Find("Candle3")->transform().position().y, 1320);
  EXPECT_EQ(Find("Hidden1")->transform().position(), hidden + Vec2(200, -300));
}

}  // namespace
}  // namespace ww
