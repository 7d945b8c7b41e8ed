/*
 * Runs whole stages and checks the rules of the game scene that the stages share: which ending
 * counts, when the briefing opens, how touches and the clock use the limit box, how pauses overlap
 * and how two pads move a figure. Tests enter a game, call its methods or send its messages, let
 * time pass, and read the labels, popups and saved results. Several depend on exact waits,
 * checking just before and just after a delay runs out.
 */
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "engine/animation/animator.h"
#include "engine/templates/scenes.h"
#include "engine/ui/label.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

// Stands in for a pad's controller, and for the figure that a pad moves.
class PadDouble final : public Component, public DirectionPad, public PadFigure {
 public:
  // The top has the larger y, so the defaults span 1440 by 2560 with y pointing up.
  Vec2 vector{0}, topLeft{0, 2560}, botRight{1440, 0};

  Vec2 GetPadVector() const override { return vector; }
  Vec2 GetTopLeftPosition() const override { return topLeft; }
  Vec2 GetBotRightPosition() const override { return botRight; }
  bool IsStartingTarget() const override { return true; }
};
WW_COMPONENT(PadDouble);

class GameSceneTest : public StageFixture {
 protected:
  static std::string Limit() { return game().limitCountTxt->text; }
  static int IQ() { return box().GetHavings(HaveID::IQ); }

  // Takes the game's own field by reference, so the game reads the double from then on.
  static Ref<PadDouble> Replace(Ref<Object>& pad) {
    pad = Object::Create("Pad");
    return pad->AddComponent<PadDouble>();
  }
};

TEST_F(GameSceneTest, TheFirstEndingDecidesEvenWhileItIsDelayed) {
  Enter(kPlainGame);
  const int before = IQ();
  // Stages set this themselves before they report.
  game().SetGameFinished(true);
  // The clear is decided now but takes effect after half a second. The fail and the second clear
  // that follow fall into that wait and must change nothing.
  game().GameClear(0.5f, true);
  EXPECT_TRUE(game().IsScreenBlocked());
  game().GameOver("Dog", true);
  game().GameClear(true);
  RunFor(0.4f);
  // At 0.4 seconds the delay is still running, so nothing has been credited yet.
  EXPECT_EQ(IQ(), before);

  RunFor(0.2f);
  // Even with the finished flag taken back, a clear that has already happened must not be counted
  // again.
  game().SetGameFinished(false);
  game().GameClear(true);
  RunFor(1.4f);
  // About 2 seconds have passed since the first clear, and its popup is still to come.
  EXPECT_EQ(popups()->childCount(), 0);
  RunFor(2);
  EXPECT_EQ(popups()->childCount(), 1);
  EXPECT_TRUE(Find("ClearTalkPop"));
  // One win's worth: a second clear that got through would have added another 8.
  EXPECT_EQ(IQ(), before + 8);
  EXPECT_EQ(box().GetUserAction(UserActionID::Failed), 0);
  EXPECT_EQ(device.vibrations(), 0);
}

TEST_F(GameSceneTest, NoClearFollowsAFail) {
  Enter(kPlainGame);
  game().GameOver(0.5f, "Dog", true);
  game().GameClear(true);
  game().GameOver("Other", true);
  RunFor(3);
  // The first fail keeps its own ID, although another was reported during its delay.
  EXPECT_EQ(game().failID(), "Dog");
  EXPECT_EQ(popups()->childCount(), 1);
  EXPECT_EQ(box().GetStages(kPlainStage)->Win, 0);
  EXPECT_EQ(box().GetUserAction(UserActionID::Failed), 1);
}

TEST_F(GameSceneTest, TheBriefingOpensBeforeTheFirstWinOfAModeButNotOnARetry) {
  struct Case {
    int gameId;
    // Changes the save before the scene loads. The effects add up from row to row, so rows cannot
    // be moved freely.
    void (*prepare)();
    bool isRetry, isShown;
  };
  // In order, since a stage that is won stays won.
  const Case kCases[] = {
      {kPlainGame, [] {}, false, true},
      {kPlainGame, [] {}, true, false},
      {kPlainGame, [] { box().SetStages_WinToSkip(kPlainStage); }, false, false},
      {kPlainGame, [] { box().SetStages_Win(kPlainStage); }, false, false},
      {kHardGame, [] {}, false, true},
      {kHardGame, [] { box().SyncGameModeWins(kHardGame, 1, 0); }, false, true},
      {kHardGame, [] { box().SyncGameModeWins(kHardGame, 1, 1); }, false, false},
      {kHardGame, [] { box().SyncGameModeWins(kHardGame, 1, 2); }, false, false},
  };
  for (const Case& c : kCases) {
    c.prepare();
    HandOver(c.gameId);
    Global.isRetry = c.isRetry;
    LoadScene("GameScene");
    SCOPED_TRACE(testing::Message()
                 << c.gameId << " won " << Global.currentStageData->Win << " in hard mode "
                 << box().GetGameModeWins_GameWin(kHardGame));
    EXPECT_EQ(Find("QuizPop") != nullptr, c.isShown);
    EXPECT_EQ(game().IsGamePause(), c.isShown);
    // Loading the scene uses the retry flag up, so it cannot hide the briefing of a later stage.
    EXPECT_FALSE(Global.isRetry);
  }
}

TEST_F(GameSceneTest, TouchesCountDownToZeroAndEndNothing) {
  Enter(kItemGame);
  EXPECT_EQ(Limit(), "3");
  // From 3 the four touches leave 2, 1, 0 and 0: the count stops at zero and does not go negative.
  for (const int left : {2, 1, 0, 0}) {
    EXPECT_EQ(game().CountTouch(true, {300, 900}), left);
    EXPECT_EQ(Limit(), ToText(left));
  }
  EXPECT_EQ(game().playCount, 4);
  // The fourth touch is still counted as a play but no longer vibrates.
  EXPECT_EQ(device.vibrations(), 3);
  EXPECT_EQ(Find("ResultEffect")->transform().position(), Vec2(300, 900));
  RunFor(2);
  EXPECT_FALSE(Find("ResultEffect"));
  EXPECT_FALSE(game().IsGamePause());
}

TEST_F(GameSceneTest, ACountedTouchShowsInTheBoxOfATimedGameUntilTheClockWritesAgain) {
  Enter(kPadGame);
  game().actionLimit = 3;
  // The clock and the touches share one box. The count of 2 stays until the next step, when the
  // clock writes its 10 over it.
  EXPECT_EQ(game().CountTouch(false, {}), 2);
  EXPECT_EQ(Limit(), "2");
  Step();
  EXPECT_EQ(Limit(), "10");

  // With the clock stopped nothing overwrites the box, so the 1 is still there after a step.
  game().StopTimer();
  EXPECT_EQ(game().CountTouch(false, {}), 1);
  Step();
  EXPECT_EQ(Limit(), "1");
}

TEST_F(GameSceneTest, AWrongEffectMarksTheMiddleOfTheStageAndEndsNothing) {
  Enter(kPlainGame);
  game().Receive("WrongEffect");
  // Sent in the spelling that is used here; it adds neither a second vibration nor an ending.
  game().Receive("PicthResult");
  const Ref<Object> effect = Find("ResultEffect");
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->transform().position(), game().gameParent->transform().WorldBounds().centre());
  EXPECT_EQ(device.vibrations(), 1);
  RunFor(2);
  EXPECT_FALSE(Find("ResultEffect"));
  EXPECT_EQ(game().ending(), Ending::None);
  EXPECT_FALSE(game().IsScreenBlocked());
}

TEST_F(GameSceneTest, TheCountdownTicksNineTimesInTenSecondsAndStopsAtZero) {
  Enter(kPadGame);
  EXPECT_EQ(Limit(), "10");
  std::vector<Ref<SoundResource>> ticks;
  // One second longer than the limit, to show that the clock stays at 0 and ticks no more.
  for (int frame = 0; frame < 11 * kStepsPerSecond; ++frame) {
    Step();
    for (const Ref<SoundResource>& sound : FindComponents<SoundResource>()) {
      // A sound lives for many frames, so it is counted when it is first seen and not on every
      // frame.
      const bool isNew = std::ranges::count(ticks, sound.get(), &Ref<SoundResource>::get) == 0;
      if (isNew && sound->soundCode == SoundCode::SFX_19) ticks.push_back(sound);
    }
  }
  EXPECT_EQ(ticks.size(), 9u);
  EXPECT_EQ(Limit(), "0");
  EXPECT_NEAR(game().GetLimitTime(), 0, 0.02f);
}

TEST_F(GameSceneTest, ClosingTheHintLeavesTheStagesOwnPause) {
  Enter(kPadGame);
  const float limit = game().GetLimitTime();
  game().ClickedHint();
  RunFor(1);
  // The stage pauses itself while the hint already holds the game. Closing the hint may lift just
  // the hint's pause, so the clock and the play time must stand still.
  game().SetGamePause(true);
  game().Receive("ClosedHintPop");
  RunFor(1);
  EXPECT_EQ(game().GetLimitTime(), limit);
  EXPECT_EQ(game().playTime, 0);

  game().SetGamePause(false);
  RunFor(1);
  EXPECT_NEAR(game().GetLimitTime(), limit - 1, 0.02f);
  EXPECT_EQ(game().playTime, 1);
}

TEST_F(GameSceneTest, TheSecondPadMovesTheLastFigureWithinTheFirstPadsBounds) {
  // The doubles go on the prefab before the scene loads, so that the figures in the stage are made
  // with them.
  for (const char* figure : {"Bystander", "Walker"}) {
    Utility::GetPrefabs_Game(kPadGame)->Child(figure)->AddComponent<PadDouble>();
  }
  HandOver(kPadGame);
  // A retry skips the briefing, which would otherwise pause the game.
  Global.isRetry = true;
  Service<Scenes>().Load("GameScene");
  const Ref<PadDouble> first = Replace(game().joypad), second = Replace(game().joypad2);
  Step(2);
  // The second pad keeps its wide default bounds, so a figure that stops at 600, 1000 has been
  // held by the first pad's corner.
  first->topLeft = {600, 1000};
  first->vector = {1, 0};
  const Ref<Object> walker = Find("Walker");
  const auto state = [&] { return walker->GetComponent<Animator>()->CurrentState(); };

  second->vector = {-1, 1};
  // Two steps to the left and up leave the walker short of the corner; the second that follows
  // takes it there and keeps it there.
  Step(2);
  EXPECT_EQ(walker->transform().position(), Vec2(703, 917));
  RunFor(1);
  EXPECT_EQ(walker->transform().position(), Vec2(600, 1000));
  EXPECT_EQ(state().name, "Move");
  // More than two rounds of the animation have played, which cannot happen if each frame starts it
  // again.
  EXPECT_GT(state().normalizedTime, 2) << "it was restarted on the way";

  second->vector = {0, 0};
  Step();
  EXPECT_EQ(state().name, "Stop");
  second->vector = {1, 0};
  // The pad is pushed to the right, away from the corner, so it is the pause that keeps the walker
  // in place.
  game().SetGamePause(true);
  Step(2);
  EXPECT_EQ(walker->transform().position(), Vec2(600, 1000));
}

}  // namespace
}  // namespace ww
