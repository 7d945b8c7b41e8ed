// The verbs that set a run up.
#include <fstream>
#include <random>

#include "app/boot.h"
#include "app/qw_scene_manager.h"
#include "data/box_manager.h"
#include "data/save/save_file.h"
#include "engine/templates/scenes.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/pictures.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

void Seed(Player& player, Words& words) {
  const std::optional<int> seed = ParseInt(words.TakeText());
  if (!seed) throw Error("a seed is a whole number");
  if (player.IsRunning()) throw Error("the seed must be set before the start");
  player.device().SetSeed(*seed);
}

void Language(Player& player, Words& words) {
  if (player.IsRunning()) throw Error("the language must be set before the start");
  player.SetLanguage(words.TakeText());
}

// Starts the engine without calling Boot, so the scene comes up without the game's own start-up,
// unlike after Start.
void Scene(Player& player, Words& words) {
  player.StartEngine();
  Service<Scenes>().Load(words.TakeText());
  player.Step();
}

void Template(Player& player, Words& words) {
  player.StartEngine();
  Exhibit(words.TakeText());
  player.Step();
}

// The common end of boot, restart and device save. It leaves the data folder as it is, so the game
// comes up on whatever save lies there. The engine starts first because Boot is given
// Engine::Current().
void Start(Player& player, const BuildFlags& flags) {
  player.StartEngine();
  Boot(Engine::Current(), flags);
  player.Step();
}

void BootAfresh(Player& player, Words& words) {
  // The game has to quit before its data folder is removed, since it keeps its files locked while
  // it runs.
  player.Quit();
  std::filesystem::remove_all(player.device().folders().data);
  UseShippedStages(player.device().folders());
  // The word "full" is optional; without it the shipped flags are used.
  Start(player, words.Take("full") ? BuildFlags::Full() : BuildFlags::Shipped());
}

// Copies the flags out of Global before Start runs, so the game comes back as the same build, full
// or shipped. Unlike BootAfresh it keeps the save.
void Restart(Player& player, Words&) { Start(player, BuildFlags(Global)); }

// Values that no game writes: out of range, of the wrong type, or odd text.
constexpr const char* kAbsurdValues[] = {"-1",
                                         "-2147483649",
                                         "9223372036854775807",
                                         "1e308",
                                         "-0.5",
                                         "NULL",
                                         "''",
                                         "'x'",
                                         "'-99999999999999999999999'",
                                         "X'00FF'",
                                         "'\u202e\U0001F431\t\n'",
                                         "printf('%.*c', 100000, 'w')",
                                         "'2024-99-99 99:99:99'",
                                         "'; DROP TABLE Havings'"};

// Sets `count` cells of the save, chosen by the dice, to absurd values, where its schema allows.
void Mangle(const std::filesystem::path& save, int count, std::uint64_t seed) {
  Database db(save, Database::Mode::Write);
  std::vector<std::pair<std::string, std::string>> cells;  // Tables and columns.
  // The names come back as one text joined by spaces and are split again at the spaces, so this
  // relies on table and column names that contain none.
  const std::string tables =
      db.Text("SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'table'")
          .value_or("");
  for (const std::string& table : Split(tables, ' ')) {
    // Columns of the primary key are left out, so the rows keep their keys. A table with no other
    // column makes group_concat yield NULL, hence the fallback.
    const std::string columns =
        db.Text("SELECT group_concat(name, ' ') FROM pragma_table_info(?) WHERE pk = 0", {table})
            .value_or("");
    for (const std::string& column : Split(columns, ' ')) cells.emplace_back(table, column);
  }
  std::mt19937_64 dice(seed);
  // An index from 0 to size - 1. The size must not be 0, or size - 1 would wrap round to the
  // largest number; the loop's test of cells and the test of rows below see to that.
  const auto pick = [&](std::size_t size) {
    return std::uniform_int_distribution<std::size_t>(0, size - 1)(dice);
  };
  db.Transaction([&] {
    // The draws come from the seed alone, so the same seed on the same save picks the same cells
    // again. A cell may be drawn twice, so fewer than `count` may change.
    for (int i = 0; i < count && !cells.empty(); ++i) {
      const auto& [table, column] = cells[pick(cells.size())];
      const char* value = kAbsurdValues[pick(std::size(kAbsurdValues))];
      // A whole column now and then, else one row of it.
      const int rows = db.Number(fmt::format("SELECT count(*) FROM \"{}\"", table)).value_or(0);
      // One draw in four leaves the condition empty and so hits the whole column. Otherwise one
      // row is chosen by its offset: with 5 rows, a draw of 3 takes the fourth. An empty table
      // must not reach pick(rows).
      const std::string where =
          pick(4) == 0 || rows == 0
              ? ""
              : fmt::format(" WHERE rowid = (SELECT rowid FROM \"{}\" LIMIT 1 OFFSET {})", table,
                            pick(rows));
      // The value is pasted in as SQL, not bound, because some entries are expressions, such as
      // X'00FF' or the printf call. The one with DROP TABLE stands inside quotes and is stored as
      // plain text. OR IGNORE passes over a row where the value would break a constraint such as
      // UNIQUE or NOT NULL, instead of stopping the run.
      db.Execute(
          fmt::format("UPDATE OR IGNORE \"{}\" SET \"{}\" = {}{}", table, column, value, where));
    }
  });
}

// Overwrites `count` bytes of the file, chosen by the dice, with bytes of the dice.
void Scramble(const std::filesystem::path& file, int count, std::uint64_t seed) {
  // Opening for both reading and writing keeps the contents; for writing alone the file would be
  // emptied before it is read.
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  std::mt19937_64 dice(seed);
  // An empty file is left alone, since size() - 1 would wrap round. The same byte may be drawn
  // twice, so `count` is the most that change, and the file keeps its length.
  for (int i = 0; i < count && !bytes.empty(); ++i) {
    bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(dice)] =
        static_cast<char>(dice());
  }
  // Reading left the position at the end, so without this the bytes would be added after the old
  // ones instead of replacing them.
  stream.seekp(0);
  stream.write(bytes.data(), std::ssize(bytes));
}

// Quits, spoils the save, and starts again on it: `damaged` fills the file with junk, `newer`
// gives it the schema code of a later release, `mangled [N]` sets N cells to absurd values, and
// `scrambled [N]` overwrites N bytes, each drawn with the run's seed (10 if N is not given). It
// boots first if nothing runs.
void DeviceSave(Player& player, Words& words) {
  enum class Spoil { Damaged, Newer, Mangled, Scrambled };
  static constexpr std::pair<std::string_view, Spoil> kStates[] = {{"damaged", Spoil::Damaged},
                                                                   {"newer", Spoil::Newer},
                                                                   {"mangled", Spoil::Mangled},
                                                                   {"scrambled", Spoil::Scrambled}};
  const Spoil spoil = words.TakeChoice(kStates);
  // The number is read after any state, but only mangled and scrambled use it: "mangled 25" sets
  // 25 cells, "mangled" sets 10.
  const int count = words.IsEmpty() ? 10 : static_cast<int>(words.TakeNumber());
  // There must be a save to spoil, so a fresh game is booted and given time to run before it is
  // quit again.
  if (!player.IsRunning()) {
    Words none("");
    BootAfresh(player, none);
    player.Wait(3);
  }
  // Taken after the possible boot and before the quit, so that the game starts again with the
  // flags it was running with.
  const BuildFlags flags(Global);
  player.Quit();
  const std::filesystem::path save = player.device().folders().data / SaveFile::kName;
  std::filesystem::create_directories(save.parent_path());
  if (spoil == Spoil::Damaged) {
    // Replaces the whole file with 5000 letters, which lack the header of an SQLite database.
    std::ofstream(save, std::ios::trunc) << std::string(5000, 'x');
  } else if (spoil == Spoil::Newer) {
    // One above the version this build knows: if DB_VERSION were 12, the save would say 13. The
    // Database is a temporary, so it is gone at the end of the statement, before the game starts
    // on the file.
    Database(save, Database::Mode::Write)
        .Execute("UPDATE BoxVersion SET Code = ?", {Global.DB_VERSION + 1});
  } else if (spoil == Spoil::Mangled) {
    Mangle(save, count, player.device().RandomSeed());
  } else {
    Scramble(save, count, player.device().RandomSeed());
  }
  // Start and not BootAfresh, which would delete the spoiled save along with the data folder.
  Start(player, flags);
}

void SetAdEvents(ScriptedAdNetwork& network, Words& words) {
  static constexpr std::pair<std::string_view, AdOutcome> kOutcomes[] = {
      {"reward-then-close", AdOutcome::RewardThenClose},
      {"close-then-reward", AdOutcome::CloseThenReward},
      {"close-only", AdOutcome::CloseOnly},
      {"show-failure", AdOutcome::ShowFailure},
  };
  // Assigned on every call, so naming an outcome also ends an earlier load failure. After
  // "load-failure" no outcome is read, and the network keeps the one it had.
  network.failsToLoad = words.Take("load-failure");
  if (!network.failsToLoad) network.outcome = words.TakeChoice(kOutcomes);
}

void DeviceAd(Player& player, Words& words) { SetAdEvents(player.device().ads(), words); }

void DeviceFallback(Player& player, Words& words) {
  SetAdEvents(player.device().fallbackAds(), words);
}

void DevicePermission(Player& player, Words& words) {
  static constexpr std::pair<std::string_view, bool> kAnswers[] = {{"granted", true},
                                                                   {"refused", false}};
  player.device().microphone().isPermitted = words.TakeChoice(kAnswers);
}

void GivenCats(Player&, Words& words) {
  BoxManager& box = BoxManager::Instance();
  // "all" sends every listed cat home inside one transaction. Otherwise the ids are split at
  // commas and handled in order, so for "3,999" cat 3 is already home when an unknown 999 throws.
  if (words.Take("all")) {
    return box.Transaction([&] {
      for (const NewCats& cat : box.GetNewCats_List()) box.SetNewCats_Home(cat.CatID);
    });
  }
  for (const std::string& id : Split(words.TakeText(), ',')) {
    if (!box.GetNewCats(id)) throw Error("the save has no cat {}", id);
    box.SetNewCats_Home(id);
  }
}

void GivenRescue(Player&, Words& words) {
  if (!Global.currentStageData) throw Error("no stage is being played");
  Global.currentStageData->Rescue = words.TakeText();
}

void GivenCoins(Player&, Words& words) { BoxManager::Instance().AddCoins(words.TakeText()); }

void GivenCatfood(Player&, Words& words) {
  BoxManager::Instance().SetHavings(HaveID::Catfood, static_cast<int>(words.TakeNumber()));
}

// Leaves for the broadcast through the loading scene, as the home's button does, with the channel
// named if a name is given. With nothing running it boots the full game first, so that a monkey
// can start there.
void EnterBroadcast(Player& player, Words& words) {
  if (!player.IsRunning()) {
    // Stands in for the words of a script line, so that BootAfresh reads "full" as if it had been
    // written after boot.
    Words full("full");
    BootAfresh(player, full);
    player.Wait(3);
  }
  if (words.Take("named")) {
    BoxManager& box = BoxManager::Instance();
    // The table is created before the info is read from it. The info is then read whole, changed
    // in one field and written back, so that its other fields keep their values.
    box.TryCreateTable_BroadcastInfo();
    BroadcastInfo info = box.GetBroadcastInfo();
    info.LiveName = words.TakeText();
    box.SetBroadcastInfo(info);
  }
  Global.scene = Scene::Broadcast;
  QW_SceneManager::Instance().LoadScene(Scene::Broadcast, false);
  // Takes a single step and does not wait for the broadcast to arrive; a script can do that with
  // `expect scene`.
  player.Step();
}

void GivenAffection(Player&, Words& words) {
  const std::string id = words.TakeText();
  const int level = ParseInt(words.TakeText()).value();
  BoxManager& box = BoxManager::Instance();
  // Climbs one level at a time from the cat's present one: from 1 to 4 it makes the calls for
  // levels 1, 2 and 3. A level at or below the present one changes nothing. An unknown cat, or a
  // level that is no whole number, throws from value().
  for (int now = box.GetNewCats(id).value().DearLv; now < level; ++now) {
    box.SetNewCats_DearExp(id, now, 1, 0);
  }
}

void ExpectScene(Player& player, Words& words) {
  const std::string wanted = words.TakeText();
  player.Await([&] {
    const std::string& scene = Service<Scenes>().current();
    // The name may be given with or without its ending: "Home" accepts both "Home" and
    // "HomeScene".
    return scene == wanted || scene == wanted + "Scene" ? "" : "the scene is " + scene;
  });
}

// A held item's name stands for the query of its amount.
std::string TakeQuery(Words& words) {
  static constexpr std::pair<std::string_view, HaveID> kItems[] = {
      {"IQ", HaveID::IQ},
      {"Catfood", HaveID::Catfood},
      {"Star", HaveID::Star},
      {"DizHint", HaveID::DizHint},
      {"MysteryHint", HaveID::MysteryHint},
      {"WearingCostume", HaveID::WearingCostume},
      {"Costume_OnePiece", HaveID::Costume_OnePiece},
      {"Costume_Worrior", HaveID::Costume_Worrior},
      {"Costume_WW", HaveID::Costume_WW},
  };
  // Looks at the next text through a copy of the words, so that it is still there to be taken,
  // either as a whole query or as the name of an item.
  if (Words(words).TakeText().starts_with("SELECT ")) return words.TakeText();
  // SUM over no rows is NULL, which IFNULL turns into 0, so an item with no row in Havings reads
  // as 0 and not as nothing.
  return fmt::format("SELECT IFNULL(SUM(Haves), 0) FROM Havings WHERE ID = {}",
                     static_cast<int>(words.TakeChoice(kItems)));
}

// It reads a copy of the files, which the game keeps locked, and so sees only what was written.
void ExpectSave(Player& player, Words& words) {
  const std::string query = TakeQuery(words);
  const std::string wanted = words.TakeText();
  const auto folder = player.device().folders().data;
  player.Await([&]() -> std::string {
    if (!exists(folder / SaveFile::kName)) return "there is no save";
    const Sandbox copies;
    // Each try copies the folder anew, so a later write is seen by the next one. The whole folder
    // is taken because SQLite may keep a journal or log beside the database that belongs to its
    // state. `save` is declared after `copies` and so closes before the folder object goes.
    std::filesystem::copy(folder, copies.path());
    Database save(copies.path() / SaveFile::kName, Database::Mode::Write);
    // A query that gives no value reads as the word nothing, which a script can expect.
    const std::string found = save.Text(query).value_or("nothing");
    // Numbers are compared by value, so 100 matches 100.0. The first test is needed because two
    // texts that are not numbers would otherwise both parse to nothing and count as equal.
    const bool isSameNumber = ParseNumber(found) && ParseNumber(found) == ParseNumber(wanted);
    return found == wanted || isSameNumber ? "" : "the save has " + found;
  });
}

// The verbs with needsEngine false start the engine themselves, only set up the device, or must
// come before the start. The others work on the running game through Global, BoxManager or its
// services, or read the save it writes.
constexpr Verb kVerbs[] = {
    {.name = "boot", .perform = BootAfresh, .needsEngine = false},
    {.name = "restart", .perform = Restart},
    {.name = "device ad", .perform = DeviceAd, .needsEngine = false},
    {.name = "device fallback", .perform = DeviceFallback, .needsEngine = false},
    {.name = "device permission", .perform = DevicePermission, .needsEngine = false},
    {.name = "device save", .perform = DeviceSave, .needsEngine = false},
    {.name = "given cats", .perform = GivenCats},
    {.name = "given rescue", .perform = GivenRescue},
    {.name = "given coins", .perform = GivenCoins},
    {.name = "given catfood", .perform = GivenCatfood},
    {.name = "given affection", .perform = GivenAffection},
    {.name = "enter broadcast", .perform = EnterBroadcast, .needsEngine = false},
    {.name = "expect scene", .perform = ExpectScene},
    {.name = "expect save", .perform = ExpectSave},
    {.name = "seed", .perform = Seed, .needsEngine = false},
    {.name = "language", .perform = Language, .needsEngine = false},
    {.name = "scene", .perform = Scene, .needsEngine = false},
    {.name = "template", .perform = Template, .needsEngine = false},
};

}  // namespace

std::span<const Verb> GameVerbs() { return kVerbs; }

}  // namespace ww::playtest
