// Texts are UTF-8. Nothing here depends on the locale.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ww {

// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
int CountCharacters(std::string_view text);

std::string_view Trim(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

// None unless the whole text is such a number.
std::optional<int> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// The shortest form that reads back as the same value.
std::string ToText(float value);
std::string ToText(double value);
template <class T>
requires std::is_integral_v<T> std::string ToText(T value) { return std::to_string(value); }
inline std::string ToText(std::string_view text) { return std::string(text); }

// Halves go away from zero, and there is no "-0".
std::string ToFixed(double value, int decimals = 0);

// Fills "{0}", "{1}"... in one pass, so a value is never read as a pattern. Other braces stay.
std::string FillPattern(std::string_view pattern, std::span<const std::string> values);
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
  const std::string texts[] = {ToText(values)...};
  return FillPattern(pattern, texts);
}

// Without namespace or pointer star.
std::string ClassName(const std::type_info& type);

}  // namespace ww
