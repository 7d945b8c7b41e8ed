#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace ww {

// Where a query stores one column of a row.
struct RecordField {
  RecordField(int& field) : target(&field) {}
  RecordField(float& field) : target(&field) {}
  RecordField(std::string& field) : target(&field) {}

  std::variant<int*, float*, std::string*> target;
};

}  // namespace ww

// Makes a struct a record: a query fills each listed field from the column of the same name.
// Other columns are dropped, and a field without a column keeps its default.
#define WW_COLUMNS(...)                                      \
  static constexpr std::string_view kColumns = #__VA_ARGS__; \
  auto fields() { return std::to_array<::ww::RecordField>({__VA_ARGS__}); }
