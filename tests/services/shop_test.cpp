/*
 * Opens the real shop popup and checks that purchases and skipped ads reach the saved holdings,
 * with purchases also reported to analytics, and that rows and cards show the right prices and
 * state. Most tests call the setters directly or change the holdings behind them, and then compare
 * BoxManager's numbers and the labels.
 */
#include "app/popups/public_popup_manager.h"
#include "data/box_manager.h"
#include "services/shop/packages.h"
#include "services/shop/shop_pop.h"
#include "tests/support/game_fixture.h"

namespace ww {
namespace {

// The shop in a scene that has no manager.
class ShopTest : public GameFixture {
 protected:
  ShopTest() {
    // The manager is loaded first and given time to appear, because Instance is used right after;
    // the second wait lets the shop open.
    PublicPopupManager::Load();
    RunFor(0.2f);
    PublicPopupManager::Instance().OpenShop();
    RunFor(0.5f);
  }

  // Read from the holdings and not from a label, so it shows what was really credited.
  static int Catfood() { return BoxManager::Instance().GetHavings(HaveID::Catfood); }
  static Ref<ShopPopItemSetter> RowOf(std::string_view id) {
    return Find(id)->GetComponent<ShopPopItemSetter>();
  }

  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    for (const auto& event : std::exchange(device.analytics().events, {})) {
      names.push_back(event.name);
    }
    return names;
  }
};

TEST_F(ShopTest, EveryPurchaseReachesTheSaveAndAnalyticsOnce) {
  int wanted = Catfood() + 30;
  // Throws away the events from opening the shop, so that the lists below hold just those of a
  // purchase.
  TakeEvents();
  // Enters where a finished payment would, without going through the store.
  RowOf("X30")->PurchaseSuccess();
  EXPECT_EQ(Catfood(), wanted);
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("InAppBuy", "AddCatfood"));

  FindComponent<ShopPopSetter>()->OnTap(1);
  const auto cards = FindComponents<ShopPopPackageSetter>();
  // Without this an empty page would pass, as the loop would check nothing.
  ASSERT_FALSE(cards.empty());
  for (const auto& card : cards) {
    EXPECT_EQ(card->Itemtext.at(0)->text, Format("×{0}", card->data().Catfood));
    card->PurchaseSuccess();
    // The expected total grows by each card's own amount, so a card that pays twice or not at all
    // fails here.
    EXPECT_EQ(Catfood(), wanted += card->data().Catfood);
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("InAppBuy", "AddCatfood"));
  }
}

TEST_F(ShopTest, ASkippedAdPaysToo) {
  Global.isTestSkipAds = true;
  const int before = Catfood();
  Tap(Find("Ads"));
  RunFor(0.6f);
  EXPECT_EQ(Catfood(), before + 2);
  EXPECT_THAT(device.ads().shows, testing::IsEmpty());
  // The time of the ad is recorded although none was shown.
  EXPECT_THAT(BoxManager::Instance().GetShopAdsDate(), testing::StartsWith("2024-06-03 10:05"));
}

TEST_F(ShopTest, ACardSellsOutWhenAllItsItemsComeFromElsewhere) {
  FindComponent<ShopPopSetter>()->OnTap(1);
  const auto card = Find("PackageWarrior")->GetComponent<ShopPopPackageSetter>();
  for (const HaveID item : card->haveID) {
    // Checked before each item is given, so the card must stay on sale until the last one is
    // owned.
    EXPECT_TRUE(card->buyBtn->interactable);
    BoxManager::Instance().SetHavings(item, 1);
    // Nobody tells the card about the new item; it has to notice within this time.
    RunFor(0.25f);
  }
  EXPECT_FALSE(card->buyBtn->interactable);
}

TEST_F(ShopTest, ARowShowsThePricesOfTheLanguage) {
  const auto row = RowOf("X10");
  EXPECT_FALSE(row->discost->object().IsActive());
  const ShopData sale{.Cost_Jp = "300", .Discount_Jp = "200"};
  Global.LANGUAGE = "ja";
  row->Init(sale, nullptr, "");
  // With a full price of 300 and a discounted one of 200, cost shows the 200 to pay and discost
  // the old 300. Without a discount discost is hidden, as checked at the start.
  EXPECT_EQ(row->cost->text + "/" + row->discost->text, "200/300");
  EXPECT_TRUE(row->discost->object().IsActive());
}

}  // namespace
}  // namespace ww
