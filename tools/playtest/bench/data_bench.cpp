/*
 * Times the first fill of a save, a text look-up and a save write on a database padded to full
 * size. Each benchmark builds a FullSizeRig, which copies the built database into its sandbox,
 * pads the copy and starts a second engine on it. The benchmarks then reach that data through the
 * DBManager and BoxManager singletons.
 */
#include "base/global.h"
#include "data/db_manager.h"
#include "data/save_setup.h"
#include "data/sql/rows.h"
#include "engine/resources/resources.h"
#include "tools/playtest/bench/bench.h"

namespace ww {
namespace {

constexpr int kGames = 230, kStages = 133, kCats = 36, kTexts = 600;

// An engine on a copy of the game data that is padded to the size of the finished game.
class FullSizeRig {
 public:
  // The first engine serves only to find the built database. It is gone before the second starts,
  // as only one may exist at a time, and the padding is finished by then.
  FullSizeRig() {
    ResetGlobal();
    const auto built = Service<Resources>().Find(DBManager::kFileName, "").value();
    const auto copy = sandbox_.folders().data / DBManager::kFileName;
    create_directories(copy.parent_path());
    copy_file(built, copy);
    Pad(copy);

    Folders folders = sandbox_.folders();
    folders.resources = {copy.parent_path()};
    folders.data = saveFolder();
    engine_.reset();
    engine_.emplace(paddedDevice_.emplace(folders));
  }

  // A folder below the padded database, so that FirstStartFill can delete the whole save without
  // touching the game data.
  std::filesystem::path saveFolder() const { return sandbox_.folders().data / "save"; }

 private:
  static void Pad(const std::filesystem::path& file) {
    Database db(file, Database::Mode::Write);
    const auto pad = [&](const std::string& table, int size, const char* key, Cells cells) {
      // The key goes in last, so that the loop can renumber it through cells.back().
      cells.push_back({key, 0});
      // Starts at the rows already there: a table with 130 of 133 gets keys 900130 to 900132, and
      // a full one gets none.
      for (int n = *db.Number("SELECT count(*) FROM " + table); n < size; ++n) {
        cells.back().value = 900000 + n;
        Insert(db, table, cells);
      }
    };
    db.Transaction([&] {
      pad("GameState", kGames, "GameID", {});
      pad("NewStage", kStages, "StageID", {});
      pad("Cat", kCats, "CatID", {{"ThemeID", "Any"}});
      pad("UIText_En", kTexts, "ID", {{"Text", "Some words for a button"}});
      Insert(db, "UIText_En",
             {{"ID", "LastOfAll"}, {"Text", "A line of the usual length, or so."}});
    });
  }

  Sandbox sandbox_;
  ScriptedDevice device_{sandbox_.folders()};
  // Declared before the engine, and so destroyed after it.
  std::optional<ScriptedDevice> paddedDevice_;
  std::optional<Engine> engine_{std::in_place, device_};
};

// From no save at all, with the opening of both databases.
void FirstStartFill(benchmark::State& state) {
  FullSizeRig rig;
  for (auto _ : state) {
    SaveSetup setup;
    while (setup.Step()) continue;
    // Checking, closing and deleting stay out of the figure. Both databases are closed so that the
    // next round opens them again, with no save left.
    state.PauseTiming();
    if (BoxManager::Instance().GetGames_Count() < kGames)
      state.SkipWithError("the fill fell short");
    BoxManager::Instance().Close();
    DBManager::Instance().Close();
    remove_all(rig.saveFolder());
    state.ResumeTiming();
  }
  SetGoal(state, "under 50 ms");
}
BENCHMARK(FirstStartFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void TextLookUp(benchmark::State& state) {
  FullSizeRig rig;
  for (auto _ : state) benchmark::DoNotOptimize(DBManager::Instance().GetUIText("LastOfAll"));
  SetGoal(state, "under 20 us");
}
BENCHMARK(TextLookUp)->Unit(benchmark::kMicrosecond);

void SaveWrite(benchmark::State& state) {
  FullSizeRig rig;
  for (auto _ : state) BoxManager::Instance().AddHavings(HaveID::Catfood, 1);
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ww
