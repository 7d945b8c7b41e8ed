/*
 * Fills the shop's popup with rows for the goods of type "Can" and handles what they report. A row
 * sends its data back to CallbackSuccess, from PurchaseSuccess for a pack or from a tap for the ad
 * row. A pack is granted there and then; the ad row first goes through WatchAd, which gets the
 * grant as a callback. The tabs work apart from this, with preIndex_ as the one that is shown.
 */
#include "services/shop/shop_pop.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "base/dates.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/ads/watch_ad.h"
#include "services/firebase_manager.h"
#include "services/shop/goods.h"

namespace ww {

WW_COMPONENT(ShopPopItemSetter);
WW_COMPONENT(ShopPopSetter);

void ShopPopItemSetter::Describe(Type<ShopPopItemSetter>& type) {
  using Self = ShopPopItemSetter;
  type.Field("icon", &Self::icon).Required();
  type.Field("title", &Self::title).Required();
  type.Field("cost", &Self::cost).Required();
  type.Field("discost", &Self::discost).Required();
  type.Field("adsTimer", &Self::adsTimer).Required();
  type.Field("buyBtn", &Self::buyBtn).Required();
  type.Message("ClickedShopItem", &Self::ClickedShopItem);
  type.Message("PurchaseSuccess", &Self::PurchaseSuccess);
}

void ShopPopItemSetter::Init(ShopData row, Object* target, std::string stringCallbackSuccess) {
  data_ = std::move(row);
  success_ = {target, std::move(stringCallbackSuccess)};
  icon->sprite = LoadSprite("Sprites/Shop/" + data_->Icon);
  title->text = data_->Text_Kr;
  if (IsAdRow(*data_)) {
    // A tap on the button now goes to the row.
    buyBtn->SetEnabled(false);
    cost->text = UiText("AdsFree");
  } else {
    ShowPrices(*data_, *cost, *discost);
  }
}

void ShopPopItemSetter::OnEnable() {
  // The row may be enabled before Init has given it its data.
  if (!data_) return;
  if (IsAdRow(*data_)) {
    cost->text = UiText("AdsHintCatfood");
  } else {
    ShowPrices(*data_, *cost, *discost);
  }
}

void ShopPopItemSetter::ClickedShopItem() {
  PlaySfx(SoundCode::SFX_2);
  // For a pack the tap only makes a sound; value() throws if Init has not run.
  if (!IsAdRow(data_.value())) return;
  success_.Send(*data_);
  if (Global.isTestSkipAds) StartRoutine(RecordSkippedAd());
}

void ShopPopItemSetter::PurchaseSuccess() {
  PlaySfx(SoundCode::SFX_8);
  success_.Send(data_.value());
}

Routine ShopPopItemSetter::RecordSkippedAd() {
  co_await Seconds(Global.DELAY_ADS_RESULT);
  // A gap of 5 stores a time five minutes from now and shows "05:00".
  Global.shopAdsTime = DateText(Now() + std::chrono::minutes(Global.SHOP_ADS_TIMER_GAP));
  BoxManager::Instance().SyncShopAdsDate(Global.shopAdsTime);
  adsTimer->text = fmt::format("{:02}:00", Global.SHOP_ADS_TIMER_GAP);
}

void ShopPopSetter::Describe(Type<ShopPopSetter>& type) {
  using Self = ShopPopSetter;
  type.Field("popupParent", &Self::popupParent).Required();
  type.Field("comment", &Self::comment).Required();
  type.Field("close", &Self::close);
  type.Field("prefItem", &Self::prefItem).Required();
  type.Field("tapButtons", &Self::tapButtons);
  type.Field("tapLayer", &Self::tapLayer);
  type.Message("Init", &Self::Init);
  type.Message("CallbackSuccess", &Self::CallbackSuccess);
  type.Message("OnTap", &Self::OnTap);
  DescribeAdReply(type, "OnAdMobResult_Shop");
}

void ShopPopSetter::Init() {
  for (ShopData& row : DBManager::Instance().GetShopDataListforType("Can")) {
    const Ref<ShopPopItemSetter> item = Instantiate(*prefItem, popupParent);
    // The name is set first, as the next line moves the row's contents away.
    item->object().SetName(row.ID);
    item->Init(std::move(row), &object(), "CallbackSuccess");
  }
  PlaySfx(SoundCode::SFX_4);
}

void ShopPopSetter::OnEnable() {
  comment->text = UiText("SubscriptionInfo");
  if (close) close->text = UiText("Close");
}

void ShopPopSetter::CallbackSuccess(const ShopData& row) {
  if (!IsAdRow(row)) {
    Grant(row.Catfood);
    ReportPurchase(row);
    return;
  }
  const AdOffer offer{.placement = AdPlacement::Shop,
                      .rewardDelay = 0,
                      .playsFailSound = true,
                      .showsNotices = false};
  // The amount is copied into the callback because row is a reference that may be gone when the ad
  // ends. An amount of 2 is reported as "ShopAds_2".
  WatchAd(*this, offer, [this, catfood = row.Catfood] {
    PlaySfx(SoundCode::SFX_8);
    Grant(catfood);
    FirebaseManager::Instance().AddCatfood(Format("ShopAds_{0}", catfood));
    FirebaseManager::Instance().AdsRewarded("Shop");
  });
}

void ShopPopSetter::Grant(int catfood) {
  ChangeCatfood(catfood);
  OpenGotItemPop(*this, "Catfood", catfood);
}

void ShopPopSetter::OnTap(int index) {
  // Without this a second tap on the open tab would show it and then hide it again, as both calls
  // below would get the same index.
  if (index == preIndex_) return;
  ShowTab(index, true);
  // From tab 0, a tap on 2 shows 2, stores it and hides 0. An index out of range throws in the
  // call above, before preIndex_ has changed.
  ShowTab(std::exchange(preIndex_, index), false);
}

void ShopPopSetter::ShowTab(int index, bool isShown) {
  tapButtons.at(index)->alpha = isShown ? 1 : 0.5f;
  tapLayer.at(index)->SetActive(isShown);
}

}  // namespace ww
