/*
 * Changes the stage list of a run by putting an edited copy of the game database into the run's
 * own resource folder, ahead of the tests' one. Replace makes and edits the copy, and the public
 * functions choose what is dropped and what is added. Deleting the copy brings the tests' database
 * back into view.
 */
#include "tools/playtest/player/fixture_map.h"

#include "data/db_manager.h"
#include "data/sql/database.h"
#include "data/sql/rows.h"

namespace ww::playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kFixtureGame = 90001;
constexpr int kFirstFixtureStage = 900;

// The run's own resource folder comes first, and the tests' second.
fs::path OwnData(const Folders& folders) { return folders.resources[0] / DBManager::kFileName; }

// Drops the stages numbered firstDropped or higher, then adds the given ones. Each call begins
// with a new copy of the tests' file, so the edits of earlier calls do not pile up.
void Replace(const Folders& folders, int firstDropped, const std::vector<StageData>& added) {
  fs::create_directories(folders.resources[0]);
  fs::copy_file(folders.resources[1] / DBManager::kFileName, OwnData(folders),
                fs::copy_options::overwrite_existing);
  Database data(OwnData(folders), Database::Mode::Write);
  data.Transaction([&] {
    // Both tables get the same list, in one transaction, so they cannot end up with only one of
    // them changed.
    for (const char* table : {"Stage", "NewStage"}) {
      data.Execute(fmt::format("DELETE FROM {} WHERE StageID >= ?", table), {firstDropped});
      for (const StageData& stage : added) {
        InsertIfMissing(data, table, {{"StageID", stage.StageID}},
                        {{"DBCode", 0},
                         {"Usable", stage.Usable},
                         {"Parent", stage.Parent},
                         {"Bonus", stage.Bonus},
                         {"FixedGame", stage.FixedGame},
                         {"Retry", stage.Retry},
                         {"Lv", stage.Lv},
                         {"ObjImg", stage.ObjImg},
                         {"Ads", stage.Ads},
                         {"Gift", stage.Gift},
                         {"Rescue", stage.Rescue},
                         {"Review", stage.Review}});
      }
    }
  });
}

StageData PlainStage(int id) {
  return {.Usable = 1,
          .StageID = id,
          .Parent = id - 1,
          .FixedGame = kFixtureGame,
          .Lv = 1,
          .ObjImg = "x",
          .Gift = "x",
          .Rescue = "x"};
}

}  // namespace

void UseShippedStages(const Folders& folders) { Replace(folders, kFirstFixtureStage, {}); }

void UseStages(const Folders& folders, std::vector<StageData> stages) {
  // The closing stage takes the next number, so three stages get a fourth with parent 3. This
  // expects the given stages to be numbered from 1 without gaps.
  stages.push_back(PlainStage(stages.size() + 1));
  stages.back().Usable = 0;
  // Dropping from 0 up clears the built list before the new one goes in.
  Replace(folders, 0, stages);
}

// Removing a file that does not exist is no error, so this may be called without an earlier
// change.
void UseBuiltStages(const Folders& folders) { fs::remove(OwnData(folders)); }

std::vector<StageData> PlainStages(int count) {
  std::vector<StageData> stages;
  for (int id = 1; id <= count; ++id) stages.push_back(PlainStage(id));
  return stages;
}

}  // namespace ww::playtest
