/*
 * Gives checked access to a tree of plain values. Each As method returns the value as the asked
 * kind or throws an error with the value's source. Null stands in for an empty text, list or map,
 * so optional content can be read without testing for it first. The writable forms turn a null
 * into a real container.
 */
#include "engine/core/data.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/text.h"

namespace ww {

DataError::DataError(const Source& source, std::string_view message)
    : Error("{}{}", source.file ? fmt::format("{}:{}: ", *source.file, source.line) : "", message) {
}

Data::Data(bool value) : value_(value) {}
Data::Data(int value) : value_(static_cast<double>(value)) {}
Data::Data(double value) : value_(value) {}
Data::Data(const char* text) : value_(std::string(text)) {}
Data::Data(std::string text) : value_(std::move(text)) {}
Data::Data(List items) : value_(std::move(items)) {}
Data::Data(Map members) : value_(std::move(members)) {}

bool Data::AsBool() const {
  if (!IsBool()) Fail("expected true or false");
  return std::get<bool>(value_);
}

int Data::AsInt() const {
  const double number = AsNumber();
  // NaN differs from its own truncation and infinity exceeds the limit, so both fail here, before
  // a cast that would be undefined. The lowest int, -2147483648, is refused too, as its magnitude
  // is one above the maximum.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max()) {
    Fail("expected a whole number, not {}", number);
  }
  return static_cast<int>(number);
}

double Data::AsNumber() const {
  if (IsText()) Fail("expected a number, not \"{}\"", AsText());
  if (!IsNumber()) Fail("expected a number");
  return std::get<double>(value_);
}

std::string Data::AsText() const {
  if (IsNull()) return "";
  if (IsBool()) return AsBool() ? "true" : "false";
  if (IsNumber()) return ToText(AsNumber());
  if (!IsText()) Fail("expected a text, not a {}", IsList() ? "list" : "map");
  return std::get<std::string>(value_);
}

const Data::List& Data::AsList() const {
  static const List kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsList()) Fail("expected a list");
  return std::get<List>(value_);
}

const Data::Map& Data::AsMap() const {
  static const Map kEmpty;
  if (IsNull()) return kEmpty;
  if (!IsMap()) Fail("expected a map");
  return std::get<Map>(value_);
}

Data::List& Data::AsList() {
  // Without this the const form would return the shared empty list, and the caller would write
  // into that.
  if (IsNull()) value_ = List();
  return const_cast<List&>(std::as_const(*this).AsList());
}

Data::Map& Data::AsMap() {
  if (IsNull()) value_ = Map();
  return const_cast<Map&>(std::as_const(*this).AsMap());
}

std::span<const Data> Data::OneOrMany() const {
  if (IsList() || IsNull()) return AsList();
  // The span points at this very value, so it must not outlive it.
  return {this, 1};
}

const Data* Data::Find(std::string_view key) const {
  // Goes through the members in order, so with duplicate keys the first one counts.
  for (const Member& member : AsMap()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

const Data& Data::operator[](std::string_view key) const {
  // One shared null lets lookups be chained: data["a"]["b"] is null when "a" is missing. A value
  // that is neither a map nor null still fails.
  static const Data kNull;
  const Data* value = Find(key);
  return value ? *value : kNull;
}

Data& Data::Set(std::string_view key, Data value) {
  // A known key keeps its place and a new one goes to the end. The reference returned holds only
  // until the map next grows.
  if (Data* old = Find(key)) return *old = std::move(value);
  AsMap().push_back({std::string(key), std::move(value)});
  return AsMap().back().value;
}

}  // namespace ww
