// Turns what authors write (docs/game-data.md) into rows. Each throws DataError.
#pragma once

#include <string>

#include "engine/core/data.h"

namespace ww {

class GameDataTables;

void AddGame(GameDataTables& tables, int id, const Data& game);
// After the games, from which stages take their level.
void AddStages(GameDataTables& tables, const Data& list);
void AddCat(GameDataTables& tables, const std::string& id, const Data& cat);
void AddRows(GameDataTables& tables, const std::string& table, const Data& rows);

}  // namespace ww
