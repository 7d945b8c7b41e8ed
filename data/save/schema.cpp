/*
 * Keeps the save's tables as data, in three lists, and both builds and checks saves from them. A
 * blank save gets the first two lists and a version row; upgrades and optional features add single
 * tables by name. The check requires the first list of every save, the second according to the
 * save's schema code, and the third not at all. Column texts matter only when a table is created:
 * a change to one does not reach saves that already have the table.
 */
#include "data/save/schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "base/dates.h"
#include "base/global.h"
#include "data/sql/rows.h"

namespace ww {
namespace {

// Each also has the key `idx`.
struct Table {
  // Must match the names that SaveSetup uses for its upgrades, letter for letter, or
  // FirstCodeWithTable throws a logic_error, which SaveSetup::Step does not catch.
  std::string_view name;
  std::string_view columns;
  // Read only for kLaterTables; in the other two lists the default stands and has no effect.
  int firstCode = kOldestSaveCode;  // Of the saves that have it.
};

// FindSaveFault calls a save damaged if one of these is absent, even a blank one. A new table
// therefore belongs in kLaterTables with its own code; added here, it would make existing saves
// fail the check.
constexpr Table kFirstTables[] = {
    {"BoxVersion", "Code INTEGER NOT NULL, Version TEXT, RecDate TEXT"},
    {"Havings", "ID TEXT NOT NULL, Haves INTEGER NOT NULL"},
    {"Stages",
     "StageID INTEGER NOT NULL UNIQUE, Usable INTEGER, GameID INTEGER, Win INTEGER, "
     "Parent INTEGER, Bonus INTEGER, Retry INTEGER, Lv INTEGER, ObjImg TEXT, Ads INTEGER, "
     "Gift TEXT, Rescue TEXT, Review INTEGER"},
    {"Games",
     "Usable INTEGER, GameID INTEGER NOT NULL UNIQUE, Lv INTEGER, StageID INTEGER, "
     "GameTry INTEGER"},
    {"Settings",
     "BGM INTEGER, SFX INTEGER, Vibration INTEGER, Push INTEGER, PushAds INTEGER, "
     "PushNight INTEGER, Language TEXT"},
    {"Prologues", "ID INTEGER NOT NULL"},
};

// An old save gets these by its upgrade.
constexpr Table kLaterTables[] = {
    {"UserCheck", "OldUser INTEGER NOT NULL DEFAULT 0", 4},
    {"NewCats",
     "CatID TEXT NOT NULL, CatType TEXT NOT NULL DEFAULT 'Fixed', "
     "ThemeID TEXT NOT NULL DEFAULT 'x', Rare INTEGER NOT NULL DEFAULT 1, "
     "Draw INTEGER NOT NULL DEFAULT 1, Rescued INTEGER NOT NULL DEFAULT 0, "
     "MoreIQ INTEGER NOT NULL DEFAULT 0, Failed INTEGER NOT NULL DEFAULT 0, "
     "Challenges INTEGER NOT NULL DEFAULT 0, ClearLv INTEGER NOT NULL DEFAULT 0, "
     "DearExps INTEGER NOT NULL DEFAULT 0, Spends INTEGER NOT NULL DEFAULT 0, "
     "MiniPlays INTEGER NOT NULL DEFAULT 0, MiniWins INTEGER NOT NULL DEFAULT 0, "
     "Home INTEGER NOT NULL DEFAULT 0, DearLv INTEGER NOT NULL DEFAULT 0, "
     "DearExp INTEGER NOT NULL DEFAULT 0, Idle1 TEXT NOT NULL DEFAULT 'x', "
     "Color1 INTEGER NOT NULL DEFAULT 0, Idle2 TEXT NOT NULL DEFAULT 'x', "
     "Color2 INTEGER NOT NULL DEFAULT 0, Idle3 TEXT NOT NULL DEFAULT 'x', "
     "Color3 INTEGER NOT NULL DEFAULT 0, Idle4 TEXT NOT NULL DEFAULT 'x', "
     "Color4 INTEGER NOT NULL DEFAULT 0, Idle5 TEXT NOT NULL DEFAULT 'x', "
     "Color5 INTEGER NOT NULL DEFAULT 0",
     5},
    {"UserAction", "ID TEXT NOT NULL, EA INTEGER NOT NULL DEFAULT 0", 5},
    {"UserPriced", "ID TEXT NOT NULL, Item TEXT NOT NULL, EA INTEGER NOT NULL DEFAULT 1", 5},
    {"DearCats",
     "CatID TEXT NOT NULL, DearTime TEXT NOT NULL DEFAULT '1900-01-01 00:00:00', "
     "UsedDear INTEGER NOT NULL DEFAULT 0",
     5},
    {"GameModeWins",
     "GameID INTEGER NOT NULL DEFAULT 1, GameMode INTEGER NOT NULL DEFAULT 0, "
     "GameWin INTEGER NOT NULL DEFAULT 0",
     7},
    {"ShopAds", "ShopAdsDate TEXT NOT NULL DEFAULT '1900-01-01 00:00:00'", 8},
};

// Neither CreateBlankSave nor FindSaveFault looks at these, so a save is whole with or without
// them. A column that is NOT NULL and has no default, such as LiveName, must be given a value by
// every insert.
constexpr Table kFeatureTables[] = {
    {"Coins", "Coin TEXT NOT NULL DEFAULT '0'"},
    {"BroadcastInfo",
     "LiveName TEXT NOT NULL, LiveGrade INTEGER NOT NULL DEFAULT 0, "
     "Subscribe TEXT NOT NULL DEFAULT '0', Camera INTEGER NOT NULL DEFAULT 0, "
     "Computer INTEGER NOT NULL DEFAULT 0, Stand INTEGER NOT NULL DEFAULT 0, "
     "Mic INTEGER NOT NULL DEFAULT 0, Granma INTEGER NOT NULL DEFAULT 0, "
     "CatLv INTEGER NOT NULL DEFAULT 0, Fever INTEGER NOT NULL DEFAULT 0, "
     "Bed INTEGER NOT NULL DEFAULT 0, Shelf INTEGER NOT NULL DEFAULT 0, "
     "Window INTEGER NOT NULL DEFAULT 0, Desk INTEGER NOT NULL DEFAULT 0, "
     "UploadLv INTEGER NOT NULL DEFAULT 0, EndTime TEXT NOT NULL DEFAULT '1900-01-01 00:00:00', "
     "Chair INTEGER NOT NULL DEFAULT 0, CameraDeco INTEGER NOT NULL DEFAULT 0, "
     "MicDeco INTEGER NOT NULL DEFAULT 0, Light INTEGER NOT NULL DEFAULT 0, "
     "Notebook INTEGER NOT NULL DEFAULT 0, Keyboard INTEGER NOT NULL DEFAULT 0"},
    {"BroadcastInteriors",
     "InteriorID INTEGER NOT NULL DEFAULT 0, InIdx INTEGER NOT NULL DEFAULT 0, "
     "InteriorGroup INTEGER NOT NULL DEFAULT 0, Cost TEXT NOT NULL DEFAULT '0', "
     "Thumb TEXT NOT NULL, Owned INTEGER NOT NULL DEFAULT 0"},
    {"BroadcastRecs",
     "SubjectID TEXT NOT NULL, LiveCat TEXT NOT NULL, CoinProfit TEXT NOT NULL DEFAULT '0', "
     "StarProfit INTEGER NOT NULL DEFAULT 0, ResultCount INTEGER NOT NULL DEFAULT 0, "
     "UploadTime TEXT NOT NULL DEFAULT '1900-01-01 00:00:00'"},
    {"BroadcastFans",
     "FanName TEXT NOT NULL, FanColor INTEGER NOT NULL DEFAULT 0, "
     "FanType INTEGER NOT NULL DEFAULT 0, Character INTEGER NOT NULL DEFAULT 0"},
    {"BroadcastSubjects", "SubjectID TEXT NOT NULL"},
    {"HomeItems",
     "ItemID INTEGER NOT NULL, Thumb TEXT NOT NULL, Prefab TEXT NOT NULL, "
     "Cost TEXT NOT NULL DEFAULT '0', TileType INTEGER NOT NULL DEFAULT 0, "
     "TileW INTEGER NOT NULL DEFAULT 0, TileH INTEGER NOT NULL DEFAULT 0, "
     "TileX INTEGER NOT NULL DEFAULT 0, TileY INTEGER NOT NULL DEFAULT 0, "
     "IsSet INTEGER NOT NULL DEFAULT 0"},
    {"HomeTiles",
     "TileType TEXT NOT NULL, InID INTEGER NOT NULL, Thumb TEXT NOT NULL, Prefab TEXT NOT NULL, "
     "Cost TEXT NOT NULL DEFAULT '0', IsSet INTEGER NOT NULL DEFAULT 0"},
    {"HomeHouses",
     "HouseGroup TEXT NOT NULL, InID INTEGER NOT NULL, Thumb TEXT NOT NULL, "
     "Image TEXT NOT NULL, Cost TEXT NOT NULL DEFAULT '0', IsSet INTEGER NOT NULL DEFAULT 0"},
    {"HomeWalls",
     "WallID INTEGER NOT NULL, Thumb TEXT NOT NULL, PrefFront TEXT NOT NULL, "
     "PrefLeft TEXT NOT NULL, PrefRight TEXT NOT NULL, PrefBack TEXT NOT NULL, "
     "Cost TEXT NOT NULL DEFAULT '0', IsSet INTEGER NOT NULL DEFAULT 0"},
};

// There is no IF NOT EXISTS, so a table that is already there ends in a StorageError. Callers have
// to know that it is missing.
void Create(Database& db, const Table& table) {
  db.Execute(fmt::format("CREATE TABLE {} (idx INTEGER NOT NULL, {}, PRIMARY KEY (idx))",
                         table.name, table.columns));
}

}  // namespace

void CreateBlankSave(Database& db) {
  // One transaction, so that a failure part way leaves no save with only some of its tables.
  db.Transaction([&] {
    for (const Table& table : kFirstTables) Create(db, table);
    for (const Table& table : kLaterTables) Create(db, table);
    // Leaves out idx, which as an INTEGER primary key is SQLite's row number and becomes 1 in an
    // empty table. FindSaveFault looks for the version at idx 1. Code 0 with the zero date is also
    // what makes SaveSetup plan a fill rather than an upgrade.
    Insert(db, "BoxVersion", {{"Code", 0}, {"Version", ""}, {"RecDate", kZeroDate}});
  });
}

// Refuses the names in kFirstTables too, since no valid save can lack those.
void CreateSaveTable(Database& db, std::string_view name) {
  // Spans let one loop run over two arrays of different lengths.
  for (const auto tables : {std::span<const Table>(kLaterTables), {kFeatureTables}}) {
    for (const Table& table : tables) {
      if (table.name == name) return Create(db, table);
    }
  }
  throw std::logic_error(fmt::format("the save has no table {}", name));
}

// An upgrade makes the table when the save's code is below the result: for NewCats it is 5, so a
// save with code 4 gets the table and one with code 5 has it already.
int FirstCodeWithTable(std::string_view name) {
  const auto table = std::ranges::find(kLaterTables, name, &Table::name);
  if (table == std::end(kLaterTables)) {
    throw std::logic_error(fmt::format("no upgrade makes the table {}", name));
  }
  return table->firstCode;
}

// Goes from the file as a whole to single tables, as each test relies on those before it. Faults
// found in the content are returned, while a query that SQLite itself cannot run still throws.
std::optional<StorageError> FindSaveFault(Database& db) {
  const auto damage = [&](const std::string& detail) {
    return StorageError(StorageError::Kind::Damaged, db.file(), detail);
  };
  // The 1 ends the check at the first problem, which is enough to refuse the save. A sound file
  // gives the single row "ok".
  if (const auto finding = db.Text("PRAGMA quick_check(1)"); finding != "ok") {
    return damage(finding.value_or("it cannot be checked"));
  }
  for (const Table& table : kFirstTables) {
    if (!db.HasTable(table.name)) return damage(fmt::format("it lacks the table {}", table.name));
  }
  // Asks for the stored type first, because SQLite lets an INTEGER column hold text, and Number
  // would read text such as "abc", or a NULL, as 0, the blank code.
  const auto kind = db.Text("SELECT typeof(Code) FROM BoxVersion WHERE idx = 1");
  if (!kind) return damage("it lacks its version");
  if (kind != "integer") return damage("its schema code is not a number");

  // A cell that was wiped or overwritten must not pass for an old save, whose upgrade would reset
  // the player's progress.
  const int code = db.Number("SELECT Code FROM BoxVersion WHERE idx = 1").value_or(0);
  // A NULL date is read as an empty string, so it counts as not stamped.
  const std::string date = db.Text("SELECT RecDate FROM BoxVersion WHERE idx = 1").value_or("");
  const bool isStamped = !date.empty() && date != kZeroDate;
  // Stands before the test for later tables, so that the save of a later release is reported as
  // newer and not judged by this release's list.
  if (code > Global.DB_VERSION) {
    return StorageError(StorageError::Kind::Newer, db.file(),
                        fmt::format("its schema code is {}, and {} is the last that it knows", code,
                                    Global.DB_VERSION));
  }
  // Code 0 passes only without a real date. With one, the save was filled once and has lost its
  // code, so it is damaged; a negative code is damaged either way.
  if (code < kOldestSaveCode && (code != kBlankSaveCode || isStamped)) {
    return damage(fmt::format("no release has the schema code {}", code));
  }
  // A save with code 5 must have UserCheck (4) and the four tables of code 5, but may lack
  // GameModeWins (7) and ShopAds (8). Code 0 requires none of them, as the first step of a fill
  // makes those that are missing.
  for (const Table& table : kLaterTables) {
    if (code >= table.firstCode && !db.HasTable(table.name)) {
      return damage(fmt::format("it lacks the table {}", table.name));
    }
  }
  return std::nullopt;
}

}  // namespace ww
