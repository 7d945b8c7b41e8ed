/*
 * Reads the home's catalogues from the game database: decorations, ground tiles, house parts and
 * walls. The lists come in `idx` order, so that column decides the sequence that callers receive.
 */
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {

std::vector<HomeItemData> DBManager::GetHomeItemList() {
  return db().List<HomeItemData>(
      "SELECT idx, ItemID, Thumb, Prefab, Cost, TileW, TileH, LimitEA FROM HomeItem ORDER BY "
      "idx");
}

// `tileType` must equal the stored text exactly, case included, unless the column is declared
// otherwise. `InID` is read along with it to tell the tiles of one type apart.
std::vector<HomeTileSQLData> DBManager::GetHomeTileList(std::string_view tileType) {
  return db().List<HomeTileSQLData>(
      "SELECT idx, TileType, InID, Thumb, Prefab, Cost FROM HomeTile WHERE TileType = ? ORDER "
      "BY idx",
      {tileType});
}

std::vector<HomeHouseData> DBManager::GetHomeHouseList(std::string_view group) {
  return db().List<HomeHouseData>(
      "SELECT idx, HouseGroup, InID, Thumb, Image, Cost FROM HomeHouse WHERE HouseGroup = ? "
      "ORDER BY idx",
      {group});
}

std::vector<HomeWallData> DBManager::GetHomeWallList() {
  return db().List<HomeWallData>(
      "SELECT idx, WallID, Thumb, PrefFront, PrefLeft, PrefRight, PrefBack, Cost FROM "
      "HomeWall ORDER BY idx");
}

// Looks up by `WallID`, not by `idx` or a position in the list above. The query has no order, so
// it counts on one row for an id.
std::optional<HomeWallData> DBManager::GetHomeWall(int wallId) {
  return db().First<HomeWallData>(
      "SELECT idx, WallID, Thumb, PrefFront, PrefLeft, PrefRight, PrefBack, Cost FROM "
      "HomeWall WHERE WallID = ?",
      {wallId});
}

}  // namespace ww
