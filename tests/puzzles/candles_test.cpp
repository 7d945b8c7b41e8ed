// The scented candles: looks drawn without repeats, the sniffing face and its sums of short
// sniffs, the ending that each lit candle leads to, and game 46 won by a player who reads the face.
#include "minigames/puzzle/candles/candles.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Tests the candle game at two levels. CandleLooks builds a bare scene of four candles and checks
// which looks the stage setter hands out. CandleSniffs enters the real stage under twenty seeds
// and plays it with playtest verbs: hold a sniffer at a candle, release, wait for the plain face,
// then light one. The right candle changes with the draw, so those tests read it from the cat's
// setter after entering the game and choose their moves from it.
constexpr int kCandleGame = 46;

class CandleLooks : public KitFixture {
 protected:
  // Four candles, each with a flame, and as many looks as asked.
  Custom46StageSetter& Make(int looks) {
    // Builds two parallel lists: two looks give "Sprites/46/Pillar, Sprites/46/Jar" and the same
    // names ending in Lit. The table holds five names, so looks must not exceed 5.
    std::string off, on;
    const char* names[] = {"Pillar", "Jar", "Tin", "Taper", "Block"};
    for (int i = 0; i < looks; ++i) {
      off += fmt::format("{}Sprites/46/{}", i ? ", " : "", names[i]);
      on += fmt::format("{}Sprites/46/{}Lit", i ? ", " : "", names[i]);
    }
    // Doubled braces come out of fmt as single ones; only the two bare pairs take the lists. Every
    // candle and flame starts as Sign, which marks one that was given no look.
    Build(fmt::format(R"(
  - name: Looks
    components:
      - Custom46StageSetter:
          offCandleImage: [{}]
          onCandleImage: [{}]
          candleOnObject: [Candle1, Candle2, Candle3, Candle4]
          candleChildImage: [Flame1, Flame2, Flame3, Flame4]
  - {{name: Candle1, image: Sprites/46/Sign, children: [{{name: Flame1, image: Sprites/46/Sign}}]}}
  - {{name: Candle2, image: Sprites/46/Sign, children: [{{name: Flame2, image: Sprites/46/Sign}}]}}
  - {{name: Candle3, image: Sprites/46/Sign, children: [{{name: Flame3, image: Sprites/46/Sign}}]}}
  - {{name: Candle4, image: Sprites/46/Sign, children: [{{name: Flame4, image: Sprites/46/Sign}}]}}
)",
                      off, on),
          kCandleGame);
    // The scene has to run before the setter's numbers and the sprites are read.
    RunFor(0.1f);
    return *At("Looks")->GetComponent<Custom46StageSetter>();
  }
  std::string Shown(std::string_view name) {
    return At(name)->GetComponent<Image>()->sprite.name();
  }
};

TEST_F(CandleLooks, NoTwoCandlesShareALookAndEachFlameIsItsOwnCandleLit) {
  // The draw is random, so one round could pass by luck. Five looks for four candles also leave a
  // different one over from time to time.
  for (int round = 0; round < 20; ++round) {
    const Custom46StageSetter& setter = Make(5);
    ASSERT_EQ(setter.number.size(), 4u);
    // A set drops duplicates, so four drawn numbers stay four only if they all differ.
    EXPECT_EQ(std::set<int>(setter.number.begin(), setter.number.end()).size(), 4u);
    for (int i = 1; i <= 4; ++i) {
      const std::string candle = Shown(fmt::format("Candle{}", i));
      EXPECT_NE(candle, "Sign");
      // A candle showing Jar needs a flame showing JarLit, so both lists must be read with the
      // same drawn number.
      EXPECT_EQ(Shown(fmt::format("Flame{}", i)), candle + "Lit");
    }
  }
}

TEST_F(CandleLooks, TooFewLooksEndTheDrawWithAnErrorInsteadOfLoopingForEver) {
  std::vector<std::string> errors;
  // Must exist before Make, because the error is logged while the scene runs. The vector is
  // declared first so that it outlives the capture that writes to it.
  const LogCapture capture([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  });
  const Custom46StageSetter& setter = Make(2);
  ASSERT_EQ(setter.number.size(), 2u);
  EXPECT_NE(setter.number[0], setter.number[1]);
  EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("2 candle looks for 4 candles")));
  EXPECT_EQ(Shown("Candle3"), "Sign") << "a candle left without a look keeps its own";
}

// Game 46 itself, played by input: the cat's nose held at candles, and candles lit.
class CandleSniffs : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  // Looked up at each call, so a test that enters the game again reads the cat of the current
  // stage.
  static CandleCatRaiderSetter& Setter() {
    return *Find("Cat")->GetComponent<CandleCatRaiderSetter>();
  }
  static std::string Face() { return Find("Cat")->GetComponent<Image>()->sprite.name(); }
  // Up from below, so that the nose meets no other candle on its way.
  void HoldAt(int candle, float seconds, std::string_view sniffer = "Cat") {
    // Leaves the finger down, so time at the candle goes on until the caller sends a release.
    const Vec2 at = Find(fmt::format("Candle{}", candle))->transform().WorldBounds().centre();
    playtest::Perform(player, fmt::format("press {}", sniffer));
    playtest::Perform(player, fmt::format("move to {},800", at.x));
    playtest::Perform(player, fmt::format("move to Candle{}", candle));
    playtest::Perform(player, fmt::format("wait {}", seconds));
  }
  // Takes the last character as a digit, so an ending of '3' gives 3. The text must not be empty.
  int Right() { return Setter().correctCandle.back() - '0'; }
  // Gives the lowest candle that is neither right nor skipped: with 1 right it is 2, otherwise 1.
  // Two exclusions out of four leave a candidate, so the closing 0 is not reached.
  int Wrong(int skip = 0) {
    for (int i = 1; i <= 4; ++i) {
      if (i != Right() && i != skip) return i;
    }
    return 0;
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(CandleSniffs, InTheHardGameTheCatHatesThemAllAndOnlyTheDevilTells) {
  Do({"game 10046", "wait 1"});
  const int right = Right();
  const auto marks = [] {
    return std::pair(Find("HappyMark") != nullptr, Find("AngryMark") != nullptr);
  };
  for (int candle = 1; candle <= 4; ++candle) {
    SCOPED_TRACE(candle);
    HoldAt(candle, 1.3f, "Cat");
    EXPECT_EQ(Face(), "CatHate");
    EXPECT_EQ(marks(), std::pair(false, false));
    Do({"release", "wait 1"});
    EXPECT_EQ(Face(), "CatNormal");
    HoldAt(candle, 1.3f, "Devil");
    EXPECT_EQ(marks(), std::pair(candle == right, candle != right));
    Do({"release", "wait 1"});
    EXPECT_EQ(marks(), std::pair(false, false));
  }
  // The sniffing time never starts again here, so the next sniff tells at once.
  HoldAt(right, 0.3f, "Devil");
  EXPECT_EQ(marks(), std::pair(true, false));
}

TEST_P(CandleSniffs, ShortSniffsAddUpUntilTheFaceChanges) {
  Do({"game 46", "wait 1"});
  const int right = Right();
  const auto puffs = [] { return Find("Sniff") != nullptr; };
  EXPECT_FALSE(puffs());
  HoldAt(right, 0.5f);
  EXPECT_TRUE(puffs()) << "the scent rises while she is held at a candle and still deciding";
  Do({"release", "wait 1"});
  EXPECT_FALSE(puffs());
  EXPECT_EQ(Face(), "CatNormal");
  EXPECT_GT(Setter().actTime, 0.3f) << "leaving with the plain face keeps the time sniffed";
  // 0.5 s kept from before plus 0.7 s now makes about 1.2 s, enough to change the face.
  HoldAt(right, 0.7f);
  EXPECT_EQ(Face(), "CatGood");
  EXPECT_FALSE(puffs()) << "once her face has changed the sniffing is over";
  Do({"release", "wait 1"});
  EXPECT_EQ(Face(), "CatNormal");
  EXPECT_EQ(Setter().actTime, 0) << "a changed face starts the count again";
  // After the reset, 0.5 s alone again leaves the face plain; the finger stays down, and 0.7 s
  // more tips it.
  HoldAt(Wrong(), 0.5f);
  EXPECT_EQ(Face(), "CatNormal");
  Do({"wait 0.7"});
  EXPECT_EQ(Face(), "CatHate");
}

TEST_P(CandleSniffs, EachLitCandleEndsAsItsSniffsSay) {
  struct Case {
    const char* name;
    std::vector<int> sniffs;  // 0 the right candle, 1 and 2 wrong ones.
    int lit;
    const char* outcome;
  };
  // The right candle clears if it was sniffed itself or if all three wrong ones were, which leaves
  // no doubt. One wrong sniff is not enough.
  const Case cases[] = {
      {"nothing sniffed, the right one lit", {}, 0, "fail SmellIt"},
      {"a wrong one sniffed, the right one lit", {1}, 0, "fail HateCandle"},
      {"the right one sniffed and lit", {0}, 0, "clear"},
      {"three wrong ones sniffed, the last lit", {1, 2, 3}, 0, "clear"},
      {"a wrong one sniffed and lit", {1}, 1, "fail HateCandle"},
      {"a wrong one lit unsniffed", {0}, 1, "fail SmellIt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entering the game again for each case drops the earlier sniffs, and the right candle must
    // then be read anew.
    Do({"game 46", "wait 1"});
    const int right = Right();
    std::vector<int> others;
    // Wrong candles in rising order: with 2 right the list is 1, 3, 4, so code 3 means candle 4.
    for (int i = 1; i <= 4; ++i) {
      if (i != right) others.push_back(i);
    }
    const auto candle = [&](int which) { return which == 0 ? right : others[which - 1]; };
    for (const int sniff : c.sniffs) {
      HoldAt(candle(sniff), 1.3f);
      Do({"release", "wait 1"});
    }
    playtest::Perform(player, fmt::format("tap Candle{}", candle(c.lit)));
    playtest::Perform(player, fmt::format("expect {}", c.outcome));
    Do({"expect hidden Cat"});
  }
}

TEST_P(CandleSniffs, TwoCandlesLitInOneFrameEndTheGameOnce) {
  Do({"game 46", "wait 1"});
  HoldAt(Right(), 1.3f);
  Do({"release", "wait 1"});
  CandleCatRaiderSetter& setter = Setter();
  const int right = Right(), wrong = Wrong();
  // Called directly, with no frame in between, and the right one first: its ending must stand and
  // the second call must add no other cat.
  setter.SetCandleOn(std::to_string(right));
  setter.SetCandleOn(std::to_string(wrong));
  EXPECT_THAT((std::vector{Find("GoodCat") != nullptr, Find("HateCat") != nullptr,
                           Find("NotSmellHateCat") != nullptr}),
              testing::ElementsAre(true, false, false));
  Do({"expect clear"});
}

// The end of the range is exclusive, so the seeds are 1 to 20.
INSTANTIATE_TEST_SUITE_P(Seeds, CandleSniffs, testing::Range<std::uint64_t>(1, 21));

}  // namespace
}  // namespace ww
