// The spinning arrow: where it may stop, the flick that starts it, the rigged spins of game 85 and
// the clock of game 10085, played through the pointer and the device's clock.
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <map>

#include "base/dates.h"
#include "base/global.h"
#include "engine/core/world.h"
#include "minigames/puzzle/arrow/roulette.h"
#include "tests/kit/kit_fixture.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

using namespace std::chrono_literals;

TEST(RouletteSectors, TurnsFallIntoTheirSectorsAndTheGapsIntoNone) {
  const std::pair<float, int> cases[] = {
      {0, 0},   {44, 0},     {44.5f, -1}, {46, 1},  {134, 1},  {135, -1},
      {136, 2}, {224, 2},    {225, -1},   {226, 3}, {314, 3},  {315, -1},
      {316, 0}, {359.9f, 0}, {720, 0},    {-90, 3}, {NAN, -1},
  };
  for (const auto& [turn, sector] : cases) EXPECT_EQ(RouletteSector(turn), sector) << turn;
}

TEST(RouletteSectors, TheHourHandPointsAtTheSectorItLiesIn) {
  const struct {
    int hour, minute, sector;
  } cases[] = {
      {0, 0, 0},   {11, 59, 0}, {13, 29, 0}, {13, 30, 3}, {14, 0, 3}, {3, 59, 3},
      {16, 29, 3}, {4, 30, 2},  {5, 0, 2},   {18, 59, 2}, {7, 29, 2}, {19, 30, 1},
      {8, 0, 1},   {21, 59, 1}, {10, 29, 1}, {22, 30, 0}, {23, 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HourHandSector(c.hour, c.minute), c.sector) << c.hour << ":" << c.minute;
  }
}

constexpr const char* kWheel = R"(
  - name: BoardArea
    at: [720, 1280]
    size: 800
    area: true
    components:
      - RulletRowGame: {arrow: Arrow, effects: Blur, limitRound: 2, wheelSpeed: 30,
                        startDuration: 0.1, resultObjs: RESULTS, arrowHour: Hour,
                        arrowMinute: Minute, leftOutMarks: [NickSad, WendySad, SimonSad, EliceSad]}
    children:
      - {name: Arrow, size: [40, 300], box: coral, turn: 350, hits: false}
      - {name: Blur, size: 100, box: gold, alpha: 0, hits: false}
      - {name: Hour, size: [20, 200], box: ink, hits: false}
      - {name: Minute, size: [10, 300], box: ink, hits: false}
  - {name: $n, for: {n: [NickSad, WendySad, SimonSad, EliceSad]}, box: ink, size: 10}
  - {name: $n, for: {n: [Nick, Wendy, Simon, Elice]}, active: false, components: [PlayAction],
     clip: {0.3: {call: Result}}}
)";

class Arrow : public KitFixture {
 protected:
  void BuildNormal() { BuildWheel("[Wendy, Simon, Elice]", 85); }

  void BuildHard(const char* startTime) {
    device.calendar().Set(Utility::ReturnDate(startTime));
    BuildWheel("[Nick, Wendy, Simon, Elice]", 10085);
    Global.currentGameID = 10085;
    Step();
  }

  void BuildWheel(const std::string& results, int rows, const std::string& more = "") {
    std::string text = kWheel;
    text.replace(text.find("RESULTS"), 7, results);
    Build(text + more, rows);
  }

  RulletRowGame& wheel() const { return *At("BoardArea")->GetComponent<RulletRowGame>(); }
  float ArrowTurn() const { return At("Arrow")->transform().turn(); }

  // A point on a circle round the wheel, in the pointer's terms (0 degrees to the right).
  static Vec2 Around(float degrees) {
    const float a = degrees * kRadiansPerDegree;
    return Vec2(720 + 300 * std::cos(a), 1280 + 300 * std::sin(a));
  }

  // Presses at `from`, drags through `via` with a rest at each, and lets go after the last step.
  void Turn(float from, std::initializer_list<float> via) {
    Press(Around(from));
    for (const float degrees : via) MoveTo(Around(degrees));
    Release();
  }

  bool IsSpinning() const { return game().IsScreenBlocked(); }

  void Flick() { Turn(-90, {-80, -60, -30}); }

  // Runs until an outcome, and gives it with the sector the arrow stopped in.
  std::pair<std::string, int> SpinOut() {
    for (int i = 0; i < 600 && Outcome().empty(); ++i) Step();
    return {Outcome(), RouletteSector(ArrowTurn())};
  }
};

TEST_F(Arrow, OnlyAStepAboveEightDegreesAtTheReleaseSpins) {
  const struct {
    const char* what;
    float from;
    std::initializer_list<float> via;
    bool spins;
  } cases[] = {
      {"a slow turn that rests before the release", -90, {-60, -30, -29}, false},
      {"a last step of 7.5", -90, {-60, -30, -22.5f}, false},
      {"a last step of 8.5 backwards", -90, {-60, -30, -38.5f}, true},
      {"a last step of 8.5 onwards", -90, {-60, -30, -21.5f}, true},
      // The arrow passes north between these: 356 degrees the long way round, four the short.
      {"a tiny step across north", -40, {-34, -32, -28}, false},
  };
  for (const auto& c : cases) {
    BuildNormal();
    Turn(c.from, c.via);
    EXPECT_EQ(IsSpinning(), c.spins) << c.what;
  }
}

TEST_F(Arrow, TheArrowFollowsTheFingerFromWhereItWasGrabbed) {
  BuildNormal();
  Press(Around(-90));
  MoveTo(Around(-60));
  MoveTo(Around(-30));
  MoveTo(Around(-29));
  EXPECT_NEAR(std::remainder(ArrowTurn() - 350 - 61, 360.0f), 0, 0.01f);
  Release();
  EXPECT_FALSE(IsSpinning());
}

TEST_F(Arrow, TheNormalSpinNeverStopsOnNorthAndEndsOnWhatItLandsOn) {
  const std::map<int, std::string> pickOf = {
      {1, "fail WendyPick"}, {2, "fail SimonPick"}, {3, "fail ElicePick"}};
  std::map<std::string, int> seen;
  for (int i = 0; i < 24; ++i) {
    BuildNormal();
    // Both ways round: a backward spin must come to rest as well.
    if (i % 2) {
      Flick();
    } else {
      Turn(-30, {-60, -90, -120});
    }
    ASSERT_TRUE(IsSpinning());
    const auto [outcome, sector] = SpinOut();
    ASSERT_NE(sector, 0);
    ASSERT_NE(sector, -1) << ArrowTurn();
    EXPECT_EQ(outcome, pickOf.at(sector));
    ++seen[outcome];
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(Arrow, TheHardSetUpLeavesOutNickUnlessTheStageOpensInHisHours) {
  const struct {
    const char* start;
    int item1, item2, except;
  } cases[] = {
      {"2026-03-01 11:30:00", 2, 4, 3},  {"2026-03-01 00:15:00", 2, 4, 3},
      {"2026-03-01 23:59:00", 2, 4, 3},  {"2026-03-01 12:00:00", 2, 4, 3},
      {"2026-03-01 10:59:00", 11, 1, 0}, {"2026-03-01 13:00:00", 11, 1, 0},
      {"2026-03-01 01:00:00", 11, 1, 0}, {"2026-03-01 18:20:00", 11, 1, 0},
  };
  for (const auto& c : cases) {
    BuildHard(c.start);
    EXPECT_EQ(wheel().targetTime.Item1, c.item1) << c.start;
    EXPECT_EQ(wheel().targetTime.Item2, c.item2) << c.start;
    EXPECT_EQ(wheel().GetTarget(), c.except) << c.start;
    EXPECT_EQ(wheel().nickObj, At(c.except == 0 ? "Nick" : "Elice")) << c.start;
    EXPECT_EQ(OnAmong({"NickSad", "WendySad", "SimonSad", "EliceSad"}),
              std::vector<std::string>{c.except == 0 ? "NickSad" : "EliceSad"})
        << c.start;
  }
}

TEST_F(Arrow, TheHandsShowTheTimeWithTheMinuteHandDrawnDownward) {
  BuildHard("2026-03-01 09:00:00");
  wheel().SetArrow(Utility::ReturnDate("2026-03-01 13:45:00"));
  EXPECT_FLOAT_EQ(At("Hour")->transform().turn(), 360 - 52);  // -(390 + 22)
  EXPECT_FLOAT_EQ(At("Minute")->transform().turn(), 270);     // -450
  EXPECT_FLOAT_EQ(ArrowTurn(), 0);
}

TEST_F(Arrow, TheFirstHourChangeLetsTheClockPick) {
  const struct {
    const char* start;
    std::chrono::minutes moved;
    const char* outcome;
  } cases[] = {
      {"2026-03-01 10:10:00", 60min, "clear"},            // 11:10, Nick's hours.
      {"2026-03-01 10:10:00", 120min, "clear"},           // 12:10.
      {"2026-03-01 01:10:00", -60min, "clear"},           // 0:10.
      {"2026-03-01 10:10:00", 240min, "fail ElicePick"},  // 14:10: the hand is on Elice.
      {"2026-03-01 10:10:00", -60min, "fail WendyPick"},  // 9:10.
      {"2026-03-01 10:10:00", 480min, "fail SimonPick"},  // 18:10.
      {"2026-03-01 11:40:00", 180min, "clear"},           // Elice is left out; 14:40.
      {"2026-03-01 11:40:00", 60min, "fail NickPick"},    // 12:40 is no longer the time.
  };
  for (const auto& c : cases) {
    BuildHard(c.start);
    device.handset().clockOffset = c.moved;
    for (int i = 0; i < 200 && Outcome().empty(); ++i) Step();
    EXPECT_EQ(Outcome(), c.outcome) << c.start << " moved " << c.moved.count();
    device.handset().clockOffset = 0min;
  }
}

TEST_F(Arrow, AfterTheClockPicksTheArrowPointsAtThePickedChild) {
  const struct {
    std::chrono::minutes moved;
    int sector;
  } cases[] = {{60min, 0}, {-60min, 1}, {480min, 2}, {240min, 3}};
  for (const auto& c : cases) {
    BuildHard("2026-03-01 10:10:00");
    device.handset().clockOffset = c.moved;
    RunFor(4);
    device.handset().clockOffset = 0min;
    EXPECT_EQ(RouletteSector(ArrowTurn()), c.sector) << c.moved.count() << ": " << Outcome();
  }
}

TEST_F(Arrow, TheClockPicksOnceAndNotAfterASpinHasBegun) {
  BuildHard("2026-03-01 10:10:00");
  device.handset().clockOffset = -60min;
  RunFor(2);
  EXPECT_FALSE(wheel().isEnded);  // The clock has not rested long enough yet.
  RunFor(1);
  EXPECT_TRUE(wheel().isEnded);
  device.handset().clockOffset = 60min;  // Into Nick's hours: too late.
  RunFor(3);
  EXPECT_EQ(Outcome(), "fail WendyPick");
  EXPECT_THAT(OnAmong({"Nick"}), testing::IsEmpty());
  device.handset().clockOffset = 0min;

  BuildHard("2026-03-01 10:10:00");
  Flick();
  ASSERT_TRUE(IsSpinning());
  device.handset().clockOffset = 60min;
  const auto [outcome, sector] = SpinOut();
  device.handset().clockOffset = 0min;
  ASSERT_NE(sector, 0);
  const std::map<int, std::string> pickOf = {
      {1, "fail WendyPick"}, {2, "fail SimonPick"}, {3, "fail ElicePick"}};
  EXPECT_EQ(outcome, pickOf.at(sector));
}

TEST_F(Arrow, TheHardSpinTakesTheNextSectorForTheOneLeftOut) {
  std::map<int, int> stops;
  for (int i = 0; i < 24; ++i) {
    BuildHard(i % 2 ? "2026-03-01 15:00:00" : "2026-03-01 23:00:00");
    const int except = wheel().GetTarget();
    Flick();
    const auto [outcome, sector] = SpinOut();
    ASSERT_NE(sector, except);
    ASSERT_NE(sector, -1);
    if (except == 3) ++stops[sector];
  }
  // With Elice left out, Nick takes her share as well as his own.
  EXPECT_GT(stops[0], stops[1]);
}

constexpr const char* kLamps = R"(
  - name: Lamps
    components:
      - RouletteLamps: {arrow: BoardArea/Arrow, lamps: [NickOn, WendyOn, SimonOn, EliceOn],
                        checker: Lamps}
      - ObjectCheckAction: {checkObjects: [NickOn, WendyOn, EliceOn, SimonOn], isResult: true}
  - {name: $n, for: {n: [NickOn, WendyOn, SimonOn, EliceOn]}, box: gold, size: 10, active: false}
)";

TEST_F(Arrow, TurningTheArrowByHandPastEveryNameLightsThemAllAndClears) {
  BuildWheel("[Wendy, Simon, Elice]", 85, kLamps);
  Step(3);
  EXPECT_EQ(OnAmong({"NickOn", "WendyOn", "SimonOn", "EliceOn"}),
            std::vector<std::string>{"NickOn"});
  // A slow half turn, then on round; the finger rests before each release.
  Turn(-90, {-60, -30, 0, 30, 60, 90, 91});
  EXPECT_EQ(OnAmong({"NickOn", "WendyOn", "SimonOn", "EliceOn"}),
            (std::vector<std::string>{"NickOn", "WendyOn", "SimonOn"}));
  EXPECT_EQ(Outcome(), "");
  Turn(90, {120, 150, 180, 181});
  EXPECT_EQ(OnAmong({"NickOn", "WendyOn", "SimonOn", "EliceOn"}).size(), 4u);
  RunFor(1);
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(Arrow, AQuickDragLightsEveryNameItSweptOverInOneFrame) {
  BuildWheel("[Wendy, Simon, Elice]", 85, kLamps);
  Step(3);
  // From Nick's sector to Simon's in one frame, over Wendy's; the finger rests before it lets go.
  Turn(-90, {-80, 80, 81});
  ASSERT_FALSE(IsSpinning());
  EXPECT_EQ(OnAmong({"NickOn", "WendyOn", "SimonOn", "EliceOn"}),
            (std::vector<std::string>{"NickOn", "WendyOn", "SimonOn"}));
}

TEST_F(Arrow, ASpinLightsNoLampOnItsWay) {
  BuildWheel("[Wendy, Simon, Elice]", 85, kLamps);
  Step(3);
  Turn(-90, {-85, -80, -68});  // A flick that stays on Nick's sector.
  ASSERT_TRUE(IsSpinning());
  SpinOut();
  EXPECT_EQ(OnAmong({"NickOn", "WendyOn", "SimonOn", "EliceOn"}),
            std::vector<std::string>{"NickOn"});
}

// Game 10085 opened at every hour of a day and won as a player would: find the child under the
// cloud, and set the device's clock once to that child's hours.
TEST(ArrowAndClock, IsWonFromTheScreenWhateverTheHourItOpensAt) {
  for (int hour = 0; hour < 24; ++hour) {
    playtest::Player player({.seed = static_cast<std::uint64_t>(hour)},
                            fmt::format("hour {}", hour));
    player.device().calendar().Set(
        Utility::ReturnDate(fmt::format("2026-05-06 {:02}:20:00", hour)));
    playtest::Perform(player, "game 10085");
    playtest::Perform(player, "wait 1");
    const bool isNick = Find("NickSad") != nullptr;
    ASSERT_NE(isNick, Find("EliceSad") != nullptr) << hour;
    // Nick's hours are 11 to 1 on the dial, Elice's 2 to 4: aim for 11 or 2 o'clock.
    const int goal = isNick ? 11 : 2;
    const int ahead = ((goal - hour) % 12 + 12) % 12;
    playtest::Perform(player, fmt::format("clock {}", ahead == 0 ? 12 : ahead));
    playtest::Perform(player, "expect clear");
  }
}

// The desktop's device bar moves the clock an hour a press, so only the first press counts once
// the stage is open. From any hour, the bar set to 10 o'clock before the stage opens puts the
// cloud over Nick, and one press on gives him the kitten.
TEST(ArrowAndClock, IsWonOnTheDeviceBarFromAnyHourByOpeningAtTen) {
  for (int hour = 0; hour < 24; ++hour) {
    playtest::Player player({.seed = static_cast<std::uint64_t>(hour)},
                            fmt::format("hour {}", hour));
    player.device().calendar().Set(
        Utility::ReturnDate(fmt::format("2026-05-06 {:02}:20:00", hour)));
    const int back = ((hour - 10) % 12 + 12) % 12;
    for (int press = 0; press < back; ++press) player.device().handset().clockOffset -= 1h;
    playtest::Perform(player, "game 10085");
    playtest::Perform(player, "wait 1");
    ASSERT_NE(Find("NickSad"), nullptr) << hour;
    playtest::Perform(player, "clock 1");
    playtest::Perform(player, "expect clear");
  }
}

}  // namespace
}  // namespace ww
