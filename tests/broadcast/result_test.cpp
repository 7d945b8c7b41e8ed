/*
 * Tests the popup that ends a broadcast and what it pays. End writes the winnings into the scene
 * and creates the popup directly, without a live broadcast. Collect pays the winnings as they are
 * and a rewarded ad pays them doubled, and either may be followed by an offer to upload the
 * recording. The payment goes into coins, stars and subscribers, and the scene then returns to its
 * idle screen with the wait running.
 */
#include <gmock/gmock.h>

#include "base/utility.h"
#include "broadcast/popups/result_pops.h"
#include "data/db_manager.h"
#include "platform/scripted/scripted_services.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class Result : public BroadcastFixture {
 protected:
  Result() {
    NameChannel("meow");
    Enter();
  }

  // Ends a broadcast that won these, as the tick does.
  BroadcastResultPopSetter& End(float seconds, std::string_view viewers, std::string_view revenue,
                                float satisfy) {
    // The winnings must be in place before the popup is created, since it takes them from the
    // scene. The reference returned is good until that popup is destroyed.
    scene().myPeople = viewers;
    scene().myRevenue = revenue;
    scene().mySatisfy = satisfy;
    scene().selectedOnAirData = {.subject = "Talk", .catID = "Cheese"};
    scene().CreateBroadcastResultPop(seconds);
    Step(30);
    return *Find("BroadcastResultPop")->GetComponent<BroadcastResultPopSetter>();
  }
  void TapIn(std::string_view popup, std::string_view button) {
    // Searches for the button inside the named popup, so a button of the same name elsewhere is
    // not hit.
    Tap(Utility::FindGameObject(*Find(popup), button).get());
    Step(10);
  }
  static std::string Subscribers() { return box().GetBroadcastInfo().Subscribe; }
};

TEST_F(Result, StarsAndPictureFollowSatisfaction) {
  // The columns are satisfaction, fewest stars, most stars and picture number.
  for (const auto& [satisfy, fewest, most, picture] : {std::tuple(20.0f, 0, 0, 1),
                                                       {40.0f, 0, 0, 2},
                                                       {60.0f, 1, 1, 3},
                                                       {80.0f, 2, 3, 4},
                                                       {100.0f, 2, 5, 5}}) {
    std::set<int> stars;
    // The stars vary from one popup to the next within a range. Forty popups let both ends turn
    // up, which the first and last element of the sorted set then show.
    for (int i = 0; i < 40; ++i) {
      BroadcastResultPopSetter& pop = End(60, "100", "50", satisfy);
      stars.insert(pop.resultStar);
      EXPECT_EQ(pop.imgResult->sprite.name(), fmt::format("img_brc_result{}", picture));
      // The popup has to be gone before the next round, or Find could return this one again.
      pop.object().Destroy();
      Step();
    }
    EXPECT_EQ(*stars.begin(), fewest) << satisfy;
    EXPECT_EQ(*stars.rbegin(), most) << satisfy;
  }
}

TEST_F(Result, TheTimeIsShownInWholeSeconds) {
  // Fractions are cut off and not rounded: 59.9 seconds read 0m59s, and 60 turn over to 1m0s.
  for (const auto& [seconds, shown] :
       {std::pair(59.9f, "0m59s"), {60.0f, "1m0s"}, {13.0f, "0m13s"}, {125.0f, "2m5s"}}) {
    BroadcastResultPopSetter& pop = End(seconds, "0", "0", 0);
    EXPECT_EQ(pop.txtOnAirTime->text, shown);
    EXPECT_EQ(pop.subscribe, "0");
    pop.object().Destroy();
    Step();
  }
}

TEST_F(Result, CollectingPaysOnceAndOffersAnUpload) {
  box().AddCoins("7");
  BroadcastResultPopSetter& pop = End(60, "200", "50", 70);
  // Copied now, because the popup is gone by the time the stars are compared.
  const int stars = pop.resultStar;
  TapIn("BroadcastResultPop", "Collect");
  TapIn("BroadcastResultPop", "Double");  // Too late: it pays nothing more.
  RunFor(1);
  // The 7 coins from before and the 50 won.
  EXPECT_EQ(box().GetCoins(), "57");
  EXPECT_EQ(box().GetHavings(HaveID::Star), stars);
  // A tenth of the 200 viewers subscribe.
  EXPECT_EQ(Subscribers(), "20");
  EXPECT_EQ(box().GetBroadcastInfo().LiveGrade, 0);
  ASSERT_TRUE(Find("BroadcastUploadPop"));
  TapIn("BroadcastUploadPop", "Upload");
  RunFor(1);
  const auto recs = box().GetBroacastRecs_List();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].CoinProfit, "50");
  EXPECT_EQ(recs[0].LiveCat, "Cheese");
  EXPECT_FALSE(Find("BroadcastResultPop"));
  // Back on the idle screen, with the wait before the next broadcast.
  EXPECT_TRUE(scene().groupWaitPanel->IsActive());
  EXPECT_TRUE(scene().imgRecCaution->object().IsActive());
  EXPECT_FALSE(scene().btnEnd->IsActive());
  EXPECT_FALSE(box().GetBroadcastInfo().EndTime.empty());

  // With the one slot taken, no upload is offered.
  End(60, "10", "5", 0);
  TapIn("BroadcastResultPop", "Collect");
  RunFor(1);
  EXPECT_FALSE(Find("BroadcastUploadPop"));
  EXPECT_FALSE(Find("BroadcastResultPop"));
  // 57 from before and the 5 of this broadcast, paid although no upload was offered.
  EXPECT_EQ(box().GetCoins(), "62");
}

TEST_F(Result, AnAdDoublesEverythingOnceInWhateverOrderItsEventsCome) {
  // The reward may arrive before or after the ad closes, and both orders must pay double exactly
  // once. An ad that closes without a reward pays nothing by itself.
  for (const AdOutcome outcome :
       {AdOutcome::RewardThenClose, AdOutcome::CloseThenReward, AdOutcome::CloseOnly}) {
    SCOPED_TRACE(static_cast<int>(outcome));
    device.ads().outcome = outcome;
    box().SetHavings(HaveID::Star, 0);
    // Takes away whatever the previous round paid, so the sums below start from 0.
    box().AddCoins("-" + box().GetCoins());
    BroadcastInfo info = box().GetBroadcastInfo();
    info.Subscribe = "0";
    box().SetBroadcastInfo(info);
    // A recording left from the previous round would fill the one slot, and no upload would be
    // offered.
    for (const auto& rec : box().GetBroacastRecs_List()) box().RemoveBroadcastRecs(rec.idx);

    BroadcastResultPopSetter& pop = End(60, "1000", "300", 100);
    const int stars = pop.resultStar;
    pop.ClickedBtnAds();
    EXPECT_TRUE(pop.btnGetResult->interactable);  // Asking for the ad disables nothing.
    // Long enough for the ad to open and for its events to arrive in either order.
    RunFor(8);
    const bool isPaid = outcome != AdOutcome::CloseOnly;
    EXPECT_EQ(pop.IsPaying(), isPaid);
    // Without a reward the popup is still waiting, and Collect pays the single amount.
    if (!isPaid) TapIn("BroadcastResultPop", "Collect");
    RunFor(1);
    EXPECT_EQ(box().GetCoins(), isPaid ? "600" : "300");
    EXPECT_EQ(box().GetHavings(HaveID::Star), (isPaid ? 2 : 1) * stars);
    // 1000 viewers bring 100 subscribers, or 200 when doubled. Both reach grade 1.
    EXPECT_EQ(Subscribers(), isPaid ? "200" : "100");
    EXPECT_EQ(box().GetBroadcastInfo().LiveGrade, 1);
    TapIn("BroadcastUploadPop", "Upload");
    RunFor(1);
    ASSERT_EQ(box().GetBroacastRecs_List().size(), 1u);
    EXPECT_EQ(box().GetBroacastRecs_List()[0].CoinProfit, "300");  // The recording keeps it single.
    EXPECT_FALSE(Find("BroadcastResultPop"));
  }
}

}  // namespace
}  // namespace ww
