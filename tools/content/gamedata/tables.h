#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/sql/database.h"
#include "engine/core/data.h"

namespace ww {

// The game data while it is being built. Each row remembers where it was written, and every fault
// is a DataError that blames that place.
class GameDataTables {
 public:
  // Sees each text that a player will read, and fails it if it cannot be shown.
  using TextCheck = std::function<void(const Data& text)>;

  explicit GameDataTables(TextCheck checkText);

  // A null cell leaves its column at the default. A translated table is named without suffix, and
  // takes {en, ko, ja, tw} in its translated columns.
  void Add(std::string_view name, const Source& source, const Data::Map& row);
  std::optional<int> LevelOfGame(int gameId);

  std::vector<DataError> CheckRules();
  // Replaces the file in one go, so that a running game keeps what it opened.
  void Write(const std::filesystem::path& file);

 private:
  struct Table {
    std::map<std::string, std::string, std::less<>> columnTypes;
    std::vector<Source> sources;  // Of each row, by `idx` - 1.
  };

  void Create(const std::string& name, std::string_view columns);
  void Insert(const std::string& name, const Source& source, const Data::Map& row);

  TextCheck checkText_;
  Database db_;
  std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace ww
