#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/sql/storage_error.h"

namespace ww {

class Database;

// The schema code of a save that was never filled.
inline constexpr int kBlankSaveCode = 0;
// That of the first release. No release wrote a code below it, but for the blank one.
inline constexpr int kOldestSaveCode = 1;

// The empty tables, but for those of optional features, and a version that says "never filled".
void CreateBlankSave(Database& db);
// One of the tables that a save may lack.
void CreateSaveTable(Database& db, std::string_view name);
// The first schema code whose saves have that table, for one that an upgrade makes.
int FirstCodeWithTable(std::string_view name);
// What keeps this release from using the save: damage, or the schema of a later release. It only
// reads.
std::optional<StorageError> FindSaveFault(Database& db);

}  // namespace ww
