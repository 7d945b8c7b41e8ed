// The answer tables: what each report of a stage means in each game. They are constant data, so
// the content checker can list what a game's template and texts must provide.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "stage/content.h"

namespace ww {

class GameSceneManager;

namespace answers {

// A name may begin or end with "*", which stands for any text.
using Names = std::initializer_list<const char*>;
bool Matches(std::string_view pattern, std::string_view name);

// The ids of the games that share a row.
class Games {
 public:
  constexpr Games(int id) : ids_{id} {}
  constexpr Games(std::initializer_list<int> ids) { std::ranges::copy(ids, ids_.begin()); }

  bool Has(int id) const { return id != 0 && std::ranges::count(ids_, id) > 0; }

 private:
  std::array<int, 10> ids_{};
};

// One report of a stage, and what a rule may do about it.
struct Report {
  GameSceneManager& game;
  std::string name;
  NameMap others;  // Touched, under the drop point, or found on.
  Ref<Object> object;
  bool isItemUsed = false;

  // These work on the stage's named objects.
  Ref<Object> Named(std::string_view name) const;
  bool IsOn(std::string_view name) const;
  bool AreOn(Names names) const;
  void Switch(std::string_view name, bool isOn) const;
  void Play(std::string_view name) const;
  void Animate(std::string_view name, std::string_view state) const;
  template <class T>
  Ref<T> ComponentOf(std::string_view name) const {
    const Ref<Object> named = Named(name);
    return named ? named->GetComponent<T>() : nullptr;
  }

  void Clear(float delay = 0) const;
  void Fail(std::string id, float delay = 0) const;
};

// The outcome of a row that is more than a clear or a fail. It declares all the names it uses.
struct Rule {
  std::string_view does;
  Names needs = {};    // Named objects without which it does nothing.
  Names looksUp = {};  // Named objects that it can do without.
  Names expects = {};  // Objects whose names it looks for in reports.
  Names failIDs = {};
  void (*run)(Report&);
};

// What a row does.
struct Outcome {
  enum class Kind { Nothing, Clear, Fail, FailAsReported, Rule };

  Kind kind = Kind::Nothing;
  std::string_view failID;
  const Rule* rule = nullptr;
  float delay = 0;
  bool isEffect = true;
  bool usesItem = true;  // Of a fail by a dropped item.

 private:
  // Before its callers, or clang would take it for undefined in a constant expression.
  template <class T>
  constexpr Outcome With(T Outcome::*field, T value) const {
    Outcome changed = *this;
    changed.*field = value;
    return changed;
  }

 public:
  constexpr Outcome After(float seconds) const { return With(&Outcome::delay, seconds); }
  constexpr Outcome WithoutEffect() const { return With(&Outcome::isEffect, false); }
  constexpr Outcome KeepingItem() const { return With(&Outcome::usesItem, false); }

  void CarryOut(Report& report) const;
};

constexpr Outcome Nothing() { return {}; }
constexpr Outcome Clear() { return {.kind = Outcome::Kind::Clear}; }
constexpr Outcome Fail(std::string_view id) { return {.kind = Outcome::Kind::Fail, .failID = id}; }
// The reported name is the fail text's id.
constexpr Outcome FailAsReported() { return {.kind = Outcome::Kind::FailAsReported}; }
constexpr Outcome Run(const Rule& rule) { return {.kind = Outcome::Kind::Rule, .rule = &rule}; }

// The first row of a game that matches a report decides it. An empty list matches anything.
struct Row {
  Games games;
  Names names;
  Outcome outcome;
  Names others = {};  // One of these must be among the report's others.

  bool Takes(std::string_view name) const;
  bool Takes(const Report& report) const;
};

enum class Table {
  Animation,
  Selection,
  Slide,
  Knock,
  CutLine,
  Contact,
  ItemDrop,
  ObjectCheck,
  Shake,
  RightAnswer,
  WrongAnswer,
  CustomFail,
  WrongSum,
  ObjectTimer,
  TimeOut,
};

std::vector<Row> RowsOf(Table table, int gameId);

}  // namespace answers
}  // namespace ww
