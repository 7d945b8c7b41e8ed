#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/core/ref.h"

namespace ww {

// What a by-name message carries: nothing, or one text, bool, number, object, component,
// enumeration or record.
struct Argument {
  // Written in a template, and read as whatever the method takes.
  struct Constant {
    std::string text;
  };

  std::variant<std::monostate, std::string, bool, double, Ref<Referent>, Constant, std::any> value;

  Argument() = default;

  template <class T>
  requires(!std::is_same_v<T, Argument>) Argument(const T& given) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, Constant>) {
      value.emplace<T>(given);
    } else if constexpr (std::is_arithmetic_v<T>) {
      value.emplace<double>(given);
    } else if constexpr (std::is_convertible_v<const T&, Referent*>) {
      value.emplace<Ref<Referent>>(static_cast<Referent*>(given));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      value.emplace<std::string>(given);
    } else {
      value.emplace<std::any>(given);
    }
  }

  bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
};

}  // namespace ww
