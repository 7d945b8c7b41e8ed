#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/content/gamedata/tables.h"

namespace ww {

// Builds the game-data database from folders written as docs/game-data.md describes. It gathers
// faults, each with its file and line, and does not stop at the first.
class GameDataBuilder {
 public:
  explicit GameDataBuilder(GameDataTables::TextCheck checkText = {});

  // Adds to what is there, also after a Write. A missing folder adds nothing.
  void AddFolder(const std::filesystem::path& folder);
  // Checks the rows against each other. With any fault so far it writes nothing and gives false.
  bool Write(const std::filesystem::path& file);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  using AddEntry = std::function<void(const std::string& key, const Data& value)>;

  void AddEntries(const std::filesystem::path& file, const AddEntry& add);
  void AddText(const std::string& id, const Data& text);
  void Attempt(const std::function<void()>& work);

  GameDataTables tables_;
  std::map<std::string, Source> textSources_;
  std::vector<std::string> errors_;
};

}  // namespace ww
