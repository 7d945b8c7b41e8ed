/*
 * Turns a game's answer rows into readable text, collects the fail ids they use, and checks that a
 * stage provides what they depend on. The three public functions go through kTables and ask RowsOf
 * for the game's rows in each table. For the check, StageCheck first gathers the names present in
 * the object tree, then compares the rows, the animation signals, the compiled texts and the game
 * data with them. Problems are collected rather than thrown one by one, so a single error can list
 * them together.
 */
#include "tools/content/answers.h"

#include <set>

#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "stage/answers/rows.h"
#include "stage/inventory.h"
#include "tools/content/format/values.h"

namespace ww {
namespace {

using answers::Names;
using answers::Outcome;
using answers::Row;
using answers::RowsOf;
using answers::Table;
using NameSet = std::set<std::string, std::less<>>;

// What the names of a table's rows stand for.
enum class Meaning { Text, Object, Item, ItemTarget };

// Tells CheckRow what to look for. By default a row's names are plain text that nothing in the
// stage has to match, while its others are objects.
struct TableInfo {
  Table table;
  std::string_view title;
  Meaning names = Meaning::Text, others = Meaning::Object;
};

// Sets the order of the descriptions and of the fail ids. A table that is not listed here is
// neither described nor checked.
constexpr TableInfo kTables[] = {
    {Table::Animation, "An object's clip calls Result", Meaning::Object},
    {Table::Selection, "An ActionObj is released", Meaning::Object},
    {Table::Slide, "A swipe"},
    {Table::Knock, "An object is knocked on", Meaning::Object},
    {Table::CutLine, "A line is cut"},
    {Table::Contact, "A ContactChecker collides", Meaning::Object},
    {Table::ItemDrop, "An item is dropped", Meaning::Item, Meaning::ItemTarget},
    {Table::ObjectCheck, "An ObjectCheckAction reports"},
    {Table::Shake, "A shake"},
    {Table::RightAnswer, "A right answer (CustomResult, SetResult)"},
    {Table::WrongAnswer, "A wrong answer (CustomResult, SetResult)"},
    {Table::CustomFail, "A fail by id (CustomResult_GameOver, SetResult(id))"},
    {Table::WrongSum, "A wrong sum (MathResult)"},
    {Table::ObjectTimer, "An object's timer runs out"},
    {Table::TimeOut, "The countdown runs out"},
};

// Scripts report these without an object of that name.
constexpr std::pair<int, std::string_view> kScriptedNames[] = {
    {10076, "Observer"}, {10094, "Angry"}, {10094, "Toilet"}};

std::string Listed(Names names, std::string_view separator = ", ") {
  return fmt::to_string(fmt::join(names, separator));
}

// Starts with what the rule does and adds a line for each list that is not empty.
std::string Describe(const answers::Rule& rule) {
  std::string text(rule.does);
  const auto add = [&](std::string_view label, Names names) {
    if (!std::empty(names)) text += fmt::format("\n      {}: {}", label, Listed(names));
  };
  add("in ClearTargetSetter", rule.needs);
  add("in ClearTargetSetter", rule.looksUp);
  add("objects", rule.expects);
  add("fail ids", rule.failIDs);
  return text;
}

// Nothing and Rule return early, so the notes at the end apply to clears and fails alone. A fail
// "Late" with a delay of 1.5 that keeps its item reads: fail "Late" after 1.5 s (the item stays).
std::string Describe(const Outcome& outcome) {
  std::string text;
  switch (outcome.kind) {
    case Outcome::Kind::Nothing:
      return "nothing";
    case Outcome::Kind::Rule:
      return Describe(*outcome.rule);
    case Outcome::Kind::Clear:
      text = "clear";
      break;
    case Outcome::Kind::Fail:
      text = fmt::format("fail \"{}\"", outcome.failID);
      break;
    case Outcome::Kind::FailAsReported:
      text = "fail with that name as the id";
      break;
  }
  if (outcome.delay > 0) text += fmt::format(" after {} s", outcome.delay);
  if (!outcome.isEffect) text += " (no effect)";
  if (!outcome.usesItem) text += " (the item stays)";
  return text;
}

// A row without names is shown as *. Names A and B with the other C that clear the game read: A, B
// with C -> clear.
std::string Describe(const Row& row) {
  std::string text = std::empty(row.names) ? "*" : Listed(row.names);
  if (!std::empty(row.others)) text += " with " + Listed(row.others, " or ");
  return fmt::format("  {} -> {}\n", text, Describe(row.outcome));
}

// The row's name is a pattern for answers::Matches, so the set has to be scanned instead of looked
// up.
bool Holds(const NameSet& names, std::string_view pattern) {
  return std::ranges::any_of(
      names, [&](const std::string& name) { return answers::Matches(pattern, name); });
}

// Does all its work in the constructor, after which faults() holds the result. The order matters:
// the sets of names must be complete before the rows are compared with them.
class StageCheck {
 public:
  StageCheck(int gameId, const Data& compiled, Object& root) : gameId_(gameId) {
    // As the game scene names it.
    root.SetName(Format("Game{0}", gameId));
    // Follows the renaming because it records the root's name too, which a row may refer to.
    Survey(root);
    for (const auto& [game, name] : kScriptedNames) {
      if (game == gameId) objects_.emplace(name);
    }
    // Without this component named_ stays empty, and each name that a rule needs or looks up
    // becomes a fault.
    if (const auto targets = root.GetComponent<ClearTargets>()) {
      for (const auto& entry : targets->GetClearTarget()) named_.insert(entry.first);
    }
    for (const TableInfo& info : kTables) {
      for (const Row& row : RowsOf(info.table, gameId)) CheckRow(info, row);
    }
    ForEachText(compiled, [this](const Data& text) { CheckChosenFailID(text.AsText()); });
    // Must come last, since missing game data replaces the faults found so far.
    CheckGameData();
  }

  // A set, so a fault that several rows share is listed once, and the order does not depend on the
  // search.
  const NameSet& faults() const { return faults_; }

 private:
  // Visits the object and everything below it. An item goes by its object's name, its combinedID
  // and its multiCombineIDs, and a row may use any of them.
  void Survey(Object& object) {
    objects_.insert(object.name());
    if (object.First<InventoryItemTarget>()) itemTargets_.insert(object.name());
    if (const auto* item = object.First<InventoryAction>()) {
      items_.insert({object.name(), item->combinedID});
      items_.insert(item->multiCombineIDs.begin(), item->multiCombineIDs.end());
    }
    if (const auto* animator = object.First<Animator>(); animator && animator->controller()) {
      for (const auto& entry : animator->controller()->clips) CheckResults(*entry.second, object);
    }
    for (const auto& child : object.children()) Survey(*child);
  }

  // Looks from the stage to the rows, where CheckRow looks the other way. The name that counts is
  // that of the signal's target, resolved from the animator's object, which may be a different
  // one.
  void CheckResults(const Clip& clip, Object& owner) {
    for (const Moment& moment : clip.moments) {
      for (const Signal& signal : moment.signals) {
        const std::string method = signal.name.AsText();
        if (method != "Result" && method != "AniResult") continue;
        const Data& target = clip.targets[signal.target];
        const std::string& name = ResolveObject(target.AsText(), owner, target).name();
        const auto takes = [&](const Row& row) { return row.Takes(name); };
        if (std::ranges::none_of(RowsOf(Table::Animation, gameId_), takes)) {
          faults_.insert(fmt::format("{} calls {}, but no row takes that name", name, method));
        }
      }
    }
  }

  void CheckRow(const TableInfo& info, const Row& row) {
    const Outcome& outcome = row.outcome;
    // A row that does nothing may name things that the stage does not have.
    if (outcome.kind == Outcome::Kind::Nothing) return;
    NeedOneOf(row.names, info.names);
    NeedOneOf(row.others, info.others);
    NeedText(outcome.failID);
    if (outcome.kind == Outcome::Kind::FailAsReported) {
      // Here the reported name becomes the fail id, so each of the names needs a text of its own.
      for (const std::string_view name : row.names) NeedText(name);
    }
    if (!outcome.rule) return;
    // Unlike the names of a row, these are not alternatives: each one must be listed.
    for (const Names names : {outcome.rule->needs, outcome.rule->looksUp}) {
      for (const std::string_view name : names) {
        if (Holds(named_, name)) continue;
        faults_.insert(fmt::format("the root's ClearTargetSetter must list {}", name));
      }
    }
    // Passing the names one at a time makes each of them required; together, a single match would
    // do.
    for (const char* name : outcome.rule->expects) NeedOneOf({name}, Meaning::Object);
    for (const std::string_view id : outcome.rule->failIDs) NeedText(id);
  }

  // The names of a row are alternatives, so one of them will do.
  void NeedOneOf(Names names, Meaning meaning) {
    if (std::empty(names) || meaning == Meaning::Text) return;
    const auto need = [&](const NameSet& present, std::string_view kind) {
      // std::cref keeps bind_front from copying the whole set.
      if (std::ranges::any_of(names, std::bind_front(Holds, std::cref(present)))) return;
      faults_.insert(fmt::format("there is no {} named {}", kind, Listed(names, " or ")));
    };
    if (meaning == Meaning::Object) need(objects_, "object");
    if (meaning == Meaning::Item) need(items_, "item");
    if (meaning == Meaning::ItemTarget) need(itemTargets_, "InventoryItemTarget");
  }

  // An empty id stands for no text and passes, as do all ids of games 10000 to 19999, such as
  // 10076.
  void NeedText(std::string_view id) {
    // Hard mode shows no fail texts.
    if (id.empty() || (gameId_ >= 10000 && gameId_ < 20000)) return;
    if (DBManager::Instance().GetGameFailText(gameId_, id).empty()) {
      faults_.insert(fmt::format("`fails` in games/{}.yaml needs a text for {}", gameId_, id));
    }
  }

  // The template's own calls name further ids.
  void CheckChosenFailID(std::string_view text) {
    for (const std::string_view call : {"SetResult(", "SetCustomFailText("}) {
      const size_t start = text.find(call);
      if (start == text.npos || !text.ends_with(')')) continue;
      const std::string_view id = text.substr(start + call.size());
      NeedText(id.substr(0, id.size() - 1));
    }
  }

  void CheckGameData() {
    const auto data = DBManager::Instance().GetGameData(gameId_);
    if (!data) {
      // Assigns instead of inserting: without the file the missing fail texts and settings would
      // be mere consequences, so this one fault stands alone.
      faults_ = {fmt::format("the game data has no games/{}.yaml", gameId_)};
      return;
    }
    // A setting is asked for only when the game has rows in the table that depends on it. With
    // TimeOut rows, for example, a Timer of 0 is a fault.
    const auto need = [this](Table table, bool isSet, std::string_view key) {
      if (isSet || RowsOf(table, gameId_).empty()) return;
      faults_.insert(fmt::format("games/{}.yaml needs `{}`", gameId_, key));
    };
    need(Table::TimeOut, data->Timer > 0, "timer");
    need(Table::Shake, data->UseShake == 1, "shake");
    need(Table::ItemDrop, data->UseInven == 1, "inventory");
    need(Table::CutLine, data->ActionLimit > 0, "touches");
  }

  const int gameId_;
  NameSet objects_, named_, items_, itemTargets_, faults_;
};

}  // namespace

// Titles appear only above tables that have rows, so a game without any gives an empty text.
std::string DescribeRows(int gameId) {
  std::string text;
  for (const TableInfo& info : kTables) {
    const std::vector<Row> rows = RowsOf(info.table, gameId);
    if (!rows.empty()) text += fmt::format("{}\n", info.title);
    for (const Row& row : rows) text += Describe(row);
  }
  return text;
}

std::vector<std::string> FailIDsOf(int gameId) {
  std::vector<std::string> ids;
  const auto add = [&](std::string_view id) {
    // Searches the list itself instead of using a set, which would lose the order of the rows.
    if (!id.empty() && !std::ranges::count(ids, id)) ids.emplace_back(id);
  };
  for (const TableInfo& info : kTables) {
    for (const Row& row : RowsOf(info.table, gameId)) {
      add(row.outcome.failID);
      if (row.outcome.kind == Outcome::Kind::FailAsReported) std::ranges::for_each(row.names, add);
      if (row.outcome.rule) std::ranges::for_each(row.outcome.rule->failIDs, add);
    }
  }
  return ids;
}

// Leaves the root renamed to Game and the id, even when nothing is wrong.
void CheckStage(int gameId, const Data& compiled, Object& root) {
  const StageCheck check(gameId, compiled, root);
  if (check.faults().empty()) return;
  compiled.Fail("game {0} does not fit its answer rows (see `content rows {0}`):\n  {1}", gameId,
                fmt::join(check.faults(), "\n  "));
}

}  // namespace ww
