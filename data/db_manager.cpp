/*
 * Opens the game database on first use and hands out UI texts from it. Queries reach the file
 * through db(), which looks it up in the resource folders and keeps one read-only connection in
 * `database_`. That connection lasts until Close() drops it, and the next query then repeats the
 * lookup.
 */
#include "data/db_manager.h"

#include "base/language.h"
#include "data/sql/database.h"
#include "engine/core/type.h"
#include "engine/resources/resources.h"

namespace ww {

WW_COMPONENT(DBManager);

DBManager::DBManager() = default;
DBManager::~DBManager() = default;

void DBManager::Close() { database_.reset(); }

std::optional<std::string> DBManager::FindDamage() {
  try {
    // The argument 1 makes SQLite stop at the first problem, so one row answers the question: "ok"
    // or a description of the damage.
    const std::optional<std::string> finding = db().Text("PRAGMA quick_check(1)");
    if (finding == "ok") return std::nullopt;
    return fmt::format("{} is damaged: {}", database_->file().string(), finding.value_or("?"));
  } catch (const std::exception& error) {
    // Dropping the connection makes the next query look for the file afresh.
    Close();
    return error.what();
  }
}

// The shipped file is read where it lies, so a new release's rows are never hidden by a copy.
Database& DBManager::db() {
  if (!database_) {
    const auto file = Service<Resources>().Find(kFileName, "");
    if (!file) throw Error("{} is in none of the resource folders", kFileName);
    database_ = std::make_unique<Database>(*file, Database::Mode::Read);
  }
  return *database_;
}

std::string DBManager::Localised(std::string_view sql) {
  // `fmt::runtime` is needed because the pattern is not known at compile time. With the suffix
  // "_Kr", "UIText{}" becomes "UIText_Kr". A literal brace in the SQL would have to be doubled.
  return fmt::format(fmt::runtime(sql), CurrentTextLanguage().tableSuffix);
}

std::string DBManager::GetUIText(std::string_view id) {
  return db().Field(&UIText::Text, "",
                    Localised("SELECT idx, ID, Text FROM UIText{} WHERE ID = ? ORDER BY idx"),
                    {id});
}

}  // namespace ww
