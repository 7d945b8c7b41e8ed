/*
 * Stores what the player owns for the home, as copies of the game data's rows. Each owned
 * decoration has a row of its own, so one `ItemID` may have several, and `IsSet` tells the placed
 * ones from the stock. AddHomeItems fills the stock, UpdateHomeItems_New places a piece from it,
 * UpdateHomeItems_Point changes a piece by its position, and AddAndSetHomeItems adds one already
 * placed.
 */
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/sql/rows.h"

namespace ww {
namespace {

HomeItems InsertPiece(Database& db, const HomeItemData& item, int tileType, int x, int y,
                      int isSet) {
  Insert(db, "HomeItems",
         {{"ItemID", item.ItemID},
          {"Thumb", item.Thumb},
          {"Prefab", item.Prefab},
          {"Cost", item.Cost},
          {"TileType", tileType},
          {"TileW", item.TileW},
          {"TileH", item.TileH},
          {"TileX", x},
          {"TileY", y},
          {"IsSet", isSet}});
  // Built from the arguments in the order of the struct's fields, so a change there must be
  // followed here. The `idx` of 0 is no key: the new row's own is not read back.
  return {0,          item.ItemID, item.Thumb, item.Prefab, item.Cost, tileType,
          item.TileW, item.TileH,  x,          y,           isSet};
}

HomeWalls AsOwned(const HomeWallData& wall) {
  return {0,
          wall.WallID,
          wall.Thumb,
          wall.PrefFront,
          wall.PrefLeft,
          wall.PrefRight,
          wall.PrefBack,
          wall.Cost};
}

}  // namespace

// Sorted by the diagonal `TileX - TileY`, lowest first: a piece at (2, 5) has -3 and comes before
// one at (4, 1) with 3. Pieces on one diagonal follow their `idx`.
std::vector<HomeItems> BoxManager::GetHomeItems_List(int tileType) {
  return db().List<HomeItems>(
      "SELECT * FROM HomeItems WHERE TileType = ? AND IsSet = 1 ORDER BY TileX - TileY, idx",
      {tileType});
}

// Finds the placed piece on the nearest lower diagonal. For (4, 1) the limit is 3, so of pieces at
// -3, 2 and 3 the one at 2 is returned: the limit itself is excluded. Empty if nothing lies lower.
std::optional<HomeItems> BoxManager::GetHomeItems_LastLowPointItem(int tileType, int x, int y) {
  return db().First<HomeItems>(
      "SELECT * FROM HomeItems WHERE TileType = ? AND TileX - TileY < ? AND IsSet = 1 "
      "ORDER BY TileX - TileY DESC, idx",
      {tileType, x - y});
}

int BoxManager::GetHomeItems_Count(int itemId) {
  // A count yields a row even for no match, so the number is there to dereference.
  return *db().Number("SELECT count(*) FROM HomeItems WHERE ItemID = ?", {itemId});
}

// Counts the stock only: of five owned pieces with two placed, three are left.
int BoxManager::GetHomeItems_UsableCount(int itemId) {
  return *db().Number("SELECT count(*) FROM HomeItems WHERE ItemID = ? AND IsSet = 0", {itemId});
}

bool BoxManager::IsExistHomeItems(int itemId) { return GetHomeItems_Count(itemId) > 0; }

bool BoxManager::IsExistHomeTiles(std::string_view tileType, int inId) {
  return db().Exists("SELECT 1 FROM HomeTiles WHERE TileType = ? AND InID = ?", {tileType, inId});
}

bool BoxManager::IsExistHomeHouses(std::string_view group, int inId) {
  return db().Exists("SELECT 1 FROM HomeHouses WHERE HouseGroup = ? AND InID = ?", {group, inId});
}

bool BoxManager::IsExistHomeWalls(int wallId) {
  return db().Exists("SELECT 1 FROM HomeWalls WHERE WallID = ?", {wallId});
}

HomeWalls BoxManager::GetHomeWalls_Used() {
  const auto used = db().First<HomeWalls>(
      "SELECT idx, WallID, Thumb, PrefFront, PrefLeft, PrefRight, PrefBack, Cost FROM "
      "HomeWalls WHERE IsSet = 1 ORDER BY idx");
  return used ? *used : AsOwned(DBManager::Instance().GetHomeWall(1).value_or(HomeWallData{}));
}

HomeItems BoxManager::AddHomeItems(const HomeItemData& item) {
  return InsertPiece(db(), item, -1, -1, -1, 0);
}

HomeTiles BoxManager::AddHomeTiles(const HomeTileSQLData& item) {
  Insert(db(), "HomeTiles",
         {{"TileType", item.TileType},
          {"InID", item.InID},
          {"Thumb", item.Thumb},
          {"Prefab", item.Prefab},
          {"Cost", item.Cost}});
  return {0, item.TileType, item.InID, item.Thumb, item.Prefab, item.Cost};
}

HomeHouses BoxManager::AddHomeHouses(const HomeHouseData& item) {
  Insert(db(), "HomeHouses",
         {{"HouseGroup", item.HouseGroup},
          {"InID", item.InID},
          {"Thumb", item.Thumb},
          {"Image", item.Image},
          {"Cost", item.Cost}});
  return {0, item.HouseGroup, item.InID, item.Thumb, item.Image, item.Cost};
}

HomeWalls BoxManager::AddHomeWalls(const HomeWallData& item) {
  Insert(db(), "HomeWalls",
         {{"WallID", item.WallID},
          {"Thumb", item.Thumb},
          {"PrefFront", item.PrefFront},
          {"PrefLeft", item.PrefLeft},
          {"PrefRight", item.PrefRight},
          {"PrefBack", item.PrefBack},
          {"Cost", item.Cost}});
  return AsOwned(item);
}

// Refuses a second piece of the same item on the same cell and returns nothing, so the caller can
// tell that no row was added. A different item may share the cell.
std::optional<HomeItems> BoxManager::AddAndSetHomeItems(const HomeItemData& item, int tileType,
                                                        int x, int y) {
  const char* sql = "SELECT 1 FROM HomeItems WHERE ItemID = ? AND TileX = ? AND TileY = ?";
  if (db().Exists(sql, {item.ItemID, x, y})) return std::nullopt;
  return InsertPiece(db(), item, tileType, x, y, 1);
}

void BoxManager::UpdateHomeItems_New(int itemId, int editTileType, int editX, int editY,
                                     int isSet) {
  // The subquery picks a single piece, the one with the lowest `idx`; matching on `ItemID` alone
  // would place the whole stock at once. With no stock, min gives NULL, which equals no `idx`, and
  // nothing changes.
  db().Execute(
      "UPDATE HomeItems SET TileType = ?, TileX = ?, TileY = ?, IsSet = ? "
      "WHERE idx = (SELECT min(idx) FROM HomeItems WHERE ItemID = ? AND IsSet = 0)",
      {editTileType, editX, editY, isSet, itemId});
}

// A piece is found by its item and its present layer and cell, so pass the old position as it is
// stored. An `isSet` of 0 puts it back into the stock.
void BoxManager::UpdateHomeItems_Point(int itemId, int tileType, int x, int y, int editTileType,
                                       int editX, int editY, int isSet) {
  Update(db(), "HomeItems",
         {{"ItemID", itemId}, {"TileType", tileType}, {"TileX", x}, {"TileY", y}},
         {{"TileType", editTileType}, {"TileX", editX}, {"TileY", editY}, {"IsSet", isSet}});
}

}  // namespace ww
