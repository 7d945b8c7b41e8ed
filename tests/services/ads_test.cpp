/*
 * Plays fake ads through the ad manager and the watch-an-ad button, and checks what the requester
 * hears, what it is paid and what becomes of the sound. A test sets the outcome on the device's ad
 * units, then either asks the manager directly and collects raw results through Hear, or taps the
 * popup's button, which goes through WatchAd and counts rewards. The manager holds loaded or
 * failed ads from one request to the next, so the order of the cases and the calls to Reload are
 * part of what is tested.
 */
#include "app/sound/sound_manager.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/watch_ad.h"
#include "tests/support/game_fixture.h"

namespace ww {

class AdRequester final : public Component {
 public:
  std::vector<AdMobResult> answers;
  int rewards = 0;
  int otherTaps = 0;

  static void Describe(Type<AdRequester>& type) {
    // Gives the tests the manager's raw results, past WatchAd, so a second or unwanted answer
    // shows up in the list.
    type.Message(
        "Hear", +[](AdRequester& self, AdMobResult result) { self.answers.push_back(result); });
    type.Message(
        "OnOther", +[](AdRequester& self) { ++self.otherTaps; });
    type.Message("OnAds", &AdRequester::OnAds);
    // WatchAd refuses a requester that lacks the reply it is to use, so this has to match the Shop
    // placement in OnAds.
    DescribeAdReply(type, "OnAdMobResult_Shop");
  }

  void OnAds() {
    // Rewards rise nowhere else, so the count is the number of times an ad has paid.
    WatchAd(*this, {AdPlacement::Shop}, [this] { ++rewards; });
  }
};

WW_COMPONENT(AdRequester);

namespace {

using enum AdMobResult;
using testing::ElementsAre;

class AdsTest : public GameFixture {
 protected:
  void Ask(AdPlacement placement = AdPlacement::Shop) {
    AdMobManager::Instance().ShowAds(placement, popup, "Hear");
  }
  void Reload(AdPlacement placement = AdPlacement::Shop) {
    AdMobManager::Instance().Reset(placement);
    // The load that the reset starts needs frames to finish before the next request.
    Step(2);
  }
  std::vector<AdMobResult> Answers() {
    // The wait comes first and the exchange empties the list, so a call returns what came since
    // the last one, including answers from before the wait.
    RunFor(3);
    return std::exchange(requester->answers, {});
  }
  static std::string Notice() {
    const Ref<Object> notice = Find("AdsNoticePop");
    // A popup that is not there reads as an empty text, which lets a test expect "" for no notice.
    return notice ? notice->Child("Panel/Comment")->GetComponent<Label>()->text : "";
  }

  // Must stay above requester, whose initialiser looks the component up on this popup.
  Ref<Object> popup = Spawn(R"(
components: [AdRequester]
children:
  - {name: Ads, at: [300, 100], size: 150, onClick: OnAds}
  - {name: Other, at: [600, 100], size: 150, onClick: OnOther}
)");
  Ref<AdRequester> requester = popup->GetComponent<AdRequester>();
};

// The cases run in a row on one manager, since some of them check that a reward from the ad before
// does not pay for the next one.
TEST_F(AdsTest, EveryOrderOfEventsGivesOneAnswerAndTheSoundBack) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    AdMobResult answer;
    const char* rewardType = kAdRewardType;
    int gapSteps = 1;
    AdOutcome fallback = AdOutcome::CloseOnly;
    bool hasFallback = true;
  };
  using enum AdOutcome;
  // The reward's type matters when it comes after the close: "coins" before the close still gives
  // Clear, but after it the answer is Closed. With a gap of 90 steps even the right type comes too
  // late, and the case after it shows that this late reward is not kept.
  const Case cases[] = {
      {"reward, close", RewardThenClose, Clear, "coins"},
      {"close, reward", CloseThenReward, Clear},
      {"close, another reward", CloseThenReward, Closed, "coins"},
      {"close alone, unpaid by the last reward", CloseOnly, Closed},
      {"a reward that is too late", CloseThenReward, Closed, kAdRewardType, 90},
      {"close alone, unpaid by the late reward", CloseOnly, Closed},
      {"the fallback pays for any close", ShowFailure, Clear},
      {.name = "the fallback fails too",
       .outcome = ShowFailure,
       .answer = ShowFail,
       .fallback = ShowFailure},
      {.name = "no fallback", .outcome = ShowFailure, .answer = ShowFail, .hasFallback = false},
      {"and it still works", RewardThenClose, Clear},
  };
  // Emptied so that the music started next is sound 0, whose volume is checked after each ad.
  device.speaker().sounds.clear();
  app().PlayBGM("BGM", "Main1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.ads().outcome = c.outcome;
    device.ads().rewardType = c.rewardType;
    device.ads().gapSteps = c.gapSteps;
    device.fallbackAds().outcome = c.fallback;
    device.fallbackAds().failsToLoad = !c.hasFallback;
    // Comes after the settings, because whether the fallback loads is decided while loading.
    Reload();
    Ask();
    // No frame has passed since the request: the flag and the silence are there at once, before
    // the ad can make a sound.
    EXPECT_TRUE(Global.isAdsOn);
    EXPECT_EQ(FindComponent<SoundResource>()->volume, 0);
    // One element exactly, so a close and a reward for the same ad may not both be answered.
    EXPECT_THAT(Answers(), ElementsAre(c.answer));
    EXPECT_FALSE(Global.isAdsOn);
    EXPECT_EQ(device.speaker().sounds.at(0).volume, 1);
  }
  EXPECT_EQ(device.analytics().events.back(),
            (AnalyticsEvent{"AdsView", {{"adsPosition", "AdsShop"}}}));
}

TEST_F(AdsTest, MusicThatIsSwitchedOffStaysOff) {
  // After the ad the volume goes back to the player's setting, here 0, and not simply to 1.
  Global.bgmVal = 0;
  app().PlayBGM("BGM", "Main1");
  Ask();
  EXPECT_THAT(Answers(), ElementsAre(Clear));
  EXPECT_EQ(FindComponent<SoundResource>()->volume, 0);
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainByTheNextRequestAndReportedOnce) {
  device.ads().failsToLoad = true;
  Reload();
  Ask();
  // The request finds the failed load and says NotLoaded at once, then loads again. That second
  // failure arrives later as LoadFail, and after it nobody is waiting, so the next Reload fails
  // unheard.
  EXPECT_THAT(requester->answers, ElementsAre(NotLoaded));
  EXPECT_FALSE(Global.isAdsOn);
  EXPECT_THAT(Answers(), ElementsAre(NotLoaded, LoadFail));
  Reload();
  EXPECT_THAT(Answers(), ElementsAre());

  device.ads().failsToLoad = false;
  // Loading works now, but the unit still holds its last failure: this request hears NotLoaded and
  // starts the load that the following one shows.
  Ask();
  EXPECT_THAT(Answers(), ElementsAre(NotLoaded));
  Ask();
  EXPECT_THAT(Answers(), ElementsAre(Clear));
}

TEST_F(AdsTest, AFallbackAdOnScreenSurvivesAnotherPlacementsReload) {
  device.ads().outcome = AdOutcome::ShowFailure;
  Ask();
  // Two frames are enough for the first ad to fail and the fallback to take its place before the
  // other placement reloads.
  Step(2);
  Reload(AdPlacement::Roulette);
  EXPECT_THAT(Answers(), ElementsAre(Clear));
}

TEST_F(AdsTest, AButtonBlocksInputUntilItHasPaidAndThenWorksAgain) {
  for (int round = 1; round <= 2; ++round) {
    Tap(popup->Child("Ads"));
    // At 0.3 seconds the ad is over but not yet paid, and a tap on the other button must be lost.
    // In round 2 both counts still stand at 1 here, and reach 2 after the next half second.
    RunFor(0.3f);
    ASSERT_FALSE(Global.isAdsOn);
    Tap(popup->Child("Other"));
    EXPECT_EQ(requester->otherTaps, round - 1);
    EXPECT_EQ(requester->rewards, round - 1);
    RunFor(0.5f);
    EXPECT_EQ(requester->rewards, round);
    Tap(popup->Child("Other"));
    EXPECT_EQ(requester->otherTaps, round);
  }
  EXPECT_THAT(device.ads().shows, ElementsAre("shop", "shop"));
}

TEST_F(AdsTest, AButtonExplainsAFailureOnceAndPaysNothing) {
  // Closing an ad early is the player's own choice, so it brings neither a reward nor a notice.
  device.ads().outcome = AdOutcome::CloseOnly;
  device.fallbackAds().failsToLoad = true;
  Tap(popup->Child("Ads"));
  RunFor(2);
  EXPECT_EQ(Notice(), "");

  device.ads().outcome = AdOutcome::ShowFailure;
  device.ads().failsToLoad = true;
  // The first press has an ad from when loading still worked; it fails to show and gives
  // AdsLoadFail. Its replacement cannot load, so the second press finds nothing and gives
  // AdsNotYet.
  for (const char* id : {"AdsLoadFail", "AdsNotYet"}) {
    Tap(popup->Child("Ads"));
    RunFor(2);
    EXPECT_EQ(Notice(), DBManager::Instance().GetUIText(id));
    Tap(Find("OK"));
    RunFor(1);
    EXPECT_EQ(Notice(), "");
  }
  EXPECT_EQ(requester->rewards, 0);
}

TEST_F(AdsTest, AfterEveryOrderOfEventsTheButtonPaysOnceAndThenWorksAgain) {
  struct Case {
    const char* name;
    AdOutcome outcome;
    int rewards;
    const char* notice = nullptr;
    bool loads = true;
    bool fallbackLoads = true;
  };
  using enum AdOutcome;
  const Case cases[] = {
      {"reward, close", RewardThenClose, 1},
      {"close, reward", CloseThenReward, 1},
      {"close alone", CloseOnly, 0},
      {"the fallback instead", ShowFailure, 1},
      {"no fallback", ShowFailure, 0, "AdsLoadFail", true, false},
      {"a failed load", RewardThenClose, 0, "AdsNotYet", false},
  };
  // Presses the button, checks that everything is back to rest, closes the notice so that it
  // cannot cover the next press, and returns how many rewards this press brought.
  const auto press = [&](const char* notice) {
    const int before = requester->rewards;
    Tap(popup->Child("Ads"));
    RunFor(3);
    EXPECT_FALSE(IsWatchingAd());
    EXPECT_FALSE(Global.isAdsOn);
    EXPECT_EQ(device.speaker().sounds.at(0).volume, 1);
    EXPECT_EQ(Notice(), notice ? DBManager::Instance().GetUIText(notice) : "");
    if (notice) Tap(Find("OK"));
    RunFor(1);
    return requester->rewards - before;
  };
  device.speaker().sounds.clear();
  app().PlayBGM("BGM", "Main1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device.ads().outcome = c.outcome;
    device.ads().failsToLoad = !c.loads;
    device.fallbackAds().failsToLoad = !c.fallbackLoads;
    Reload();
    EXPECT_EQ(press(c.notice), c.rewards);

    device.ads().outcome = RewardThenClose;
    // There is no Reload after this, so the button has to recover through its own requests.
    device.ads().failsToLoad = device.fallbackAds().failsToLoad = false;
    // That request found the failed load, and tried again.
    if (!c.loads) {
      EXPECT_EQ(press("AdsNotYet"), 0);
    }
    EXPECT_EQ(press(nullptr), 1);
  }
}

TEST_F(AdsTest, ARequesterThatIsGoneLeavesThePlacementReady) {
  Tap(popup->Child("Ads"));
  // The requester goes while its ad is still running, so the answer has nobody to reach.
  popup->Destroy();
  RunFor(2);
  EXPECT_FALSE(IsWatchingAd());
  EXPECT_FALSE(Global.isAdsOn);
  // The last load is the shop's: the used ad is replaced although its requester is gone.
  EXPECT_EQ(device.ads().loads.size(), 7);
  EXPECT_EQ(device.ads().loads.back(), "shop");
}

TEST_F(AdsTest, EveryPlacementIsAskedForAndResetByItsOwnName) {
  struct Case {
    const char* request;
    const char* reset;
    const char* unit;
  };
  const Case cases[] = {
      {"ShowAds_Roulette", "Reset_Roulette", "roulette"},
      {"ShowAds_FailCatfood", "Reset_FailCatfood", "fail"},
      {"ShowAds_UnLockStage", "Reset_UnLockStage", "unlock"},
      {"ShowAds_Shop", "Reset_Shop", "shop"},
      {"ShowAds_HintCatfood", "Reset_HintCatfood", "hint"},
      {"ShowAds_ChainFail", "Reset_ChainFail", "retry"},
  };
  Object& manager = AdMobManager::Instance().object();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // Sent by name, as the manager's messages are what is tested here; the unit that shows must
    // belong to the name.
    manager.Send(c.request, Callback{popup, "Hear"});
    EXPECT_EQ(device.ads().shows.back(), c.unit);
    EXPECT_THAT(Answers(), ElementsAre(Clear));
    manager.Send(c.reset);
    Step(2);
    EXPECT_EQ(device.ads().loads.back(), c.unit);

    // A request without a method replaces the requester, and nobody hears of its failed load.
    device.ads().failsToLoad = true;
    manager.Send(c.request, Callback{popup, ""});
    manager.Send(c.reset);
    EXPECT_THAT(Answers(), ElementsAre());
    device.ads().failsToLoad = false;
    manager.Send(c.reset);
    Step(2);
  }
}

TEST_F(AdsTest, AReplyThatIsNotWaitedForOrMeansNothingIsIgnored) {
  // No ad is being watched, so even a Clear pays nothing.
  popup->Send("OnAdMobResult_Shop", Clear);
  RunFor(1);
  EXPECT_EQ(requester->rewards, 0);

  // Keeps the ad on screen while the stray replies come in. They must neither end the wait nor
  // pay, which leaves one reward at the end.
  device.ads().showSteps = 60;
  Tap(popup->Child("Ads"));
  for (const AdMobResult result : {None, Loaded, Opening})
    popup->Send("OnAdMobResult_Shop", result);
  EXPECT_TRUE(IsWatchingAd());
  EXPECT_EQ(Notice(), "");
  RunFor(3);
  EXPECT_EQ(requester->rewards, 1);
}

TEST_F(AdsTest, ARequesterWithoutItsReplyIsRefusedBeforeAnythingIsShown) {
  // AdRequester describes no such reply. The error has to come before the watching state is set,
  // or input would stay blocked.
  EXPECT_THROW(WatchAd(*requester, {AdPlacement::Shop, "OnAdMobResult_Correct"}, [] {}), Error);
  EXPECT_FALSE(IsWatchingAd());
  EXPECT_THAT(device.ads().shows, ElementsAre());
}

TEST_F(AdsTest, SkippedAdsPayWithoutShowing) {
  Global.isTestSkipAds = true;
  Tap(popup->Child("Ads"));
  RunFor(0.6f);
  EXPECT_EQ(requester->rewards, 1);
  EXPECT_THAT(device.ads().shows, ElementsAre());
}

}  // namespace
}  // namespace ww
