#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {

std::vector<HomeItemData> DBManager::GetHomeItemList() {
  return db().List<HomeItemData>("SELECT * FROM HomeItem ORDER BY idx");
}

std::vector<HomeTileSQLData> DBManager::GetHomeTileList(std::string_view tileType) {
  return db().List<HomeTileSQLData>("SELECT * FROM HomeTile WHERE TileType = ? ORDER BY idx",
                                    {tileType});
}

std::vector<HomeHouseData> DBManager::GetHomeHouseList(std::string_view group) {
  return db().List<HomeHouseData>("SELECT * FROM HomeHouse WHERE HouseGroup = ? ORDER BY idx",
                                  {group});
}

std::vector<HomeWallData> DBManager::GetHomeWallList() {
  return db().List<HomeWallData>("SELECT * FROM HomeWall ORDER BY idx");
}

std::optional<HomeWallData> DBManager::GetHomeWall(int wallId) {
  return db().First<HomeWallData>("SELECT * FROM HomeWall WHERE WallID = ?", {wallId});
}

}  // namespace ww
