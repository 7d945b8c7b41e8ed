#pragma once

#include <map>

#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/save_setup.h"
#include "tests/support/engine_fixture.h"

namespace ww {

// An engine whose game data is a small sample of its own, whatever the game ships.
class DataFixture : public EngineFixture {
 protected:
  using Files = std::map<std::string, std::string>;

  DataFixture();
  ~DataFixture() override { engine.reset(); }

  // By their names in a game-data folder. <word> stands for the text "word/en", "word/ko"...
  static Files Sample();
  void WriteFolder(const std::filesystem::path& folder, const Files& files);

  static DBManager& data() { return DBManager::Instance(); }
  static BoxManager& box() { return BoxManager::Instance(); }

  // Runs it to its end, and gives the number of frames that it let pass.
  static int Run(SaveSetup& setup);
  static void RunSetup();

  // These close the save, so as to reach it from outside.
  void EditSave(const std::vector<std::string>& statements);
  std::string DumpSave();

  const std::filesystem::path saveFolder = scratch / "data";
  const std::filesystem::path saveFile = saveFolder / "save.db";
  ScriptedDevice sampleDevice{{{scratch / "built"}, saveFolder, scratch / "state"}};
};

// One field of each record.
template <class Record, class Value>
std::vector<Value> Column(const std::vector<Record>& records, Value Record::*field) {
  std::vector<Value> values;
  for (const Record& record : records) values.push_back(record.*field);
  return values;
}

}  // namespace ww
