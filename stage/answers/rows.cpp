/*
 * Turns a report into an effect on the game. RowsOf collects the rows of one game from one table,
 * Row::Takes tests a row against a report, and Outcome::CarryOut clears, fails, does nothing or
 * runs the row's rule. Rules act through the Report helpers, which look objects up by name in the
 * game and quietly skip those that are missing.
 */
#include "stage/answers/rows.h"

#include "engine/animation/animator.h"
#include "stage/answers/subjects.h"
#include "stage/answers/tables.h"
#include "stage/game_scene_manager.h"

namespace ww::answers {

// Strips a star from either end and lets what is left choose the test: *Slide* becomes a search
// for Slide, Slide* a prefix, *Slide a suffix, and no star an exact match. A lone star leaves an
// empty suffix, which fits any name. A star in the middle is an ordinary character.
bool Matches(std::string_view pattern, std::string_view name) {
  const bool isOpenBefore = pattern.starts_with('*');
  if (isOpenBefore) pattern.remove_prefix(1);
  if (!pattern.ends_with('*')) return isOpenBefore ? name.ends_with(pattern) : name == pattern;
  pattern.remove_suffix(1);
  return isOpenBefore ? name.find(pattern) != name.npos : name.starts_with(pattern);
}

Ref<Object> Report::Named(std::string_view name) const { return game.Named(name); }

// A missing object counts as off, so callers cannot tell the two apart.
bool Report::IsOn(std::string_view name) const {
  const Ref<Object> named = Named(name);
  return named && named->IsActive();
}

bool Report::AreOn(Names names) const {
  return std::ranges::all_of(names, [this](std::string_view name) { return IsOn(name); });
}

void Report::Switch(std::string_view name, bool isOn) const {
  if (const Ref<Object> named = Named(name)) named->SetActive(isOn);
}

// Does nothing if the object is missing or has no Playable.
void Report::Play(std::string_view name) const {
  if (const auto driver = ComponentOf<Playable>(name)) driver->Play();
}

void Report::Animate(std::string_view name, std::string_view state) const {
  if (const auto animator = ComponentOf<Animator>(name)) animator->Play(state);
}

// The true asks for the effect, so a rule that clears through this helper has no counterpart to a
// row's WithoutEffect. Fail below does the same.
void Report::Clear(float delay) const { game.GameClear(delay, true); }

void Report::Fail(std::string id, float delay) const { game.GameOver(delay, std::move(id), true); }

void Outcome::CarryOut(Report& report) const {
  const auto exists = [&](std::string_view name) { return report.Named(name).get() != nullptr; };
  switch (kind) {
    case Kind::Nothing:
      return;
    case Kind::Clear:
      return report.game.GameClear(delay, isEffect);
    case Kind::Fail:
    case Kind::FailAsReported:
      // Only the fail outcomes set this here. A clear or Nothing leaves it as it was, and a rule
      // must set it by itself.
      report.isItemUsed = usesItem;
      return report.game.GameOver(delay, kind == Kind::Fail ? std::string(failID) : report.name,
                                  isEffect);
    case Kind::Rule:
      // The needed objects must exist but may be off. If one is missing, the rule is skipped
      // without a fail.
      if (std::ranges::all_of(rule->needs, exists)) rule->run(report);
  }
}

bool Row::Takes(std::string_view name) const {
  const auto fits = [&](std::string_view pattern) { return Matches(pattern, name); };
  return std::empty(names) || std::ranges::any_of(names, fits);
}

// One match among the others is enough. A report without others cannot meet a row that lists some:
// in game 7, an object check without Meat2 passes over the clear and reaches the MeatUnripe row.
bool Row::Takes(const Report& report) const {
  const auto isReported = [&](std::string_view pattern) {
    return std::ranges::any_of(report.others,
                               [&](const auto& other) { return Matches(pattern, other.first); });
  };
  return Takes(report.name) && (std::empty(others) || std::ranges::any_of(others, isReported));
}

// Keeps the table's order, on which the choice of the first match depends. The copies are shallow:
// name lists and rules still point to constant data. Game 0 gets no rows from the selected tables,
// since Games::Has rejects it.
std::vector<Row> RowsOf(Table table, int gameId) {
  const auto select = [gameId](std::span<const Row> all) {
    std::vector<Row> rows;
    for (const Row& row : all) {
      if (row.games.Has(gameId)) rows.push_back(row);
    }
    return rows;
  };
  switch (table) {
    case Table::Animation:
      return select(kAnimationTable);
    case Table::Selection:
      return select(kSelectionTable);
    case Table::Slide:
      return select(kSlideTable);
    case Table::Knock:
      return select(kKnockTable);
    case Table::CutLine:
      return select(kCutLineTable);
    case Table::Contact:
      return select(kContactTable);
    case Table::ItemDrop:
      return select(kItemDropTable);
    case Table::ObjectCheck:
      return select(kObjectCheckTable);
    case Table::Shake:
      return select(kShakeTable);
    // Verdicts are looked up, not filtered, so these two cases give exactly one row even for a
    // game without an entry.
    case Table::RightAnswer:
      return {VerdictRow(gameId, true)};
    case Table::WrongAnswer:
      return {VerdictRow(gameId, false)};
    case Table::CustomFail:
      return select(kCustomFailTable);
    case Table::WrongSum:
      return select(kWrongSumTable);
    case Table::ObjectTimer:
      return select(kObjectTimerTable);
    case Table::TimeOut:
      return select(kTimeOutTable);
  }
  return {};
}

}  // namespace ww::answers
