#pragma once

#include <span>
#include <string_view>

namespace ww {

// A table of the game data. Each also has the key `idx`.
struct GameTable {
  std::string_view name;
  // With the constraints that a row must meet by itself.
  std::string_view columns;
  // The columns that differ by language. With any, the table exists once for each language.
  std::string_view translated;
};

// Something that rows must meet together.
struct RowRule {
  std::string_view table;
  // The condition that a faulty row, called `this`, meets.
  std::string_view fault;
  std::string_view message;
};

std::span<const GameTable> GameTables();
std::span<const RowRule> RowRules();

}  // namespace ww
