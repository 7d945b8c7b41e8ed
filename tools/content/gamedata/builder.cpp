/*
 * Reads the YAML files of a folder into tables, collecting faults as it goes, and writes the
 * database only when there are none. Attempt wraps each piece of work and turns a thrown error
 * into a message, so one bad entry costs only itself.
 */
#include "tools/content/gamedata/builder.h"

#include <algorithm>

#include "engine/core/text.h"
#include "tools/content/gamedata/entries.h"
#include "tools/content/yaml.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// Shorter names come first, so that games are in the order of their ids.
std::vector<fs::path> YamlFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".yaml") files.push_back(file);
  }
  // All paths share the folder, so length compares the names: 9.yaml comes before 10.yaml, which
  // plain text order would reverse.
  std::ranges::sort(files, {},
                    [](const fs::path& file) { return std::pair(file.native().size(), file); });
  return files;
}

}  // namespace

GameDataBuilder::GameDataBuilder(GameDataTables::TextCheck checkText)
    : tables_(std::move(checkText)) {}

void GameDataBuilder::AddFolder(const fs::path& folder) {
  for (const fs::path& file : YamlFilesIn(folder / "text")) {
    AddEntries(file, [&](const std::string& id, const Data& text) { AddText(id, text); });
  }
  // Games go in before the folder's own files, because stages look up the level of their game.
  for (const fs::path& file : YamlFilesIn(folder / "games")) {
    Attempt([&] {
      const Data game = ReadYaml(file);
      const std::optional<int> id = ParseInt(file.stem().string());
      if (!id) game.Fail("a game's file is named by its id");
      AddGame(tables_, *id, game);
    });
  }
  for (const fs::path& file : YamlFilesIn(folder)) {
    if (file.stem() == "stages") {
      Attempt([&] { AddStages(tables_, ReadYaml(file)); });
    } else {
      // Both functions take the entry's key first: for cats it is the cat's id, otherwise the name
      // of a table.
      const auto add = file.stem() == "cats" ? AddCat : AddRows;
      AddEntries(file, std::bind_front(add, std::ref(tables_)));
    }
  }
}

bool GameDataBuilder::Write(const fs::path& file) {
  // After a fault rows are missing, and the rules would only echo it.
  if (errors_.empty()) {
    for (const DataError& error : tables_.CheckRules()) errors_.push_back(error.what());
  }
  if (errors_.empty()) tables_.Write(file);
  // Faults are never cleared, so after one each later Write gives false too.
  return errors_.empty();
}

void GameDataBuilder::AddEntries(const fs::path& file, const AddEntry& add) {
  Attempt([&] {
    const Data entries = ReadYaml(file);
    // The inner Attempt keeps the remaining entries going; the outer one catches a file that
    // cannot be read.
    for (const Data::Member& entry : entries.AsMap()) Attempt([&] { add(entry.key, entry.value); });
  });
}

void GameDataBuilder::AddText(const std::string& id, const Data& text) {
  // The map lasts as long as the builder, so an id repeated in a second folder is refused too.
  if (const auto [first, isNew] = textSources_.emplace(id, text.source); !isNew) {
    text.Fail("'{}' is defined twice; {}", id, DataError(first->second, "has it too").what());
  }
  tables_.Add("UIText", text.source, {{"ID", id}, {"Text", text}});
}

void GameDataBuilder::Attempt(const std::function<void()>& work) {
  try {
    work();
  } catch (const Error& error) {
    errors_.push_back(error.what());
  }
}

}  // namespace ww
