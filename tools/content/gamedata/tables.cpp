/*
 * Builds the game data in an SQLite database in memory, with tables made from GameTables(). Add
 * hands a row to Insert once, or once for each language if its table is translated, and Insert
 * turns the values into cells by the type of their column. Constraints within one table are left
 * to SQLite as the row goes in, while CheckRules asks what rows must meet together and so belongs
 * after the last Add. Write then saves the whole database. Throughout, the sources kept in tables_
 * run in step with the rows, which is how a faulty row finds its place.
 */
#include "tools/content/gamedata/tables.h"

#include <algorithm>
#include <deque>
#include <set>

#include "base/language.h"
#include "data/sql/rows.h"
#include "engine/core/text.h"
#include "tools/content/gamedata/schema.h"

namespace ww {
namespace {

struct ColumnInfo {
  std::string name, type;
  WW_COLUMNS(name, type)
};

struct Row {
  int idx = 0;
  WW_COLUMNS(idx)
};

// Collects the single character between braces, whatever it is: "{0} of {1}" gives 0 and 1, while
// "{10}" gives nothing. As a set it ignores order and repeats, so a translation may move its
// placeholders about.
std::set<char> PlaceholdersIn(std::string_view text) {
  std::set<char> digits;
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '{' && text[i + 2] == '}') digits.insert(text[i + 1]);
  }
  return digits;
}

// The result refers into `words` and lives no longer than that. A lone `all` serves every
// language; beside other members it is checked as a language code like them.
const Data& InLanguage(const Data& words, std::string_view code) {
  if (!words.IsMap()) words.Fail("expected a text as {{en: .., ko: .., ja: .., tw: ..}}");
  if (const Data* all = words.Find("all"); all && words.AsMap().size() == 1) return *all;
  // In YAML, {en: Yes, please} splits at the comma into `en` and a second key `please`, which is
  // caught here.
  for (const auto& member : words.AsMap()) {
    if (std::ranges::count(kTextLanguages, member.key, &TextLanguage::code) == 0) {
      words.Fail("'{}' is no language; a text with a comma needs quotes", member.key);
    }
  }
  const Data& text = words[code];
  if (text.AsText().empty()) words.Fail("the text is missing in '{}'", code);
  if (PlaceholdersIn(text.AsText()) != PlaceholdersIn(words["en"].AsText())) {
    text.Fail("'{}' and 'en' differ in their placeholders", code);
  }
  return text;
}

// Takes "0" and "120", but not "", "007", "-5" or "1.5". There is no upper limit on the length.
bool IsDecimalString(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos &&
         (text[0] != '0' || text.size() == 1);
}

// Turns SQLite's words for a broken constraint into an author's.
std::string Explain(const std::string& detail) {
  // For example, "UNIQUE constraint failed: GameState.GameID" becomes "GameState.GameID is defined
  // twice". A message with another start passes through unchanged.
  static constexpr std::pair<std::string_view, const char*> kWordings[] = {
      {"UNIQUE constraint failed: ", "{} is defined twice"},
      {"NOT NULL constraint failed: ", "{} is missing"},
      {"CHECK constraint failed: ", "this must hold: {}"},
  };
  for (const auto& [start, wording] : kWordings) {
    if (detail.starts_with(start)) {
      return fmt::format(fmt::runtime(wording), detail.substr(start.size()));
    }
  }
  return detail;
}

}  // namespace

GameDataTables::GameDataTables(TextCheck checkText)
    : checkText_(std::move(checkText)), db_(":memory:", Database::Mode::Create) {
  for (const GameTable& table : GameTables()) {
    if (table.translated.empty()) {
      Create(std::string(table.name), table.columns);
      continue;
    }
    for (const TextLanguage& language : kTextLanguages) {
      Create(fmt::format("{}{}", table.name, language.tableSuffix), table.columns);
    }
  }
}

// The columns are read back from SQLite, which saves parsing the schema's text. Leaving out `idx`
// makes a row that sets it fail as having no such column, since Insert numbers the rows itself.
void GameDataTables::Create(const std::string& name, std::string_view columns) {
  db_.Execute(fmt::format("CREATE TABLE {} (idx INTEGER PRIMARY KEY, {})", name, columns));
  const char* sql = "SELECT name, type FROM pragma_table_info(?) WHERE name != 'idx'";
  for (const ColumnInfo& column : db_.List<ColumnInfo>(sql, {name})) {
    tables_[name].columnTypes[column.name] = column.type;
  }
}

void GameDataTables::Add(std::string_view name, const Source& source, const Data::Map& row) {
  const auto table = std::ranges::find(GameTables(), name, &GameTable::name);
  if (table == GameTables().end())
    throw DataError(source, fmt::format("there is no table {}", name));
  if (table->translated.empty()) return Insert(std::string(name), source, row);

  const std::vector<std::string> translated = Split(table->translated, ' ');
  for (const TextLanguage& language : kTextLanguages) {
    // A fresh copy for each language, because the loop below replaces the maps of texts that the
    // next language still needs.
    Data::Map local = row;
    for (auto& [column, value] : local) {
      if (value.IsNull() || std::ranges::count(translated, column) == 0) continue;
      // The text lies inside `value` itself, so it is copied out before the assignment destroys
      // the map around it.
      value = Data(InLanguage(value, language.code));
    }
    Insert(fmt::format("{}{}", name, language.tableSuffix), source, local);
  }
}

void GameDataTables::Insert(const std::string& name, const Source& source, const Data::Map& row) {
  Table& table = tables_.at(name);
  // A deque leaves its elements in place as it grows, so a reference to an earlier text stays good
  // until the insert.
  std::deque<std::string> texts;
  // Rows count from 1. A rejected row adds no source, so the next one takes over its number and no
  // gap arises.
  Cells cells = {{"idx", static_cast<int>(table.sources.size()) + 1}};
  for (const auto& [column, value] : row) {
    const auto type = table.columnTypes.find(column);
    if (type == table.columnTypes.end()) {
      throw DataError(source, fmt::format("{} has no column {}", name, column));
    }
    // Comes after the look-up of the column, so that a misspelled name is reported even when its
    // cell is null.
    if (value.IsNull()) continue;
    // Types are compared as the schema spells them, and whatever is neither INT nor REAL is read
    // as text. A bool in an INT column is stored as 0 or 1.
    if (type->second == "INT") {
      cells.push_back({type->first, value.IsBool() ? int{value.AsBool()} : value.AsInt()});
    } else if (type->second == "REAL") {
      cells.push_back({type->first, value.AsNumber()});
    } else {
      cells.push_back({type->first, texts.emplace_back(value.AsText())});
      if (column == "Cost" && !IsDecimalString(texts.back())) value.Fail("a cost is plain digits");
      if (checkText_) checkText_(value);
    }
  }
  try {
    // Needs the `ww::`, since the member of the same name hides the free function.
    ww::Insert(db_, name, cells);
  } catch (const StorageError& error) {
    throw DataError(source, Explain(error.detail()));
  }
  // Only after the insert has succeeded, or `idx` - 1 would point at the wrong source from here
  // on.
  table.sources.push_back(source);
}

std::optional<int> GameDataTables::LevelOfGame(int gameId) {
  return db_.Number("SELECT Lv FROM GameState WHERE GameID = ?", {gameId});
}

// A row yields one error for each rule that it breaks. A rule must name its table as it was
// created, with the language suffix if it is translated.
std::vector<DataError> GameDataTables::CheckRules() {
  std::vector<DataError> errors;
  for (const RowRule& rule : RowRules()) {
    const auto sql = fmt::format("SELECT idx FROM {} AS this WHERE {}", rule.table, rule.fault);
    for (const Row& row : db_.List<Row>(sql)) {
      errors.emplace_back(tables_.find(rule.table)->second.sources[row.idx - 1], rule.message);
    }
  }
  return errors;
}

void GameDataTables::Write(const std::filesystem::path& file) {
  const std::string draft = file.string() + ".new";
  std::filesystem::create_directories(file.parent_path());
  // VACUUM INTO refuses a file that already has content, such as a draft left by a run that broke
  // off. The draft lies beside the target, so the rename stays within one file system and swaps
  // the file in a single step.
  std::filesystem::remove(draft);
  db_.Execute("VACUUM INTO ?", {draft});
  std::filesystem::rename(draft, file);
}

}  // namespace ww
