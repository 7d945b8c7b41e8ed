/*
 * Translates authored entries for games, stages, cats and plain tables into rows of the game-data
 * tables. Most of the work is a mapping from authored keys to columns: WithKeys copies what has a
 * column, and refuses what it does not know. Keys listed without a column are handled by helpers,
 * which derive ids, defaults and rows in further tables. Games must be added before stages, whose
 * level is looked up among the rows that are already there. A fault throws at once, and rows added
 * before it stay in the tables.
 */
#include "tools/content/gamedata/entries.h"

#include <algorithm>
#include <cctype>

#include "stage/popups/speakers.h"
#include "tools/content/gamedata/tables.h"

namespace ww {
namespace {

// A game's hard version has the id of the game plus this: 10036 belongs to 36.
constexpr int kHardOffset = 10000;
// Equals the number of Idle and Color column pairs in CatIdleSlot, so raising it needs new columns
// there.
constexpr int kIdleSlots = 5;

// A key that an author writes, and the column that it fills. One without a column is read by hand.
struct Key {
  // As written in the YAML; the lookup is exact, including case.
  std::string_view name;
  std::string_view column;
};

// Adds the entry's values to `row`, and refuses keys that are not listed.
Data::Map WithKeys(Data::Map row, const Data& entry, std::initializer_list<Key> keys) {
  // `row` already holds the ids and derived values, and the authored ones go behind them. A key
  // whose value is derived must therefore be listed without a column, or its column would appear
  // twice.
  for (const auto& [name, value] : entry.AsMap()) {
    const Key* key = std::ranges::find(keys, name, &Key::name);
    if (key == keys.end()) value.Fail("unknown key '{}'", name);
    if (!key->column.empty()) row.push_back({std::string(key->column), value});
  }
  return row;
}

// An empty list counts as missing, so callers may read the first element of a required list. The
// fault is blamed on the entry that should have held the key.
const Data& Required(const Data& entry, std::string_view key) {
  const Data& value = entry[key];
  if (value.IsNull() || (value.IsList() && value.AsList().empty()))
    entry.Fail("'{}' is missing", key);
  return value;
}

// Gives back one of its two arguments by reference. A fallback built in the call dies at the end
// of that statement, so callers copy the result or use it up there.
const Data& Or(const Data& value, const Data& fallback) {
  return value.IsNull() ? fallback : value;
}

const Data::List& Pair(const Data& value) {
  if (value.AsList().size() != 2) value.Fail("expected two numbers");
  return value.AsList();
}

// Both keys are optional. The names are checked against the lists that the stage's popups declare,
// so a typing error fails here and not in the game.
void CheckSpeaker(const Data& line) {
  if (const Data* who = line.Find("who");
      who && !std::ranges::count(kSpeakers, who->AsText(), &SpeakerName::id)) {
    who->Fail("unknown speaker '{}'", who->AsText());
  }
  if (const Data* emotion = line.Find("emotion");
      emotion && !std::ranges::count(kEmotions, emotion->AsText())) {
    emotion->Fail("unknown emotion '{}'; there are {}", emotion->AsText(),
                  fmt::join(kEmotions, ", "));
  }
}

// A line holds its four languages beside the speaker's keys.
void AddTalk(GameDataTables& tables, std::string_view table, int gameId, const Data& lines) {
  static constexpr Key kSpeakerKeys[] = {
      {"who", "CharID"}, {"emotion", "Emotion"}, {"right", "RightPos"}, {"flip", "FlipImg"}};
  // Pages count from 1 anew for every call, so each game starts at page 1 in either talk table.
  int page = 0;
  for (const Data& line : lines.AsList()) {
    CheckSpeaker(line);
    Data::Map row = {{"GameID", gameId}, {"PageID", ++page}};
    // A speaker without a stated emotion gets the first of kEmotions. A line without a speaker
    // gets no value here and takes the column's default.
    if (line.Find("who") && !line.Find("emotion")) {
      row.push_back({"Emotion", std::string(kEmotions[0])});
    }
    Data text = Data::Map{};
    // The new map has no line of its own; with this one, faults in the text point to the author's
    // line.
    text.source = line.source;
    for (const auto& [name, value] : line.AsMap()) {
      const Key* key = std::ranges::find(kSpeakerKeys, name, &Key::name);
      if (key == std::end(kSpeakerKeys)) {
        // Whatever is not a speaker key is taken for a language, so unknown keys are not refused
        // at this point but travel on inside the text.
        text.Set(name, value);
      } else {
        row.push_back({std::string(key->column), value});
      }
    }
    row.push_back({"Text", text});
    tables.Add(table, line.source, row);
  }
}

void AddGameTexts(GameDataTables& tables, int id, const Data& game) {
  // Exactly three, because GameComment has one column for each hint.
  const Data::List& hints = Required(game, "hints").AsList();
  if (hints.size() != 3) game["hints"].Fail("a game has three hints, not {}", hints.size());
  tables.Add("GameComment", game.source,
             {{"GameID", id},
              {"Success", Required(game, "success")},
              {"Hint1", hints[0]},
              {"Hint2", hints[1]},
              {"Hint3", hints[2]}});
  AddTalk(tables, "TalkQuiz", id, Required(game, "briefing"));
  // Not passed through Required, unlike the briefing: a game may go without this talk.
  AddTalk(tables, "TalkClear", id, game["clearTalk"]);
  for (const auto& [failId, text] : game["fails"].AsMap()) {
    tables.Add("GameWrong", text.source, {{"GameID", id}, {"FailID", failId}, {"Fail", text}});
  }
}

// The two tables have the same columns and must hold the same rows, so stages are added through
// here and never to one table alone.
void AddStage(GameDataTables& tables, const Source& source, const Data::Map& row) {
  tables.Add("NewStage", source, row);
  tables.Add("Stage", source, row);
}

void AddStageLine(GameDataTables& tables, const Data& line, int id, int parent) {
  // A line is either a bare game id or a map with more keys. `- 12` and `- {game: 12}` give the
  // same row.
  const Data& game = line.IsMap() ? Required(line, "game") : line;
  Data::Map row = {{"StageID", id}, {"FixedGame", game}};
  // Falls back to 1 for a game that has not been added. A `level` on the line wins over both.
  int level = tables.LevelOfGame(game.AsInt()).value_or(1);
  if (line.IsMap()) {
    if (const Data* named = line.Find("parent")) parent = named->AsInt();
    if (const Data* named = line.Find("level")) level = named->AsInt();
    // `id`, `game`, `parent` and `level` have no column here, because their final values are put
    // into the row by hand.
    row = WithKeys(row, line,
                   {{"id"},
                    {"game"},
                    {"parent"},
                    {"level"},
                    {"retry", "Retry"},
                    {"locked", "Ads"},
                    {"gift", "Gift"},
                    {"rescue", "Rescue"},
                    {"review", "Review"},
                    {"bonus", "Bonus"},
                    {"picture", "ObjImg"},
                    {"dbCode", "DBCode"}});
  }
  row.insert(row.end(), {{"Parent", parent}, {"Lv", level}});
  AddStage(tables, line.source, row);
}

void AddCatPictures(GameDataTables& tables, const std::string& id, const Data& cat) {
  std::string lowerId = id;
  // The cast to unsigned char is needed: std::tolower is undefined for a negative char, which a
  // byte outside ASCII can be.
  for (char& c : lowerId) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The picture defaults to the cat's id in lower case. It also serves as the rescue picture,
  // whose column accepts only lower case.
  const Data picture = Or(cat["picture"], lowerId);
  const Data::List& size = Pair(Required(cat, "size"));
  // Falls back to `size`, which the line above has already found present.
  const Data::List& rescueSize = Pair(Or(cat["rescueSize"], cat["size"]));
  tables.Add("CatImg", cat.source,
             {{"CatID", id},
              {"Thumb", picture},
              {"ThumbW", size[0]},
              {"ThumbH", size[1]},
              {"Rescue", Or(cat["rescuePicture"], picture)},
              {"RescueW", rescueSize[0]},
              {"RescueH", rescueSize[1]}});
}

void AddCatActions(GameDataTables& tables, const std::string& id, const Data& cat) {
  const Data::List& actions = Required(cat, "actions").AsList();
  // A further action would name a column that CatIdleSlot does not have.
  if (actions.size() > kIdleSlots) cat["actions"].Fail("a cat has at most {} actions", kIdleSlots);
  Data::Map slots = {{"CatID", id}};
  int slot = 0;
  for (const Data& action : actions) {
    // `slot` advances here even when a colour is given, because arguments are evaluated in any
    // case. The first action gets slot 1, and a third action without a colour gets colour 3.
    const Data color = Or(action["color"], ++slot);
    const Data at = Or(action["at"], Data::List{0, 0});
    // An action without its own size is as large as the cat.
    const Data::List& size = Pair(Or(action["size"], cat["size"]));
    tables.Add(
        "CatIdle", action.source,
        WithKeys({{"CatID", id},
                  {"IdleID", slot},
                  {"Color", color},
                  {"PosX", Pair(at)[0]},
                  {"PosY", Pair(at)[1]},
                  {"Width", size[0]},
                  {"Height", size[1]}},
                 action,
                 {{"name"}, {"color"}, {"at"}, {"size"}, {"level", "DearLv"}, {"cost", "Cost"}}));
    tables.Add("CatIdleText_Kr", action.source,
               {{"CatID", id}, {"IdleID", slot}, {"IdleName", Required(action, "name")}});
    // Two actions without colours give Idle1 = 1, Color1 = 1, Idle2 = 2 and Color2 = 2; the
    // remaining slots keep the column default of 0.
    slots.push_back({fmt::format("Idle{}", slot), slot});
    slots.push_back({fmt::format("Color{}", slot), color});
  }
  tables.Add("CatIdleSlot", cat.source, slots);
}

}  // namespace

// The keys without a column are read by AddGameTexts and by the steps below. They are listed so
// that WithKeys accepts them.
void AddGame(GameDataTables& tables, int id, const Data& game) {
  tables.Add("GameState", game.source,
             WithKeys({{"GameID", id}}, game,
                      {{"level", "Lv"},
                       {"iq", "ClearIQ"},
                       {"timer", "Timer"},
                       {"touches", "ActionLimit"},
                       {"inventory", "UseInven"},
                       {"shake", "UseShake"},
                       {"pad", "UsePad"},
                       {"zoom", "UseZoom"},
                       {"behind", "OnTitle"},
                       {"hideBriefingIcon", "ObjSatan"},
                       {"cat", "IfCat"},
                       {"usable", "Usable"},
                       {"dbCode", "DBCode"},
                       {"hardOf"},
                       {"briefing"},
                       {"hints"},
                       {"success"},
                       {"fails"},
                       {"clearTalk"},
                       {"challenges"}}));
  AddGameTexts(tables, id, game);

  // Challenges have no id of their own; their order in the file numbers them from 1, so moving one
  // changes its number.
  int number = 0;
  for (const Data& challenge : game["challenges"].AsList()) {
    tables.Add("GameChallenge", challenge.source,
               WithKeys({{"GameID", id}, {"Challenge", ++number}}, challenge,
                        {{"iq", "BonusIQ"},
                         {"tries", "BestTry"},
                         {"seconds", "BestTime"},
                         {"touches", "BestAction"}}));
  }
  // Integer division picks the ids 10000 to 19999, so 10036 becomes the hard version of 36 without
  // being told. `hardOf` names the parent outright and makes a game of any other id a hard version
  // too.
  if (game.Find("hardOf") || id / kHardOffset == 1) {
    tables.Add("GameModes", game.source,
               {{"ParentGameID", Or(game["hardOf"], id - kHardOffset)}, {"GameID", id}});
  }
}

void AddStages(GameDataTables& tables, const Data& list) {
  // A line with an `id` stands outside the numbered chain.
  const auto isOffChain = [](const Data& line) { return line.IsMap() && line.Find("id"); };
  // The chain numbers itself: [5, {id: 900, game: 7}, 8] makes game 5 stage 1 with parent 0, and
  // game 8 stage 2 with parent 1. The line with an id uses up no number. Stage 3, not usable, then
  // follows with parent 2.
  int last = 0;
  for (const Data& line : list.AsList()) {
    if (isOffChain(line)) continue;
    AddStageLine(tables, line, last + 1, last);
    ++last;
  }
  // The map announces more stages on this one.
  if (last > 0)
    AddStage(tables, list.source, {{"StageID", last + 1}, {"Parent", last}, {"Usable", 0}});
  // These come last and have parent 0, meaning none, unless the line names one.
  for (const Data& line : list.AsList()) {
    if (isOffChain(line)) AddStageLine(tables, line, line["id"].AsInt(), 0);
  }
}

void AddCat(GameDataTables& tables, const std::string& id, const Data& cat) {
  // The conditions share the Cat row with the cat's own keys, but are checked apart, so a
  // condition written outside `needs` is refused as unknown.
  const Data::Map needs = WithKeys({{"CatID", id}}, cat["needs"],
                                   {{"rescued", "Rescued"},
                                    {"iq", "MoreIQ"},
                                    {"fails", "Failed"},
                                    {"challenges", "Challenges"},
                                    {"stage", "ClearLv"},
                                    {"affection", "DearExps"},
                                    {"spent", "Spends"},
                                    {"plays", "MiniPlays"},
                                    {"wins", "MiniWins"}});
  tables.Add("Cat", cat.source,
             WithKeys(needs, cat,
                      {{"type", "CatType"},
                       {"theme", "ThemeID"},
                       {"rare", "Rare"},
                       {"draw", "Draw"},
                       {"needs"},
                       {"name"},
                       {"comment"},
                       {"picture"},
                       {"size"},
                       {"rescuePicture"},
                       {"rescueSize"},
                       {"actions"}}));
  tables.Add(
      "CatText", cat.source,
      {{"CatID", id}, {"Name", Required(cat, "name")}, {"Comment", Required(cat, "comment")}});
  AddCatPictures(tables, id, cat);
  AddCatActions(tables, id, cat);
}

void AddRows(GameDataTables& tables, const std::string& table, const Data& rows) {
  // Points into `rows`, which outlives the loop. The first list names the columns for all lists
  // after it; rows written as maps may stand anywhere and ignore it.
  const Data* header = nullptr;
  for (const Data& row : rows.AsList()) {
    if (!row.IsList()) {
      tables.Add(table, row.source, row.AsMap());
    } else if (!header) {
      header = &row;
    } else {
      const Data::List& names = header->AsList();
      if (row.AsList().size() != names.size()) row.Fail("expected {} values", names.size());
      Data::Map cells;
      // The count of cells so far is the index of the next column: after the header [Lv, IQ], the
      // list [1, 10] gives Lv = 1, then IQ = 10.
      for (const Data& value : row.AsList()) cells.push_back({names[cells.size()].AsText(), value});
      tables.Add(table, row.source, cells);
    }
  }
}

}  // namespace ww
