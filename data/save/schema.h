#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ww {

class Database;

// The empty tables, but for those of optional features, and a version that says "never filled".
void CreateBlankSave(Database& db);
// One of the tables that a save may lack.
void CreateSaveTable(Database& db, std::string_view name);
// What keeps this from being a save of any release. It only reads.
std::optional<std::string> FindSaveDamage(Database& db);

}  // namespace ww
