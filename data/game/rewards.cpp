#include "app/base/global.h"
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {

std::vector<RPSResult> DBManager::GetRPSResultList() {
  return db().List<RPSResult>("SELECT * FROM RPSResult WHERE ItemGroup = 'RPS' ORDER BY idx");
}

std::vector<RPSResult> DBManager::GetRandomBoxResultList() {
  return db().List<RPSResult>("SELECT * FROM RPSResult WHERE ItemGroup = 'Box' ORDER BY idx");
}

int DBManager::GetRPSWinRate(int sequence, int win) {
  const char* sql = "SELECT WinRate FROM RPSWinRate WHERE Sequence = ? AND Win = ? ORDER BY idx";
  return db().Number(sql, {sequence, win}).value_or(0);
}

int DBManager::GetRPSGiftRate(int win) {
  const char* sql = "SELECT GiftRate FROM RPSGiftRate WHERE Win = ? ORDER BY idx";
  return db().Number(sql, {win}).value_or(0);
}

std::optional<RouletteRate> DBManager::GetRouletteRate(int lv) {
  return db().First<RouletteRate>("SELECT * FROM RouletteRate WHERE Lv = ? ORDER BY idx", {lv});
}

std::optional<ShopData> DBManager::GetShopData(std::string_view id) {
  return db().First<ShopData>("SELECT * FROM ShopItem WHERE Extent = ? AND ID = ? ORDER BY idx",
                              {Global.OS, id});
}

std::vector<ShopData> DBManager::GetShopDataListforType(std::string_view type) {
  return db().List<ShopData>("SELECT * FROM ShopItem WHERE Extent = ? AND Type = ? ORDER BY idx",
                             {Global.OS, type});
}

std::vector<PushData> DBManager::GetPushDataList(std::string_view group) {
  return db().List<PushData>(
      Localised("SELECT * FROM Push{} WHERE MsgGroup = ? AND Usable = 1 ORDER BY idx"), {group});
}

}  // namespace ww
