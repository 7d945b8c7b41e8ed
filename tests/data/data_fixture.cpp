/*
 * Builds a small game database and hands it to an engine, so tests can check exact values. The
 * YAML samples go through word expansion into a scratch folder, GameDataBuilder turns that folder
 * into a database, and the engine then starts on a device that looks for it there. The save
 * helpers close the box manager before they touch the save file, and tests may go on using the box
 * afterwards.
 */
#include "tests/data/data_fixture.h"

#include "data/sql/database.h"
#include "tests/support/kills.h"
#include "tools/content/files.h"
#include "tools/content/gamedata/builder.h"

namespace ww {
namespace {

constexpr const char* kPlainGame = R"(
briefing: [<goal>]
hints: [<a>, <b>, <c>]
success: <done>
)";

constexpr const char* kRichGame = R"(level: 2
iq: 7
timer: 7.5
touches: 4
inventory: true
pad: 2
cat: Tom
dbCode: 12
briefing:
  - {who: Nolla, emotion: Sad, right: true, en: Help, ko: 도와줘, ja: 助けて, tw: 救命}
  - <goal>
hints: [<look>, <think>, <do>]
success: <done>
fails:
  Wet: <wet>
clearTalk: [<thanks>]
challenges:
  - {iq: 3, tries: 1}
  - {iq: 1, seconds: 9}
)";

constexpr const char* kStages = R"(- 1
- {game: 2, retry: 3, locked: true, review: true, dbCode: 12}
- {game: 3, bonus: true, gift: Close, dbCode: 8}
- {game: 6, parent: 2, rescue: Tom, dbCode: 12}
)";

constexpr const char* kCats = R"(Tom:
  theme: Street
  draw: 2
  name: <Tom>
  comment: <bold>
  size: [400, 440]
  actions:
    - {name: Zzz}
    - {name: Hop, color: 4, level: 2, cost: 100, at: [5, 6]}
Ace: {theme: Street, type: SP, rare: 4, draw: 3, name: <Ace>, comment: <sly>, size: [1, 1], actions: [name: a],
      needs: {rescued: 1, iq: 2, fails: 3, challenges: 4, stage: 2, affection: 6, spent: 7, plays: 8, wins: 9}}
Bo: {theme: Street, type: SP, rare: 2, draw: 7, name: <Bo>, comment: <shy>, size: [1, 1], actions: [name: b]}
)";

// A table is a list of maps, or a list of lists whose first row names the columns. RateCode values
// are running totals that must rise to 100 within their group: RPS has 40, then 100, with a Box
// row in between. The fault cases count lines here too, so new tables belong at the end.
constexpr const char* kTopics = R"(LvToIQ: [[Lv, IQ], [1, 10], [2, 15]]
LvToCoin: [[Lv, Coin], [1, 100], [2, 150]]
TalkChar: [{CharID: Nolla, Emotion: Sad, Width: 50}]
CatConvert: [{CatID: OldTom, ConvertID: Tom}, {CatID: OldBo, ConvertID: Bo}]
CatThemePrice: [{ThemeID: Street, NeedCat: 2, Item: Coin, EA: 5}]
CatTheme_Kr: [{ThemeID: Street, Comment: road}]
CatDearLimit: [[DearLv, Fixed, Sp], [1, 10, 20]]
CatDearRate: [[DearExp, RateCode], [1, 60], [3, 100]]
CatAptitude: [[CatID, SubjectID, FamousBonus], [Tom, Talk, 1], [Bo, Talk, 2], [Tom, Cook, 3]]
RPSResult: [[ItemGroup, Item, RateCode], [RPS, Coin, 40], [Box, x, 100], [RPS, SPCat, 100]]
RPSGiftRate: [[Win, GiftRate], [0, 0], [1, 20], [2, 40], [3, 60], [4, 80], [5, 100]]
RouletteRate: [{Lv: 1, SPCat: 5, IQX10: 30}]
ShopItem:
  - [Extent, Type, ID, Code, Icon, Catfood, Discount_TW]
  - [Other, Can, X100, a, i, 1, "0"]
  - [Android, Can, Ads, b, i, 2, "0"]
  - [Android, Can, X100, c, i, 100, NT$30]
  - [Android, Pack, Hints, d, i, 0, "0"]
Push: [[MsgGroup, Usable, Text], [Time12, 0, <old>], [Time12, 1, <noon>], [Time18, 1, <dusk>]]
HomeItem: [{ItemID: 7, Thumb: t, Prefab: Bench, Cost: "12345678901234567890", TileW: 2}]
HomeTile: [[TileType, InID, Thumb, Prefab, Cost], [FieldBot, 1, t, Grass, 0], [RoofTop, 2, t, Slate, 5]]
HomeHouse: [{HouseGroup: Gate, InID: 3, Thumb: t, Image: Oak, Cost: 5}]
HomeWall: [{WallID: 1, Thumb: t, PrefFront: f, PrefLeft: l, PrefRight: r, PrefBack: b, Cost: 0}]
BroadcastComment_Kr: [[FanType, Text], [0, hi], [1, wow], [2, boo]]
BroadcastFanName_Kr: [{Nickname: mew}]
BroadcastSubject: [{SubjectID: Talk, Name: <talk>}, {SubjectID: Cook, Name: <cook>, Cost: 9}]
BroadcastGrade: [[Grade, MinValue, MaxValue], [0, 0, 9], [1, 10, 19], [2, 20, 29], [3, 30, 39], [4, 40, 99]]
BroadcastCamera: [[Lv, Viewer, UpRate, Cost], [0, 1, 100, 5], [1, 11, 50, 9]]
BroadcastComputer: [[Lv, Revenue, UpRate, Cost], [0, 2, 100, 5]]
BroadcastStand: [[Lv, AutoTab, UpRate, Cost], [0, 3, 100, 5]]
BroadcastMic: [[Lv, Subscribe, UpRate, Cost], [0, 4.5, 100, 5]]
BroadcastGranma: [[Lv, GranmaTime, UpRate, Cost], [0, 5.5, 100, 5]]
BroadcastCat: [[Lv, NeedTab, UpRate, Cost], [0, 6.5, 100, 5]]
BroadcastFever: [[Lv, FeverTime, UpRate, Cost], [0, 7.5, 100, 5]]
)";

std::string RepetitiveTopics() {
  std::string text = "RPSWinRate:\n  - [Sequence, Win, WinRate]\n";
  // The rate is the two digits side by side, so sequence 4 with win 2 gives 42, and a test can
  // tell from the number which row was read.
  for (int sequence = 1; sequence <= 5; ++sequence) {
    for (int win = 0; win < sequence; ++win)
      text += fmt::format("  - [{0}, {1}, {0}{1}]\n", sequence, win);
  }
  text += "BroadcastInterior:\n  - [InteriorID, InteriorGroup, InIdx, Thumb, Prefab]\n";
  // The ID repeats its group as the last digit: group 3 gets 103.
  for (int group = 0; group < 10; ++group)
    text += fmt::format("  - [10{0}, {0}, 0, t, p]\n", group);
  return text;
}

// Turns <goal> into {en: goal/en, ko: goal/ko, ja: goal/ja, tw: goal/tw}. The search starts over
// after each replacement and ends because the new text holds no '<'. No line break is added, so
// line numbers stay those of the sample.
std::string ExpandWords(std::string text) {
  for (std::size_t open; (open = text.find('<')) != text.npos;) {
    const std::string word = text.substr(open + 1, text.find('>') - open - 1);
    text.replace(open, word.size() + 2,
                 fmt::format("{{en: {0}/en, ko: {0}/ko, ja: {0}/ja, tw: {0}/tw}}", word));
  }
  return text;
}

}  // namespace

DataFixture::DataFixture() {
  // Global outlives a test, and tests change its language and stage switches.
  ResetGlobal();
  WriteFolder(scratch / "sample", Sample());
  GameDataBuilder builder;
  builder.AddFolder(scratch / "sample");
  builder.Write(scratch / "built" / DBManager::kFileName);
  EXPECT_THAT(builder.errors(), testing::IsEmpty());
  // Comes last, because the device's folder must hold the built database before an engine starts
  // on it.
  engine.emplace(sampleDevice);
}

// Games 1, 2, 3 and 6 are on the stage list. Game 5 is there to be left out as not usable, and
// 10002 is the hard version of game 2.
DataFixture::Files DataFixture::Sample() {
  const std::string plain = kPlainGame;
  return {{"games/1.yaml", plain},
          {"games/2.yaml", kRichGame},
          {"games/3.yaml", "dbCode: 8" + plain},
          {"games/6.yaml", "level: 2" + plain},
          {"games/5.yaml", "usable: false\ndbCode: 12" + plain},
          {"games/10002.yaml", "level: 2" + plain},
          {"stages.yaml", kStages},
          {"cats.yaml", kCats},
          {"text/shell.yaml", "Close: <close>\n"},
          {"topics.yaml", kTopics},
          {"repeats.yaml", RepetitiveTopics()}};
}

void DataFixture::WriteFolder(const std::filesystem::path& folder, const Files& files) {
  // Clears what an earlier call left. The fault test fills one folder again and again, and an
  // added more.yaml would otherwise spoil the next case.
  std::filesystem::remove_all(folder);
  for (const auto& [name, text] : files) WriteFile(folder / name, ExpandWords(text));
}

// The last Step, which returns false, is not counted, so a setup that ends at once gives 0.
int DataFixture::Run(SaveSetup& setup) {
  int frames = 0;
  while (setup.Step()) ++frames;
  return frames;
}

void DataFixture::RunSetup() {
  SaveSetup setup;
  Run(setup);
  EXPECT_FALSE(setup.hasFailed());
}

void DataFixture::EditSave(const std::vector<std::string>& statements) {
  // An open box would hold the save against this second connection.
  box().Close();
  Database db(saveFile, Database::Mode::Write);
  db.Transaction([&] {
    for (const std::string& sql : statements) db.Execute(sql);
  });
}

std::string DataFixture::DumpSave() {
  box().Close();
  // The qualifier is needed: inside the class the plain name finds this method, which takes no
  // argument.
  return ww::DumpSave(saveFile);
}

}  // namespace ww
