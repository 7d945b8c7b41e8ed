// How a message's argument becomes a method's parameter.
#pragma once

#include <optional>

#include "engine/core/codec.h"

namespace ww {

// How well an overload suits an argument, worst first.
enum class Fit { None, Ignored, Converted, Exact };

namespace detail {

// Has a `type` only for pointers and Refs, which is how ParameterFrom recognises a reference
// parameter.
template <class T>
struct Pointee {};
template <class T>
struct Pointee<T*> {
  using type = T;
};
template <class T>
struct Pointee<Ref<T>> {
  using type = T;
};

template <class T>
std::optional<T> FromConstant([[maybe_unused]] const std::string& text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return text;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "true" || text == "false") return text == "true";
  } else if constexpr (std::is_integral_v<T>) {
    return ParseInt(text);
  } else if constexpr (std::is_floating_point_v<T>) {
    return ParseNumber(text);
  } else if constexpr (NamedEnum<T>) {
    constexpr auto kNames = EnumNames(T{});
    const auto found = std::ranges::find(kNames, text);
    // The place in the name list becomes the value, so the enum must count from 0 without gaps, in
    // the order of its names.
    if (found != kNames.end()) return static_cast<T>(found - kNames.begin());
  }
  return std::nullopt;
}

template <class T>
std::optional<T*> FromReferent(Referent* given, bool converts) {
  // A null result inside the optional means that none was given, which suits any pointer. An empty
  // optional means that the object is of the wrong kind.
  if (T* same = dynamic_cast<T*>(given); same || !given) return same;
  if constexpr (!std::is_same_v<T, Object>) {
    const auto* object = dynamic_cast<Object*>(given);
    if (converts && object && object->First<T>()) return object->First<T>();
  }
  return std::nullopt;
}

}  // namespace detail

// Converting reads a template's constant, nothing as the empty text, and an object as its
// component.
template <class T>
std::optional<T> ParameterFrom(const Argument& argument, bool converts) {
  const auto& value = argument.value;
  if constexpr (requires { typename detail::Pointee<T>::type; }) {
    const auto* ref = std::get_if<Ref<Referent>>(&value);
    // A Ref whose target was destroyed reads as null here, and so passes as none.
    if (ref) return detail::FromReferent<typename detail::Pointee<T>::type>(*ref, converts);
  } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
    if (const T* same = std::get_if<T>(&value)) return *same;
    if (converts && argument.IsNone()) return detail::FromConstant<T>("");
  } else if constexpr (std::is_arithmetic_v<T>) {
    const double* number = std::get_if<double>(&value);
    // Without converting, a whole-number parameter takes only whole values: 3.0 fits an int, while
    // 2.5 needs converting and becomes 2.
    if (number && (converts || std::is_floating_point_v<T> || static_cast<T>(*number) == *number)) {
      return static_cast<T>(*number);
    }
  } else if (const T* record = std::any_cast<T>(std::get_if<std::any>(&value))) {
    return *record;
  }
  // Reached when the value is not already of the wanted type. Constants are read only when
  // converting, so they never fit a parameter exactly.
  const auto* constant = std::get_if<Argument::Constant>(&value);
  return converts && constant ? detail::FromConstant<T>(constant->text) : std::nullopt;
}

// Tries the strict reading before the converting one. For 2.5 a float parameter is Exact and an
// int one Converted. A method without parameters drops the value and ranks as Ignored, below both.
template <class... Parameters>
Fit FitOf(const Argument& argument) {
  static_assert(sizeof...(Parameters) <= 1, "a message carries at most one value");
  if constexpr (sizeof...(Parameters) == 0) {
    return argument.IsNone() ? Fit::Exact : Fit::Ignored;
  } else {
    if (ParameterFrom<Parameters...>(argument, false)) return Fit::Exact;
    return ParameterFrom<Parameters...>(argument, true) ? Fit::Converted : Fit::None;
  }
}

}  // namespace ww
