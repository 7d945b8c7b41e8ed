/*
 * Builds INSERT, UPDATE and SELECT texts from named cells and runs them through Database. Column
 * names go into the text and each value becomes a `?`, so the order of the marks must match that
 * of the bound values. Sync and InsertIfMissing are built from the other calls.
 */
#include "data/sql/rows.h"

#include <fmt/format.h>

namespace ww {
namespace {

std::string Columns(const Cells& cells, std::string_view after, std::string_view between) {
  std::string text;
  for (const Cell& cell : cells) {
    // Cells `a` and `b` with " = ?" and " AND " give "a = ? AND b = ?".
    text.append(text.empty() ? "" : between).append(cell.column).append(after);
  }
  return text;
}

Cells Joined(Cells first, const Cells& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

SqlValues Values(const Cells& cells) {
  SqlValues values;
  for (const Cell& cell : cells) values.push_back(cell.value);
  return values;
}

std::string Where(const Cells& key) { return Columns(key, " = ?", " AND "); }

}  // namespace

void Insert(Database& db, std::string_view table, const Cells& cells) {
  db.Execute(fmt::format("INSERT INTO {} ({}) VALUES ({})", table, Columns(cells, "", ", "),
                         fmt::join(std::vector(cells.size(), '?'), ", ")),
             Values(cells));
}

bool Update(Database& db, std::string_view table, const Cells& key, const Cells& cells) {
  const auto sql =
      fmt::format("UPDATE {} SET {} WHERE {}", table, Columns(cells, " = ?", ", "), Where(key));
  // The marks of SET come before those of WHERE, so the values of `cells` are bound before those
  // of `key`.
  return db.Execute(sql, Values(Joined(cells, key))) > 0;
}

void Sync(Database& db, std::string_view table, const Cells& key, const Cells& cells) {
  if (!Update(db, table, key, cells)) Insert(db, table, Joined(key, cells));
}

bool InsertIfMissing(Database& db, std::string_view table, const Cells& key, const Cells& cells) {
  if (db.Exists(fmt::format("SELECT 1 FROM {} WHERE {}", table, Where(key)), Values(key))) {
    return false;
  }
  Insert(db, table, Joined(key, cells));
  return true;
}

}  // namespace ww
