// The `$` values, the arithmetic and the conditions of the template format.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace ww {

// The values that can be named at one place in a file. It must not outlive its outer scope.
class Scope {
 public:
  explicit Scope(const Scope* outer = nullptr) : outer_(outer) {}

  void Define(std::string_view name, Data value) { values_.Set(name, std::move(value)); }

  // A copy with every `$` replaced, in texts and keys alike.
  Data Substitute(const Data& data) const;
  std::string SubstituteKey(const Data::Member& member) const;
  // The outcome of an `if`.
  bool Holds(const Data& condition) const;

  // Fails at `where` on an unknown name.
  const Data& Get(std::string_view name, const Data& where) const;

 private:
  const Scope* outer_;
  Data values_;
};

// The value, blamed on the line of `origin`.
Data From(const Data& origin, Data value);
std::vector<std::string> KeysOf(const Data& map);
void Erase(Data& map, std::string_view key);
// Visits the texts at any depth, but not the keys.
void ForEachText(const Data& data, const std::function<void(const Data&)>& visit);

}  // namespace ww
