/*
 * Reads the tables behind the chance games, the shop and the notifications. Shop queries share one
 * column list and add their own condition, which limits them to the rows for `Global.OS`. Rates
 * are returned as stored; the drawing itself is left to the caller.
 */
#include "base/global.h"
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {
namespace {

// Ends in a space because the callers append "WHERE" directly. The prices of the different regions
// are fetched together, so the choice among them is the caller's.
const std::string kSelectShopItems =
    "SELECT idx, Extent, Type, ID, Code, Icon, Catfood, Text_Kr, Cost_Kr, Discount_Kr, "
    "Cost_En, Discount_En, Cost_Jp, Discount_Jp, Cost_TW, Discount_TW FROM ShopItem ";

}  // namespace

// Two games share the table `RPSResult`, and `ItemGroup` keeps their prizes apart: 'RPS' here,
// 'Box' in the next method.
std::vector<RPSResult> DBManager::GetRPSResultList() {
  return db().List<RPSResult>(
      "SELECT idx, ItemGroup, Item, EA, RateCode FROM RPSResult WHERE ItemGroup = 'RPS' ORDER "
      "BY idx");
}

std::vector<RPSResult> DBManager::GetRandomBoxResultList() {
  return db().List<RPSResult>(
      "SELECT idx, ItemGroup, Item, EA, RateCode FROM RPSResult WHERE ItemGroup = 'Box' ORDER "
      "BY idx");
}

// The rate depends on the pair: the same `win` may have another rate at another `sequence`. A pair
// without a row gives 0.
int DBManager::GetRPSWinRate(int sequence, int win) {
  return db().Field(
      &RPSWinRate::WinRate, 0,
      "SELECT idx, Sequence, Win, WinRate FROM RPSWinRate WHERE Sequence = ? AND Win = ? "
      "ORDER BY idx",
      {sequence, win});
}

int DBManager::GetRPSGiftRate(int win) {
  return db().Field(&RPSGiftRate::GiftRate, 0,
                    "SELECT idx, Win, GiftRate FROM RPSGiftRate WHERE Win = ? ORDER BY idx", {win});
}

std::optional<RouletteRate> DBManager::GetRouletteRate(int lv) {
  return db().First<RouletteRate>(
      "SELECT idx, Lv, SPCat, CatfoodX2, CatfoodX1, IQX50, IQX10 FROM RouletteRate WHERE Lv = "
      "? ORDER BY idx",
      {lv});
}

// `Extent` is part of the key, so an id that exists only for another `Global.OS` is not found.
std::optional<ShopData> DBManager::GetShopData(std::string_view id) {
  return db().First<ShopData>(kSelectShopItems + "WHERE Extent = ? AND ID = ? ORDER BY idx",
                              {Global.OS, id});
}

std::vector<ShopData> DBManager::GetShopDataListforType(std::string_view type) {
  return db().List<ShopData>(kSelectShopItems + "WHERE Extent = ? AND Type = ? ORDER BY idx",
                             {Global.OS, type});
}

// Rows with `Usable` other than 1 are left out, so a group whose messages are switched off gives
// an empty list. The suffix is put in before the query runs, and the group is then bound to the
// "?".
std::vector<PushData> DBManager::GetPushDataList(std::string_view group) {
  return db().List<PushData>(
      Localised(
          "SELECT idx, Usable, ID, MsgGroup, Text FROM Push{} WHERE MsgGroup = ? AND Usable = 1 "
          "ORDER BY idx"),
      {group});
}

}  // namespace ww
