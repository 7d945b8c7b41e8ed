// Writes rows given as named cells. Table and column names must be literals; values are bound.
#pragma once

#include <string_view>
#include <vector>

#include "data/sql/database.h"

namespace ww {

struct Cell {
  std::string_view column;
  SqlValue value;
};

using Cells = std::vector<Cell>;

void Insert(Database& db, std::string_view table, const Cells& cells);
// Whether a row has that key.
bool Update(Database& db, std::string_view table, const Cells& key, const Cells& cells);
// Updates the row with that key, or inserts it.
void Sync(Database& db, std::string_view table, const Cells& key, const Cells& cells);
// Leaves a row with that key alone. Gives whether it inserted one.
bool InsertIfMissing(Database& db, std::string_view table, const Cells& key,
                     const Cells& cells = {});

}  // namespace ww
