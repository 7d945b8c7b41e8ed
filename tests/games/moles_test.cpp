// The whack-a-mole machine of game 107, played through its own stage.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "kit/timers/gauges.h"
#include "minigames/action/moles/whack_a_mole.h"
#include "stage/game_scene_manager.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/player/player.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

// Plays the machine by text commands sent through a shared player, then reads the game object, its
// moles and the panel named Cover to see what came of them. The fixture opens game 107 before each
// of its tests, and tests that run a table of cases open it again for each case. Most panel tests
// share one order of moves: tap the hammer away, hold the body with the first finger, then work
// the panel with a second. The pace table needs no stage, and the last test plays from a delayed
// view of the screen.
class Moles : public testing::Test {
 protected:
  void SetUp() override { Do({"game 107"}); }
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }
  static WhackAMoleGame& Game() { return *Find("Game107")->GetComponent<WhackAMoleGame>(); }
  static Ending Outcome() { return CurrentGame()->ending(); }
  // Counts the moles whose objects are switched on, so one that is still rising or sinking counts
  // as up.
  static int MolesUp() {
    int up = 0;
    for (const Ref<Object>& mole : Game().moleList) up += mole->IsActive();
    return up;
  }
  static float CoverX() { return Find("Game107")->Child("Cover")->transform().anchoredPosition.x; }

  playtest::Player player{{.seed = 1}, "moles"};
};

// Both functions are static, so no stage is opened. As the time left shrinks, the wait between
// moles grows while rise and stay get shorter: 1, 1, 1 at 52 s becomes 2, 0.5, 0.5 at 30 s. Rise
// and stay differ only in the last band, 0.05 against 0.1.
TEST(MolePace, TheWaitRiseAndStayFollowTheTimeLeft) {
  struct Case {
    float left, wait, rise, stay;
  };
  // 45 to 50 s takes the band above; 35 s exactly is the lower edge of its band.
  for (const Case c :
       {Case{52, 1, 1, 1}, Case{47, 1, 1, 1}, Case{35, 1.5f, 0.8f, 0.8f}, Case{30, 2, 0.5f, 0.5f},
        Case{15, 2.5f, 0.3f, 0.3f}, Case{10, 3, 0.05f, 0.1f}, Case{0, 3, 0.05f, 0.1f}}) {
    SCOPED_TRACE(c.left);
    EXPECT_FLOAT_EQ(WhackAMoleGame::IntervalFor(c.left), c.wait);
    EXPECT_FLOAT_EQ(MoleController::PaceFor(c.left).speed, c.rise);
    EXPECT_FLOAT_EQ(MoleController::PaceFor(c.left).stay, c.stay);
  }
}

TEST_F(Moles, ARaisedMoleScoresWhenTappedAndOneLeftAloneSinksAway) {
  MoleController* mole = nullptr;
  // Steps until some mole is out, giving up after 300 frames so that a machine that raises none
  // fails the assert below instead of hanging.
  for (int frame = 0; frame < 300 && !mole; ++frame) {
    player.Step();
    for (const Ref<Object>& each : Game().moleList) {
      auto* controller = each->GetComponent<MoleController>().get();
      if (each->IsActive() && controller->isOut) mole = controller;
    }
  }
  ASSERT_NE(mole, nullptr);
  Do({fmt::format("tap {}", mole->object().name())});
  EXPECT_EQ(Game().score, 1);
  EXPECT_EQ(Find("Game107")->Child("Score")->GetComponent<Label>()->text, "01 / 30");
  // The hit clears isOut at once, but the object stays on while the mole goes down, hence the wait
  // before it is checked again.
  EXPECT_FALSE(mole->isOut);
  player.Wait(0.6f);
  EXPECT_FALSE(mole->object().IsActive());

  // Another, left alone, goes down by itself after its rise, stay and sink.
  MoleController* other = nullptr;
  for (int frame = 0; frame < 300 && !other; ++frame) {
    player.Step();
    for (const Ref<Object>& each : Game().moleList) {
      auto* controller = each->GetComponent<MoleController>().get();
      if (each->IsActive() && controller->isOut) other = controller;
    }
  }
  ASSERT_NE(other, nullptr);
  // Turns the mole's own times into a frame budget at 60 frames a second, with ten to spare: if
  // the two add up to 2 s, it has 130 frames to go down.
  const int frames = static_cast<int>((other->intervalTime + other->speed) * 60) + 10;
  bool wentDown = false;
  for (int frame = 0; frame < frames && !wentDown; ++frame) {
    player.Step();
    wentDown = !other->object().IsActive();
  }
  EXPECT_TRUE(wentDown);
  // Still the one point from the tap: a mole that sinks by itself gives none.
  EXPECT_EQ(Game().score, 1);
}

TEST_F(Moles, PastThirtyPointsNoMoleRisesAndNothingIsWon) {
  // Scores directly on the game, one more than the 30 on the label, so the count is seen to run
  // past it.
  for (int hit = 0; hit < 31; ++hit) Game().HitScore();
  EXPECT_EQ(Find("Game107")->Child("Score")->GetComponent<Label>()->text, "31 / 30");
  // Early in the game a mole is due after a wait of 1 s, so three seconds would have shown one.
  player.Wait(3);
  EXPECT_EQ(MolesUp(), 0);
  EXPECT_EQ(Outcome(), Ending::None);
}

// The second finger goes to the middle of the panel, then along the row of its height.
TEST_F(Moles, OnlyASecondFingerWhileTheFirstHoldsTheBodyMovesThePanel) {
  struct Case {
    std::string name;
    std::vector<std::string> lines;
    bool isMoved;
  };
  const std::vector<Case> cases = {
      {"the hammer still lies on it",
       {"press Body", "press 720,900 finger 2", "move by 300,0 finger 2"},
       false},
      {"one finger alone", {"tap HammerArea", "press Cover", "move by 300,0"}, false},
      {"the first finger on the sky",
       {"tap HammerArea", "press 720,1900", "press 720,900 finger 2", "move by 300,0 finger 2"},
       false},
      {"held and slid",
       {"tap HammerArea", "press Body", "press 720,900 finger 2", "move by 300,0 finger 2"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Do({"game 107"});
    for (const std::string& line : c.lines) playtest::Perform(player, line);
    player.Wait(0.2f);
    // The panel's x is the finger's x less 720, so a slide of 300 from the middle puts it near
    // 300, and 200 tells that clearly from a panel left at 0.
    EXPECT_EQ(CoverX() > 200, c.isMoved);
    // A moved panel must have both emptied the holes and disabled the first mole's controller. For
    // an unmoved one it is enough that either of the two is not so.
    EXPECT_EQ(MolesUp() == 0 && !Game().moleList[0]->GetComponent<MoleController>()->IsEnabled(),
              c.isMoved);
  }
}

TEST_F(Moles, ARestingSecondFingerTakesThePanelButLeavesTheMoles) {
  Do({"tap HammerArea", "press Body", "press 820,900 finger 2"});
  player.Wait(0.1f);
  // The panel centres itself on the finger as soon as it is pressed: 820 - 720 = 100, without any
  // slide.
  EXPECT_NEAR(CoverX(), 100, 1);
  player.Wait(2.5f);
  EXPECT_GT(MolesUp(), 0);
  EXPECT_TRUE(Game().isStart);
}

TEST_F(Moles, ThePanelIsOffAtMinus680OrAt600AndTheClearFollowsHalfASecondLater) {
  struct Case {
    float x;
    bool isOff;
  };
  // Each pair straddles one edge, and the edges themselves count as off: 40 - 720 = -680 and 1320
  // - 720 = 600 are off, while 41 and 1319 give -679 and 599 and stay.
  for (const Case c : {Case{41, false}, Case{40, true}, Case{1319, false}, Case{1320, true}}) {
    SCOPED_TRACE(c.x);
    Do({"game 107", "tap HammerArea", "press Body", "press 720,900 finger 2",
        fmt::format("move to {},900 finger 2", c.x)});
    player.Step();
    EXPECT_EQ(!Find("Game107")->Child("Cover")->IsActive(), c.isOff);
    EXPECT_FALSE(Find("Game107")->Child("MoleAnimation")->IsActive());
    // With the frame stepped above this comes to about 0.47 s, just short of the half second; the
    // next 0.1 s carries it past.
    player.Wait(0.45f);
    EXPECT_FALSE(Find("Game107")->Child("MoleAnimation")->IsActive());
    player.Wait(0.1f);
    EXPECT_EQ(Find("Game107")->Child("MoleAnimation")->IsActive(), c.isOff);
  }
  // Speaks for the last case, 1320, whose stage is still running its clear.
  Do({"expect clear"});
}

// Off past either line, the panel is seen to carry on out of the scene away from the finger.
TEST_F(Moles, ThePanelSlidesOffAwayFromTheFinger) {
  for (const float x : {40.0f, 1360.0f}) {
    SCOPED_TRACE(x);
    Do({"game 107", "tap HammerArea", "press Body", "press 720,900 finger 2",
        fmt::format("move to {},900 finger 2", x)});
    player.Step();
    // What slides away is an object of its own, since Cover is already switched off by now.
    auto slide = Find("Game107")->Child("CoverSliding");
    ASSERT_TRUE(slide);
    const float start = slide->transform().anchoredPosition.x;
    player.Step();
    player.Step();
    const float moved = slide->transform().anchoredPosition.x - start;
    // The sign is turned for the left side, so both cases ask for more than 50 units outward
    // within two frames.
    EXPECT_GT(x < 720 ? -moved : moved, 50);
    player.Wait(1);
    EXPECT_FALSE(Find("Game107")->Child("CoverSliding"));
  }
}

// The panel off a moment before the sand ends decides the try: the run-out that comes while the
// clear plays must not fail it.
TEST_F(Moles, ThePanelOffJustBeforeTheSandEndsStillClears) {
  Do({"tap HammerArea", "press Body", "press 720,900 finger 2"});
  while (Game().GetTimer() > 0.5f) player.Step();
  Do({"move to 1360,900 finger 2"});
  // Makes sure the sand really had time left when the panel went off; otherwise the test would
  // prove nothing about the order of the two.
  ASSERT_GT(Game().sandglassTimer->GetTime(), 0);
  EXPECT_FALSE(Find("Game107")->Child("Cover")->IsActive());
  // Long enough for the last half second of sand to run out while the clear is under way.
  player.Wait(4);
  EXPECT_EQ(Outcome(), Ending::Clear);
}

TEST_F(Moles, WithoutThePanelTheSandEndsInTimeOut) {
  player.Wait(61);
  EXPECT_EQ(Outcome(), Ending::Fail);
  EXPECT_EQ(CurrentGame()->failID(), "TimeOut");
}

// Sees the machine a quarter of a second late: lifts the hammer off once it is seen on the panel,
// then holds the cabinet where it was seen and slides the panel from where it was seen.
TEST(MolesLate, ALatePlayerSlidesThePanelOff) {
  const auto plays = [](std::uint64_t seed) {
    playtest::Player player{{.seed = seed}, "moles-late"};
    playtest::Perform(player, "game 107");
    // What the player takes in on one frame. All of it is recorded together, so hammer, body and
    // panel come from the same moment.
    struct Sight {
      bool isHammer;
      Vec2 hammer, body, cover;
    };
    const Ref<Object> stage = Find("Game107");
    const auto centre = [&](std::string_view name) {
      return stage->Child(name)->transform().WorldBounds().centre();
    };
    LateSight<Sight> late;
    bool lifted = false;
    for (int frame = 0; frame < 60 * 10 && CurrentGame()->ending() == Ending::None; ++frame) {
      const std::optional<Sight> seen =
          late.Watch({IsOn(stage->Child("HammerArea")), centre("HammerArea"), centre("Body"),
                      centre("Cover")});
      // Nothing has been seen yet while the delay fills, but frames must still pass for it to
      // fill.
      if (!seen) {
        player.Step();
        continue;
      }
      if (seen->isHammer) {
        // The late view goes on showing the hammer for a while after it is gone, so without this
        // flag the tap would be repeated on each of those frames.
        if (!lifted)
          playtest::Perform(player, fmt::format("tap {},{}", seen->hammer.x, seen->hammer.y));
        lifted = true;
        player.Step();
        continue;
      }
      // The cabinet's foot, below the panel.
      playtest::Perform(player, fmt::format("press {},{}", seen->body.x, seen->body.y - 300));
      // The body must already be held when this finger lands, or the panel does not answer to it.
      // The move to 1380 then takes it to 1380 - 720 = 660, beyond the edge at 600.
      playtest::Perform(player, fmt::format("press {},{} finger 2", seen->cover.x, seen->cover.y));
      playtest::Perform(player, fmt::format("move to 1380,{} finger 2", seen->cover.y));
      playtest::Perform(player, "release finger 2");
      playtest::Perform(player, "release");
      // Gives the clear time to play out. If the try is still undecided, the loop goes round and
      // slides again from a newer sight.
      player.Wait(3);
    }
    return CurrentGame()->ending() == Ending::Clear;
  };
  EXPECT_GE(WinsOfTwenty("game 107", plays), 18);
}

}  // namespace
}  // namespace ww
