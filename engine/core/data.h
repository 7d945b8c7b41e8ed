// A tree of plain values: what a content file holds. While content is being compiled every value
// knows its file and line, so that whoever reads it can blame the right place.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"

namespace ww {

struct Source {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

// An error whose message starts with the file and line, if they are known.
class DataError : public Error {
 public:
  DataError(const Source& source, std::string_view message);
};

class Data {
 public:
  struct Member;
  using List = std::vector<Data>;
  using Map = std::vector<Member>;  // In the order written.

  Source source;

  Data() = default;
  Data(bool value);
  Data(int value);
  Data(double value);
  Data(const char* text);
  Data(std::string text);
  Data(List items);
  Data(Map members);

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsNumber() const { return Holds<double>(); }
  bool IsText() const { return Holds<std::string>(); }
  bool IsList() const { return Holds<List>(); }
  bool IsMap() const { return Holds<Map>(); }

  // These fail on a value of another kind. A number or a bool also reads as text, and null as an
  // empty text, list or map.
  bool AsBool() const;
  int AsInt() const;
  double AsNumber() const;
  float AsFloat() const { return static_cast<float>(AsNumber()); }
  std::string AsText() const;
  const List& AsList() const;
  const Map& AsMap() const;
  List& AsList();
  Map& AsMap();

  // A list's items, or anything else as a list of one.
  std::span<const Data> OneOrMany() const;

  const Data* Find(std::string_view key) const;
  Data* Find(std::string_view key);
  // Null when the key is missing.
  const Data& operator[](std::string_view key) const;
  Data& Set(std::string_view key, Data value);

  template <class... Args>
  [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
    throw DataError(source, fmt::format(format, std::forward<Args>(args)...));
  }

  // The compiled form, which has no sources.
  std::vector<std::uint8_t> ToCbor() const;
  static Data FromCbor(std::string_view bytes);

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }

  std::variant<std::monostate, bool, double, std::string, List, Map> value_;
};

struct Data::Member {
  std::string key;
  Data value;
};

}  // namespace ww
