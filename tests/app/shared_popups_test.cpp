/*
 * Opens the popups that scenes share, on a full game, and follows them through time. Most checks
 * advance the clock by a chosen amount and look at size, position or alpha at that moment; a Ref
 * that turns false shows that the object was destroyed. The settings tests work through the same
 * popup and read the results from Global and from the fake device.
 */
#include "app/popups/floating_texts.h"
#include "app/popups/notices.h"
#include "app/popups/public_popup_manager.h"
#include "app/settings/setting_pops.h"
#include "data/records/stage_definitions.h"
#include "tests/support/game_fixture.h"

namespace ww {

// Counts how often the host sets a hint up, and ignores what it is given.
class FakeHint final : public PopSetter, public HostedHint {
 public:
  int setUps = 0;

  void Init(const GameData&, bool, bool, bool) override { ++setUps; }
  void ResetLastGameID() override {}
};

WW_COMPONENT(FakeHint);

namespace {

class SharedPopupsTest : public GameFixture {
 protected:
  // Init comes before Open, and the popup is returned without letting time pass, so a caller can
  // act while its switches are still sliding.
  static Ref<SettingPopSetter> OpenSettings() {
    const auto settings =
        CreatePopup<SettingPopSetter>(LoadTemplate("Prefabs/Main/Popup/SettingPop"), popups());
    settings->Init();
    settings->Open();
    return settings;
  }
};

TEST_F(SharedPopupsTest, ANoticeGrowsWithItsTextAndTheChargeNoticeLeadsToTheShop) {
  PublicPopupManager::Load();
  OpenChargePop(popups());
  const auto notice = FindComponent<NoticePopSetter>();
  RunFor(0.5f);
  const float before = notice->panel->transform().size().y;
  // Four lines replace the text of a notice that is already open. The two steps leave time for the
  // new layout before the panel is measured.
  notice->Init("one\ntwo\nthree\nfour", false);
  Step(2);
  EXPECT_GT(notice->panel->transform().size().y, before);
  // The panel is the comment's height plus a fixed 632, so it follows the text exactly.
  EXPECT_EQ(notice->panel->transform().size().y, notice->comment->transform().size().y + 632);

  Tap(notice->object().Child("Panel/Shop"));
  EXPECT_FALSE(notice);
  EXPECT_TRUE(PublicPopupManager::Instance().shop->isOpend());
}

TEST_F(SharedPopupsTest, TheHostSetsTheHintUpOncePerOpeningAndDoesWithoutTheOthers) {
  // Only the hint is given to this host. Opening the shop and the cat box below must therefore do
  // no harm when nothing is set for them.
  Spawn(R"(
components: [PublicPopupManager: {hint: Hint}]
children: [{name: Hint, use: Ui/Overlay, components: [FakeHint]}])");
  PublicPopupManager& host = PublicPopupManager::Instance();
  RunFor(0.2f);
  host.OpenShop();
  host.OpenCatBox("Ginger");

  const auto open = [&] { host.OpenHint({}, false, false, false, nullptr, ""); };
  open();
  // The second call finds the hint already open, so the count stays at 1 until CloseHint allows
  // another set-up.
  open();
  EXPECT_EQ(FindComponent<FakeHint>()->setUps, 1);
  host.CloseHint();
  open();
  EXPECT_EQ(FindComponent<FakeHint>()->setUps, 2);
}

TEST_F(SharedPopupsTest, AToastStaysForItsLatestText) {
  const auto toast =
      Instantiate("Prefabs/Public/ToastPop", popups())->GetComponent<ToastPopSetter>();
  toast->Init("first", 1);
  RunFor(0.8f);
  // A new text restarts the one-second stay. It comes at 0.8 s, and 1.2 s later that stay has run
  // out and the fade has begun, but the toast still exists.
  toast->UpdateComment("before the fade", 1);
  RunFor(1.2f);
  ASSERT_TRUE(toast);
  toast->UpdateComment("during the fade", 1);
  RunFor(0.9f);
  ASSERT_TRUE(toast);
  // The text given during the fade brings the toast back to full alpha for another second. At 0.9
  // s it is still opaque, and at 1.5 s it is gone.
  EXPECT_EQ(toast->GetComponent<CanvasGroup>()->alpha, 1);
  RunFor(0.6f);
  EXPECT_FALSE(toast);
}

TEST_F(SharedPopupsTest, ACountDriftsEitherWayAndFadesOverTheLastFifth) {
  for (const float distance : {120.0f, -120.0f}) {
    const auto count =
        Instantiate("Prefabs/Public/AddCount", popups())->GetComponent<EffectObj_AddCountSetter>();
    count->Init("+3", 120, distance);
    RunFor(0.5f);
    // Half of the one-second life covers half the distance, so 120 gives about 60 and -120 about
    // -60.
    EXPECT_NEAR(count->transform().anchoredPosition.y, distance / 2, 5);
    EXPECT_EQ(count->GetComponent<Label>()->color.a, 1);
    RunFor(0.4f);
    // The fade takes the last 0.2 s. At 0.9 s about half of it is left, which the tolerance around
    // 0.55 allows for frame timing.
    EXPECT_NEAR(count->GetComponent<Label>()->color.a, 0.55, 0.1);
    RunFor(0.15f);
    EXPECT_FALSE(count);
  }
}

TEST_F(SharedPopupsTest, AScaledCountGoesAsFarAsItsScaleInTheSameTime) {
  const auto count =
      Instantiate("Prefabs/Public/AddCount", popups())->GetComponent<EffectObj_AddCountSetter>();
  const float fontSize = count->GetComponent<Label>()->fontSize;
  count->Init("+3", 120, -120);
  count->SetEffectScale(2);
  EXPECT_EQ(count->GetComponent<Label>()->fontSize, 2 * fontSize);
  RunFor(0.5f);
  // Scale 2 doubles the distance to -240, so the halfway point is -120. The life stays at one
  // second, as the check at 1.05 s shows.
  EXPECT_NEAR(count->transform().anchoredPosition.y, -120, 10);
  RunFor(0.55f);
  EXPECT_FALSE(count);
}

TEST_F(SharedPopupsTest, ASwitchReportsPressesAloneEvenDuringItsFirstSlide) {
  const auto settings = OpenSettings();
  settings->bgm->ClickedToggle();
  RunFor(0.5f);
  EXPECT_EQ(Global.bgmVal, 0);
  EXPECT_EQ(Global.sfxVal, 1);
  EXPECT_EQ(device.vibrations(), 0);

  // The first tap turns vibration off and must not buzz; the second turns it on again and buzzes
  // once.
  for (const int vibrations : {0, 1}) {
    Tap(&settings->vibration->object());
    RunFor(0.5f);
    EXPECT_EQ(device.vibrations(), vibrations);
  }
}

TEST_F(SharedPopupsTest, TurningPushOffCancelsWhatIsScheduled) {
  device.notifier().scheduled.emplace_back();
  OpenSettings()->ClickedPushMsg();
  RunFor(0.5f);
  // ClickedPushMsg by itself leaves the schedule alone. It is the tap on Push that empties it.
  EXPECT_THAT(device.notifier().scheduled, testing::SizeIs(1));
  Tap(Find("Push"));
  RunFor(0.5f);
  EXPECT_THAT(device.notifier().scheduled, testing::IsEmpty());
}

}  // namespace
}  // namespace ww
