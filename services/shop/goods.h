// What the shop's rows and cards share.
#pragma once

#include <string>

#include "data/records/reward_definitions.h"

namespace ww {

class Label;

inline bool IsAdRow(const ShopData& row) { return row.ID == "Ads"; }

// In the player's language. Both are empty in one that the shop has no prices for.
struct Prices {
  std::string now, former;
};
Prices PricesOf(const ShopData& row);

// `former` is hidden unless the row has a former price.
void ShowPrices(const ShopData& row, Label& now, Label& former);

// Tells analytics of a purchase.
void ReportPurchase(const ShopData& row);

}  // namespace ww
