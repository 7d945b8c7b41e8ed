/*
 * Drives the upgrade and character pages of a broadcast scene by calling their button handlers,
 * then compares the scene's panels, texts and toast with the coins and levels held in the box. The
 * fixture enters the scene under a channel name before each test body runs. Time moves when a test
 * calls Step or RunFor, so fades, pop-ups and toasts are checked after enough of it has passed.
 * The rule for an upgrade roll is a plain function and is checked without a scene.
 */
#include <gmock/gmock.h>

#include "app/popups/floating_texts.h"
#include "base/utility.h"
#include "broadcast/popups/upgrade_pop.h"
#include "data/db_manager.h"
#include "tests/broadcast/broadcast_fixture.h"

namespace ww {
namespace {

class Tabs : public BroadcastFixture {
 protected:
  Tabs() {
    NameChannel("meow");
    Enter();
  }

  // The popup must already be open, since the result of Find is dereferenced unchecked. The steps
  // after the tap give the answer time to reach the box and the scene.
  void TapIn(std::string_view popup, std::string_view button) {
    Tap(Utility::FindGameObject(*Find(popup), button).get());
    Step(30);
  }
  // Gives an empty text when no toast is up, so comparing with "" checks that nothing was said.
  static std::string Toast() {
    return scene().toast ? scene().toast->GetComponent<ToastPopSetter>()->comment->text : "";
  }
};

TEST(UpgradeRoll, SucceedsBelowItsRateInWholePercent) {
  // Rolls count in thousandths and rates in percent, so a roll wins below rate * 10: at 35
  // percent, 349 wins and 350 loses. A rate of 0 loses even with roll 0, and 100 wins even with
  // 999.
  for (const auto& [roll, rate, success] : {std::tuple(0, 0, false),
                                            {999, 100, true},
                                            {0, 100, true},
                                            {349, 35, true},
                                            {350, 35, false},
                                            {999, 99, false}}) {
    EXPECT_EQ(IsUpgradeRollSuccess(roll, rate), success) << roll << " at " << rate;
  }
}

TEST_F(Tabs, AnOpenTabClosesWhenTappedAgainButNotWhileItFades) {
  scene().ClickedBtnUpgrade();
  Step(3);
  // These bounds prove that the next tap lands during the fade; without them a faster or slower
  // fade would let the test pass without trying that case.
  ASSERT_GT(scene().groupBotUIPanel->alpha, 0.1f);
  ASSERT_LT(scene().groupBotUIPanel->alpha, 0.9f);
  scene().ClickedBtnUpgrade();  // Mid-fade: nothing changes.
  RunFor(1);
  EXPECT_EQ(scene().groupBotUIPanel->alpha, 1);
  EXPECT_EQ(scene().groupLiveStreamBtns->object().transform().anchoredPosition.y, 660);
  EXPECT_TRUE(scene().goUpgrade->IsActive());
  scene().ClickedBtnCharacter();  // Another page at once.
  EXPECT_TRUE(scene().goCharacter->IsActive());
  EXPECT_FALSE(scene().goUpgrade->IsActive());
  scene().ClickedBtnCharacter();
  RunFor(1);
  EXPECT_FALSE(scene().groupBotUIPanel->object().IsActive());
  EXPECT_EQ(scene().groupLiveStreamBtns->object().transform().anchoredPosition.y, 0);
  // -1 stands for no open page.
  EXPECT_EQ(scene().opendTapUI, -1);
}

TEST_F(Tabs, ThePickedItemIsRememberedAcrossPages) {
  scene().ClickedBtnUpgrade();
  scene().ClickedBtnStand();
  scene().ClickedBtnCharacter();
  scene().ClickedBtnUpgrade();
  RunFor(1);
  EXPECT_EQ(scene().selectedUpgradeTab, 2);
  EXPECT_TRUE(scene().txtBtnStandOn->object().IsActive());
  EXPECT_FALSE(scene().txtBtnCameraOn->object().IsActive());
  // A new box has its stand at level 0, so the price shown must be that of row 0.
  const auto stand = DBManager::Instance().GetBroadcastStand(0);
  EXPECT_EQ(scene().txtUpgradeCost->text,
            "<sprite=0>" + Utility::GetStringNumberAsCompressedUnitNumber(stand->Cost));
}

TEST_F(Tabs, AnAttemptPaysItsCostAndASuccessRaisesTheLevel) {
  const auto camera = DBManager::Instance().GetBroadcastCamera(0);
  // The attempt rolls at random, so the outcome is certain only while this row's rate is 100.
  ASSERT_EQ(camera->UpRate, 100);
  box().AddCoins(camera->Cost);
  scene().ClickedBtnUpgrade();
  scene().ClickedBtnUpgradeItem();
  Step(30);
  TapIn("BroadcastUpgradePop", "Try");
  EXPECT_EQ(box().GetCoins(), "0");
  EXPECT_EQ(box().GetBroadcastInfo().Camera, 1);
  EXPECT_EQ(Toast(), "업그레이드 성공!!");
  EXPECT_EQ(scene().txtCoin->text, "0");
  EXPECT_EQ(scene().tabPeopleLimit, DBManager::Instance().GetBroadcastCamera(1)->Viewer);
}

TEST_F(Tabs, AFailureKeepsTheLevelAndTheCoinsStaySpent) {
  box().AddCoins("500");
  // A rate of 0 makes the failure certain. The price is taken all the same: 500 - 120 = 380.
  scene().CreateBroadcastUpgradePop(11, 0, "120", &scene().object(), "CharacterUpgradeSuccess",
                                    "CharacterUpgradeFail");
  Step(30);
  TapIn("BroadcastUpgradePop", "Try");
  EXPECT_EQ(box().GetCoins(), "380");
  EXPECT_EQ(box().GetBroadcastInfo().CatLv, 0);
  EXPECT_EQ(Toast(), "업그레이드 실패!!");
  // The first toast must be gone by now, or the last check for an empty toast would read the old
  // message.
  RunFor(3);
  // Closing costs nothing and says nothing.
  scene().CreateBroadcastUpgradePop(11, 100, "120", &scene().object(), "CharacterUpgradeSuccess",
                                    "CharacterUpgradeFail");
  Step(30);
  TapIn("BroadcastUpgradePop", "Cancel");
  EXPECT_EQ(box().GetCoins(), "380");
  EXPECT_EQ(box().GetBroadcastInfo().CatLv, 0);
  EXPECT_EQ(Toast(), "");
}

TEST_F(Tabs, TheLastLevelAndTooFewCoinsOpenNothing) {
  scene().ClickedBtnCharacter();
  scene().ClickedBtnFever();
  scene().ClickedBtnUpgradeCharacter();
  Step(30);
  EXPECT_FALSE(Find("BroadcastUpgradePop"));
  EXPECT_EQ(Toast(), UiText("NeedCoin"));

  BroadcastInfo info = box().GetBroadcastInfo();
  info.Fever = DBManager::Instance().GetBroadcastFever_LastLv();
  box().SetBroadcastInfo(info);
  // With this many coins, a refusal can come only from the level and not from the price.
  box().AddCoins("99999999");
  scene().ClickedBtnUpgradeCharacter();
  Step(30);
  EXPECT_FALSE(Find("BroadcastUpgradePop"));
  EXPECT_EQ(Toast(), "더 이상 업그레이드 할 수 없습니다");
}

// A popup that is closing has answered: code that calls it again must not pay twice.
TEST_F(Tabs, AnUpgradeThatWasAnsweredIsNotPaidAgain) {
  box().AddCoins("500");
  scene().CreateBroadcastUpgradePop(0, 100, "60", &scene().object(), "ItemUpgradeSuccess",
                                    "ItemUpgradeFail");
  Step(30);
  // The reference is kept so that the second call reaches the same popup while it closes. One
  // payment leaves 500 - 60 = 440; a second would leave 380.
  auto& pop = *Find("BroadcastUpgradePop")->GetComponent<BroadcastUpgradePopSetter>();
  pop.ClickedBtnUpload();
  pop.ClickedBtnUpload();
  Step(30);
  EXPECT_EQ(box().GetCoins(), "440");
  EXPECT_EQ(box().GetBroadcastInfo().Camera, 1);
}

}  // namespace
}  // namespace ww
