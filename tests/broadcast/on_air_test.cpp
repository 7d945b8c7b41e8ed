/*
 * Tests a running broadcast from the countdown to its end. GoLive starts one and runs past the
 * countdown, after which taps and elapsed time feed viewers, revenue, satisfaction, fever and chat
 * through counters on the scene. Many tests overwrite those counters or limits once the broadcast
 * is live, to reach a threshold in a few taps. Saved values such as Subscribe, Camera and Stand
 * are written before GoLive instead, because the start of the broadcast reads them. ClickedEnd
 * pauses, and CallbackBroadcastQuitPop resumes with "closed" or ends with "quit".
 */
#include <gmock/gmock.h>

#include "base/utility.h"
#include "broadcast/popups/on_air_items.h"
#include "data/db_manager.h"
#include "engine/input/input.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class OnAir : public BroadcastFixture {
 protected:
  OnAir() {
    NameChannel("meow");
    Enter();
  }

  // Starts a broadcast as the setup popup would, and waits out the countdown.
  void GoLive(const BroadcastSetterSender& message = {.subject = "Talk"}) {
    scene().ClickedStartLiveStream(message);
    RunFor(3.2f);
  }
  // Taps the room as a finger does, and lifts it.
  void TapRoom(int times = 1) {
    for (int i = 0; i < times; ++i) Tap(Vec2(720, 1500));
  }
  static int ChatLines() { return scene().commentRoot->childCount(); }
};

TEST_F(OnAir, TheCountdownBlocksInputThenTheTickRuns) {
  scene().ClickedStartLiveStream({.subject = "Talk"});
  EXPECT_TRUE(scene().IsScreenBlocked());
  EXPECT_FALSE(scene().btnBack->IsActive());
  EXPECT_TRUE(scene().btnEnd->IsActive());
  std::vector<std::string> shown;
  // Looks at the counter on each frame for four seconds and keeps a text just when it differs from
  // the last one kept, so the list holds the order of the texts and not how long they stood.
  // Frames without a counter give an empty text and are skipped.
  for (int frame = 0; frame < 4 * kStepsPerSecond; ++frame) {
    Step();
    const Ref<Object> counter = Find("Counter");
    const std::string text = counter ? counter->GetComponent<Label>()->text : "";
    if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
  }
  EXPECT_THAT(shown, testing::ElementsAre("3", "2", "1", "ON AIR"));
  EXPECT_FALSE(scene().IsScreenBlocked());
  EXPECT_TRUE(scene().groupLiveStreamPanel->object().IsActive());
  EXPECT_FALSE(scene().groupLiveStreamBtns->object().IsActive());
  EXPECT_TRUE(scene().imgGrandMa->IsActive());
  // Time below its maximum shows that the tick has begun to use it up.
  EXPECT_LT(scene().onAirTime, scene().onAirTimeMax);
}

TEST_F(OnAir, StartingSatisfactionIsHeldBetweenNoneAndAll) {
  // Out of range starts are clamped: 130 shows as 100% and -5 as 0%, while 30 passes unchanged.
  for (const auto& [given, shown] : {std::pair(130, "100%"), {-5, "0%"}, {30, "30%"}}) {
    Enter();
    scene().ClickedStartLiveStream({.subject = "Talk", .satisfy = given});
    EXPECT_EQ(scene().txtHeartFamous->text, shown);
  }
  // An empty subject starts nothing.
  Enter();
  scene().ClickedStartLiveStream({.subject = ""});
  EXPECT_FALSE(scene().btnEnd->IsActive());
}

TEST_F(OnAir, ViewersStartAtTheSubscribersAndComeEveryTenthTap) {
  // The subscribers have to be saved before GoLive, since the viewers take their starting number
  // from them.
  BroadcastInfo info = box().GetBroadcastInfo();
  info.Subscribe = "5";
  box().SetBroadcastInfo(info);
  GoLive();
  EXPECT_EQ(scene().myPeople, "5");
  const int limit = scene().tabPeopleLimit;
  // One tap short of the limit must bring nobody. With a limit of 10 that is nine taps, and the
  // tenth below brings the sixth viewer.
  TapRoom(limit - 1);
  EXPECT_EQ(scene().myPeople, "5");
  TapRoom();
  EXPECT_EQ(scene().myPeople, "6");
  // One viewer has come since the start, so the revenue is one revenueAdder.
  EXPECT_EQ(scene().myRevenue, ToText(scene().revenueAdder));
  EXPECT_EQ(scene().txtPeople->text, "6");
}

TEST_F(OnAir, SatisfactionComesOneTapAfterItsLimitWithAPulseThatEnds) {
  GoLive();
  scene().satisfyLimit = 5;
  // Five taps reach the limit of 5 without passing it, so the point comes with the sixth.
  TapRoom(5);
  EXPECT_EQ(scene().mySatisfy, 0);
  TapRoom();
  EXPECT_EQ(scene().mySatisfy, 1);
  EXPECT_EQ(scene().txtHeartFamous->text, "1%");
  RunFor(1);
  EXPECT_EQ(scene().imgHeart->transform().scale, Vec2(1));
  // A pulse that starts while one shrinks takes over from it, so the heart comes back to its size.
  scene().satisfyLimit = 0;
  scene().TabResult();
  Step(25);
  // Makes sure that the second pulse really begins while the first is shrinking. Otherwise the
  // test would pass without trying the overlap.
  ASSERT_LT(scene().imgHeart->transform().scale.x, 1.5f);
  scene().TabResult();
  RunFor(2);
  EXPECT_EQ(scene().imgHeart->transform().scale, Vec2(1));
}

TEST_F(OnAir, AFeverComesAfterItsLimitAndMakesTapsCountTwice) {
  GoLive();
  scene().feverMax = 10;
  // Ten taps fill the gauge to 10/10 and the eleventh starts the fever, which empties the gauge
  // and hides its text.
  TapRoom(10);
  EXPECT_EQ(scene().txtFeverCount->text, "10/10");
  EXPECT_EQ(scene().feverTime, 0);
  TapRoom();
  EXPECT_EQ(scene().feverTime, scene().feverTimeMax);
  EXPECT_EQ(scene().txtFeverCount->text, "0/10");
  EXPECT_FALSE(scene().txtFeverCount->object().IsActive());
  const int counted = scene().tabPeopleCount;
  TapRoom();
  // During a fever a tap adds 2, and the count wraps at the limit. From 9 with a limit of 10 it
  // would go to 1.
  EXPECT_EQ(scene().tabPeopleCount, (counted + 2) % scene().tabPeopleLimit);
  // The fever stands still while the quit popup is open.
  scene().ClickedEnd();
  const float left = scene().feverTime;
  RunFor(2);
  EXPECT_EQ(scene().feverTime, left);
  scene().CallbackBroadcastQuitPop("closed");
  // Runs longer than a whole fever, so whatever was left when the popup opened is used up.
  RunFor(scene().feverTimeMax + 0.5f);
  EXPECT_EQ(scene().feverTime, 0);
  EXPECT_TRUE(scene().txtFeverCount->object().IsActive());
}

TEST_F(OnAir, TheLastSecondsPulseAndAQuitLeavesNoHighlightForTheNext) {
  GoLive();
  // Jumps close to the end, so that six steps are enough to bring the highlight on.
  scene().onAirTime = 5.45f;
  Step(6);
  EXPECT_EQ(scene().txtOnAirTime->color, (Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(scene().goOnAirTime->transform().scale, Vec2(1.1f));
  scene().ClickedEnd();
  scene().CallbackBroadcastQuitPop("quit");
  EXPECT_FALSE(scene().imgGrandMa->IsActive());
  // Goes live again without entering the scene anew, because a colour or scale left over from the
  // first broadcast would show up just then.
  GoLive();
  EXPECT_EQ(scene().txtOnAirTime->color, Color::Rgb(0xFFFFFF));
  EXPECT_EQ(scene().goOnAirTime->transform().scale, Vec2(1));
}

TEST_F(OnAir, ViewersWriteInTheChatAndAreKeptOnce) {
  GoLive();
  RunFor(20);
  const auto fans = box().GetBroacastFans_List();
  EXPECT_FALSE(fans.empty());
  // A fan may write more than once, so there are at least as many lines as fans.
  EXPECT_GE(ChatLines(), static_cast<int>(fans.size()));
  std::set<std::string> names;
  // insert reports false for a name that is already in the set, so a fan kept twice fails here.
  for (const BroadcastFans& fan : fans) EXPECT_TRUE(names.insert(fan.FanName).second);
  // At full satisfaction a line comes at every tick once viewers are known.
  scene().mySatisfy = 100;
  const int before = ChatLines();
  RunFor(1);
  EXPECT_GE(ChatLines() - before, 9);
  const auto line = scene().commentRoot->Child(0)->GetComponent<BroadcastItemSetter_Comment>();
  EXPECT_EQ(line->txtComment->text.substr(0, 1), ":");
}

TEST_F(OnAir, WithoutNicknamesOrLinesTheChatStaysQuiet) {
  GoLive();
  scene().fanListAll.clear();
  scene().normalComments.clear();
  scene().goodComments.clear();
  scene().hateComments.clear();
  // With a fan known and satisfaction full a line would be due, but all three comment lists are
  // empty. The tick has to cope with having nothing to pick from.
  box().AddBroadcastFans("kept", 1, 1, 0);
  scene().mySatisfy = 100;
  RunFor(3);
  EXPECT_EQ(ChatLines(), 0);
}

TEST_F(OnAir, QuittingRoundsThePlayedTimeUpAndTheEndOfTimeStopsTheTick) {
  GoLive();
  scene().ClickedEnd();
  RunFor(1);
  const float left = scene().onAirTime;
  scene().CallbackBroadcastQuitPop("closed");
  EXPECT_EQ(scene().onAirTime, left);  // Nothing passed while it was asked.
  GoLive();
  scene().onAirTime = 0.25f;
  // Half a second is more than the 0.25 that is left, so the time has to stop at 0 and not go on
  // to -0.25.
  RunFor(0.5f);
  EXPECT_EQ(scene().onAirTime, 0);
  EXPECT_EQ(scene().txtOnAirTime->text, "방송종료까지 0s");
  EXPECT_FALSE(scene().groupFeverUI->IsActive());
}

TEST_F(OnAir, ACatThatSuitsTheSubjectShowsABuff) {
  GoLive({.subject = "Talk", .catID = "Cheese", .satisfy = 10});
  ASSERT_EQ(scene().buffPos->childCount(), 1);
  const auto buff = scene().buffPos->Child(0)->GetComponent<BroadcastBuffObjSetter>();
  EXPECT_EQ(buff->buffEffect->text, "<sprite=11>+10");
  GoLive({.subject = "Gaming", .catID = "Cheese"});
  // The second broadcast runs in the same scene, so the buff of the first must have left too. The
  // step gives it time to go.
  Step();
  EXPECT_EQ(scene().buffPos->childCount(), 0);
}

TEST_F(OnAir, ALevelWithoutARowLeavesItsEffect) {
  BroadcastInfo info = box().GetBroadcastInfo();
  info.Camera = 999;
  box().SetBroadcastInfo(info);
  // 7 serves as a marker. No row exists for camera level 999, so nothing may overwrite it, while
  // the computer's row for level 0 still sets the revenue below.
  scene().tabPeopleLimit = 7;
  GoLive();
  EXPECT_EQ(scene().tabPeopleLimit, 7);
  EXPECT_EQ(scene().revenueAdder, DBManager::Instance().GetBroadcastComputer(0)->Revenue);
}

TEST_F(OnAir, TheStandBringsViewersEveryTenSecondsButNotWhilePaused) {
  BroadcastInfo info = box().GetBroadcastInfo();
  info.Stand = 3;
  box().SetBroadcastInfo(info);
  GoLive();
  const int adder = scene().autoTapAdder;
  // With an adder of 0 the comparisons below would hold even if the stand did nothing.
  ASSERT_GT(adder, 0);
  // Just over ten seconds, so the stand has paid once. The channel has no subscribers here, so the
  // viewers are the adder alone.
  RunFor(10.1f);
  EXPECT_EQ(scene().myPeople, ToText(adder));
  EXPECT_EQ(scene().myRevenue, ToText(adder * scene().revenueAdder));
  scene().ClickedEnd();
  // Two more payments would fall into these twenty seconds if the pause did not hold them back.
  RunFor(20);
  EXPECT_EQ(scene().myPeople, ToText(adder));
}

}  // namespace
}  // namespace ww
