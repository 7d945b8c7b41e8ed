// The prize crane on a small stage of its own, steered and wiggled by a finger on its stick; then
// game 1007 played by someone who sees the screen a quarter of a second late.
#include <gmock/gmock.h>

#include <deque>
#include <random>

#include "base/global.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "minigames/action/crane/joystick.h"
#include "tests/stage/stage_fixture.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// The stick stands at x 720; the claw hangs from a rail at y 2000, its rope 486 long. The wiggle
// rings the bell.
constexpr char kCrane[] = R"(
  - name: Rail
    at: [720, 2000]
    children:
      - name: Claw
        size: [100, 486]
        pivot: top
        children:
          - {name: Fish, box: coral, size: 80, anchor: bottom, at: [0, -500], active: false,
             components: [InventoryAction]}
          - {name: Yarn, box: plum, size: 80, anchor: bottom, at: [0, -500], active: false,
             components: [InventoryAction]}
          - {name: TreasureChest, box: gold, size: 80, anchor: bottom, at: [0, -500], active: false}
  - {name: Bell, box: ink, size: 60, at: [100, 2100], components: [EventTargetAction: {keyID: ring, onObjects: Rung}]}
  - {name: Rung, box: green, size: 60, at: [200, 2100], active: false}
  - {name: Lamp, oval: gold, size: 60, at: [720, 2100], active: false}
  # Each counted turn with a coin in plays the tick, which shows Ticked.
  - {name: Tick, components: [PlayAction], clip: {0.0: {show: Ticked}, 0.1: {}}}
  - {name: Ticked, box: plum, size: 60, at: [300, 2100], active: false}
  - {name: Stick, image: Props/joystick, at: [720, 600]}
  - name: StickArea
    area: true
    size: [600, 400]
    at: [720, 600]
    components:
      - JoystickController:
          joystick: Stick
          JoystickImages: [Props/joystick, Props/left-arrow, Props/right-arrow]
          crane: Claw
          target: Bell
          targetMethod: SetEventAction
          methodValue: ring
          isEventEnd: $once
          RoofOn: Lamp
          Goods: [Fish, Yarn, TreasureChest]
          turnShown: Tick
)";

class Crane : public StageFixture {
 protected:
  void Build(bool isEventEnd = true) {
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    std::string yaml = kCrane;
    yaml.replace(yaml.find("$once"), 5, isEventEnd ? "true" : "false");
    stage = Spawn("stretch: true\npivot: bottom-left\nchildren:\n" + yaml, game().gameContent);
    Global.currentGameID = game().gameID = 1007;
    Step(2);
  }

  Ref<Object> At(std::string_view name) const { return FindNearest(*stage, name).at(0); }
  JoystickController& Machine() const {
    return *At("StickArea")->GetComponent<JoystickController>();
  }
  // Whether the wiggle rang since the last look.
  bool Rang() const {
    const bool rang = At("Rung")->IsActive();
    At("Rung")->SetActive(false);
    return rang;
  }
  float ClawX() const { return At("Claw")->transform().anchoredPosition.x; }
  float Rope() const { return At("Claw")->transform().size().y; }

  // Holds the stick over to one side (+1 right, -1 left, 0 the middle) for some frames.
  void Lean(int side, int frames) {
    MoveTo({720 + 200.0f * side, 600});
    Step(frames - 1);
  }
  void Grab() {
    Press({720, 600});
    MoveTo({740, 600});
  }

  static std::string Outcome() {
    if (game().ending() == Ending::None) return "";
    return game().ending() == Ending::Clear ? "clear" : "fail " + game().failID();
  }

  Ref<Object> stage;
};

TEST_F(Crane, TheStickLeansOnlyBeyondItsDeadZone) {
  Build();
  const auto& pictures = Machine().JoystickImages;
  const Image& stick = *At("Stick")->GetComponent<Image>();
  Press({720, 600});
  for (const auto& [x, state, picture] :
       {std::tuple{760.0f, JoystickController::JoystickState::right, 2},
        {740.0f, JoystickController::JoystickState::idle, 0},
        {741.0f, JoystickController::JoystickState::right, 2},
        {699.0f, JoystickController::JoystickState::left, 1},
        {700.0f, JoystickController::JoystickState::idle, 0}}) {
    MoveTo({x, 600});
    EXPECT_EQ(Machine().state(), state) << x;
    EXPECT_EQ(stick.sprite.path(), pictures[picture].path()) << x;
  }
  MoveTo({300, 600});
  Release();
  EXPECT_EQ(Machine().state(), JoystickController::JoystickState::idle) << "let go, it stands up";
  EXPECT_EQ(stick.sprite.path(), pictures[0].path());
}

TEST_F(Crane, TheClawIsSteeredOnlyWithACoinAndStaysBetweenItsLimits) {
  Build();
  Grab();
  Lean(1, 30);
  EXPECT_EQ(ClawX(), 0) << "no coin, no steering";
  Machine().AddCoin();
  EXPECT_TRUE(At("Lamp")->IsActive());
  Lean(1, 30);
  EXPECT_NEAR(ClawX(), 150, 10) << "300 a second";
  // A long frame carries it past the limit, and the next puts it back there.
  At("Claw")->transform().anchoredPosition.x = 299;
  Step(1);
  EXPECT_GT(ClawX(), 300);
  Step(1);
  EXPECT_EQ(ClawX(), 300);
  Lean(-1, 150);
  EXPECT_EQ(ClawX(), -300);
}

// The gaps are in frames of a sixtieth of a second.
TEST_F(Crane, ThreeQuickChangesOfDirectionFireTheWiggleOnce) {
  struct Case {
    std::vector<int> gaps;
    bool fires;
  };
  for (const auto& [gaps, fires] :
       {Case{{18, 24, 30}, true}, Case{{18, 31, 24}, false}, Case{{18, 31, 24, 12, 12}, true}}) {
    Build();
    Machine().AddCoin();
    Grab();
    int side = 1;
    for (const int gap : gaps) {
      Lean(side, gap);
      side = -side;
    }
    Lean(side, 2);
    EXPECT_EQ(Rang(), fires) << testing::PrintToString(gaps);
    EXPECT_EQ(Machine().IsCraneMove(), !fires) << "the wiggle takes the steering away";
    Release();
  }
}

TEST_F(Crane, AWiggleBeforeTheCoinCountsAndFiresAtTheNextQuickChange) {
  Build(false);
  Grab();
  for (int side : {1, -1, 1, -1}) Lean(side, 15);
  EXPECT_FALSE(Rang());
  Machine().AddCoin();
  Lean(1, 15);
  EXPECT_TRUE(Rang());
  // Without isEventEnd it works again once a coin gives the steering back.
  for (int side : {-1, 1, -1}) Lean(side, 15);
  EXPECT_FALSE(Rang());
  Machine().AddCoin();
  Lean(1, 15);
  EXPECT_TRUE(Rang());
  Release();
}

// So that the player can see the half-second rule at work: each counted turn shows, but only
// while it could free anything.
TEST_F(Crane, EachCountedTurnWithACoinInIsShown) {
  Build();
  const auto ticked = [&] {
    Step(2);
    const bool was = At("Ticked")->IsActive();
    At("Ticked")->SetActive(false);
    return was;
  };
  ticked();  // The clip's own first showing.
  Grab();
  Lean(1, 40);
  EXPECT_FALSE(ticked()) << "no coin in";
  Machine().AddCoin();
  Lean(-1, 40);
  EXPECT_TRUE(ticked()) << "a slow turn counts too, though it breaks the run";
  Lean(0, 10);
  EXPECT_FALSE(ticked()) << "the middle is no turn";
  Lean(-1, 10);
  EXPECT_FALSE(ticked()) << "nor the same side again";
  for (int side : {1, -1, 1, -1}) Lean(side, 12);
  EXPECT_TRUE(Rang());
  EXPECT_TRUE(ticked());
  Lean(1, 12);
  EXPECT_FALSE(ticked()) << "fired, the stick frees nothing more";
  Release();
}

TEST_F(Crane, TheReturnToTheMiddleDoesNotCountAndUsedUpTheWiggleStaysQuiet) {
  Build();
  Machine().AddCoin();
  Grab();
  for (int side : {1, 0, -1, 0, 1, 0, -1}) Lean(side, 8);
  EXPECT_TRUE(Rang());
  Machine().AddCoin();
  for (int side : {1, -1, 1, -1, 1}) Lean(side, 8);
  EXPECT_FALSE(Rang()) << "isEventEnd: once only";
  Release();
}

TEST_F(Crane, PrizesGoToTheInventoryInTurnAndTheLastIsReportedWithoutBeingCarried) {
  Build();
  const size_t held = game().invens.size();
  Machine().PushButton();
  Step(5);
  EXPECT_FALSE(Machine().IsRunning()) << "no coin";

  Machine().AddCoin();
  Grab();
  Lean(1, 20);
  Release();
  const float home = ClawX();
  Machine().AddCoin();
  Machine().PushButton();
  Machine().PushButton();
  EXPECT_TRUE(Machine().IsRunning());
  EXPECT_EQ(Machine().coins(), 1) << "a second press during a run does nothing";
  EXPECT_TRUE(At("Fish")->IsActive());
  // The speed is what the rope lacks of the bottom: 346 a second, down and up.
  int frames = 0;
  while (Rope() < 832 && frames < 200) Step(++frames ? 1 : 0);
  EXPECT_NEAR(frames, 60, 4);
  Step(1);
  EXPECT_EQ(At("Fish")->transform().anchoredPosition, Vec2(0)) << "it hangs in the claw";
  RunFor(1.05f);
  EXPECT_LE(Rope(), 486);
  RunFor(2.5f);
  EXPECT_FALSE(At("Fish")->IsActive()) << "dropped into the chute at the left";
  RunFor(2.5f);
  EXPECT_FALSE(Machine().IsRunning());
  EXPECT_GE(ClawX(), home);
  EXPECT_EQ(Machine().coinIndex(), 1);
  EXPECT_FALSE(At("Lamp")->IsActive());
  EXPECT_EQ(game().invens.size(), held + 1);
  EXPECT_FALSE(Machine().IsCraneMove()) << "the second coin gives no steering back";

  Machine().PushButton();
  RunFor(9);
  EXPECT_EQ(Machine().coinIndex(), 2);
  EXPECT_EQ(game().invens.size(), held + 2);

  Machine().AddCoin();
  Machine().PushButton();
  RunFor(2.1f);
  EXPECT_LE(Rope(), 486);
  EXPECT_TRUE(At("TreasureChest")->IsActive());
  EXPECT_EQ(Outcome(), "");
  RunFor(0.8f);
  EXPECT_EQ(Outcome(), "clear");
  EXPECT_TRUE(At("TreasureChest")->IsActive()) << "kept in the claw, not carried to the chute";
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(Crane, ARopeAtTheBottomAlreadyIsRefused) {
  std::string yaml = kCrane;
  yaml.replace(yaml.find("$once"), 5, "true");
  yaml.replace(yaml.find("[100, 486]"), 10, "[100, 832]");
  EXPECT_THROW(Spawn("stretch: true\npivot: bottom-left\nchildren:\n" + yaml), DataError);
}

// Game 1007 played by someone with a mouse who reacts a quarter of a second late: they see the
// stick lean as the screen showed it then, and push it back the other way only once they have seen
// it go over, after a pause of their own that the seed draws.
class LateCranePlayer {
 public:
  static constexpr int kReactionFrames = 15;

  explicit LateCranePlayer(std::uint64_t seed) : player({.seed = seed}, "late"), random_(seed) {}

  void Do(std::string_view line) { playtest::Perform(player, line); }
  bool IsOn(std::string_view name) const { return Find(name) != nullptr; }
  bool IsCleared() const {
    const auto game = CurrentGame();
    return game && game->ending() == Ending::Clear;
  }

  // Wiggles the stick left and right, four strokes.
  void Wiggle() {
    const Vec2 stick = Find("Stick")->transform().position();
    const auto& pictures = Find("StickArea")->GetComponent<JoystickController>()->JoystickImages;
    seen_.clear();
    player.Press(stick);
    Look();
    std::uniform_int_distribution<int> pause(0, 8);
    for (int stroke = 0; stroke < 4; ++stroke) {
      const int side = stroke % 2 == 0 ? -1 : 1;
      player.Move(stick + Vec2(110.0f * side, 0), 0.05f);
      const std::string& leaning = pictures[side < 0 ? 1 : 2].path();
      for (int frame = 0; frame < 120 && Seen() != leaning; ++frame) Step();
      for (int frame = pause(random_); frame > 0; --frame) Step();
    }
    player.Release();
    player.Wait(1.5f);
  }

  // Steps until the object is seen on, or off.
  void AwaitSeen(std::string_view name, bool isOn, float seconds = 12) {
    for (int frame = 0; frame < seconds * 60 && IsOn(name) != isOn; ++frame) player.Step();
    player.Step(kReactionFrames);
  }

  playtest::Player player;

 private:
  void Look() {
    seen_.push_back(Find("Stick")->GetComponent<Image>()->sprite.path());
    if (seen_.size() > kReactionFrames) seen_.pop_front();
  }
  void Step() {
    player.Step();
    Look();
  }
  // What the screen showed a quarter of a second ago, or as long ago as has been watched.
  const std::string& Seen() const { return seen_.front(); }

  std::mt19937_64 random_;
  std::deque<std::string> seen_;
};

bool PlaysTheCrane(std::uint64_t seed) {
  LateCranePlayer late(seed);
  late.Do("game 1007");
  late.Do("drag Coin0 to Slot");
  // Tries again while the first coin still waits, as someone would who saw nothing fall.
  for (int tries = 0; tries < 3 && !late.IsOn("Coin2"); ++tries) late.Wiggle();
  if (!late.IsOn("Coin2")) return false;
  for (const char* coin : {"Coin1", "Coin2"}) {
    late.Do("tap Button");
    late.AwaitSeen("RoofOn", false);
    late.Do(fmt::format("drag {} to Slot", coin));
  }
  late.Do("tap Button");
  late.player.Wait(4);
  return late.IsCleared();
}

TEST(LateCranePlayer, UsuallyShakesTheCoinLooseAndLiftsTheChest) {
  EXPECT_GE(WinsOfTwenty("game 1007", PlaysTheCrane), 16);
}

TEST(LateCranePlayer, OneWhoDoesNothingWinsNothing) {
  LateCranePlayer idle(1);
  idle.Do("game 1007");
  idle.player.Wait(30);
  EXPECT_EQ(CurrentGame()->ending(), Ending::None);
  idle.Do("expect shown Jammed");
}

}  // namespace
}  // namespace ww
