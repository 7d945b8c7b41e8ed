/*
 * Picks a shop row's prices by the player's language, puts them on labels, and reports purchases
 * to analytics.
 */
#include "services/shop/goods.h"

#include "base/global.h"
#include "engine/ui/label.h"
#include "services/firebase_manager.h"

namespace ww {

// The Discount columns hold the price to pay now, the Cost columns the former one.
Prices PricesOf(const ShopData& row) {
  if (Global.LANGUAGE == "ko") return {row.Discount_Kr, row.Cost_Kr};
  if (Global.LANGUAGE == "en") return {row.Discount_En, row.Cost_En};
  if (Global.LANGUAGE == "ja") return {row.Discount_Jp, row.Cost_Jp};
  if (Global.LANGUAGE == "tw") return {row.Discount_TW, row.Cost_TW};
  return {};
}

void ShowPrices(const ShopData& row, Label& now, Label& former) {
  Prices prices = PricesOf(row);
  now.text = std::move(prices.now);
  former.text = std::move(prices.former);
  // One Cost other than "0", in whichever language, is enough to show the label.
  former.object().SetActive(row.Cost_Kr != "0" || row.Cost_En != "0" || row.Cost_Jp != "0" ||
                            row.Cost_TW != "0");
}

void ReportPurchase(const ShopData& row) {
  FirebaseManager::Instance().InAppBuy(row.Code);
  FirebaseManager::Instance().AddCatfood(Format("Buy_{0}", row.Catfood));
}

}  // namespace ww
