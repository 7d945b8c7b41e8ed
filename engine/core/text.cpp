/*
 * Converts between UTF-8 and code points, trims, splits and parses text, and turns numbers,
 * patterns and type names into text. The functions share no state. Input that does not fit gives a
 * substitute instead of an exception: U+FFFD for bad bytes, no value for a bad number, an unfilled
 * brace left as it stands.
 */
#include "engine/core/text.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace ww {
namespace {

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12px" stops at the p and gives none, as do an empty text, a leading space or plus sign, and a
  // number too large for T.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    // The count of leading ones is the sequence's length, 0 for ASCII and 1 for a stray
    // continuation byte. C3 A9 has length 2: 3 from the lead, then 3 << 6 | 0x29 = 0xE9.
    const int length = std::countl_one(lead);
    char32_t character = lead & (0x7F >> length);
    int read = 1;
    // Stops before a byte that continues nothing, so a sequence cut short does not swallow the
    // next character.
    for (; read < length && i < text.size() && IsContinuation(text[i]); ++read) {
      character = character << 6 | (text[i++] & 0x3F);
    }
    // The shortest form only, and no surrogate nor anything past the last code point.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // The length is tested before it indexes kLeast. C0 AF would read as 0x2F, below the 0x80 that
    // two bytes must reach, and is refused.
    const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length &&
                                         character >= kLeast[length] && character <= 0x10FFFF &&
                                         (character < 0xD800 || character > 0xDFFF));
    characters += isWhole ? character : U'\uFFFD';
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte, so a tail of 1, 2 or 3 gives C0, E0 or F0. 0x20AC has a tail of
    // 2 and becomes E2 82 AC.
    const int mark = tail == 0 ? 0 : 0xFF80 >> tail;
    text += static_cast<char>(mark | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i)
      text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

int CountCharacters(std::string_view text) { return static_cast<int>(DecodeUtf8(text).size()); }

// The result points into the argument's characters and must not outlive them.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one part, so an empty text gives one empty string, and "a,,b" gives three parts.
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const std::optional<double> number = Parse<double>(text);
  // from_chars also accepts "inf" and "nan".
  return number && std::isfinite(*number) ? number : std::nullopt;
}

// Adding zero turns -0 into 0 and changes no other number.
std::string ToText(float value) { return fmt::format("{}", value + 0.0f); }

std::string ToText(double value) { return fmt::format("{}", value + 0.0); }

std::string ToFixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounded beforehand because format sends exact halves to the even digit: 2.5 would print as
  // "2", not "3".
  return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

std::string FillPattern(std::string_view pattern, std::span<const std::string> values) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}') {
      // An index is one digit, so "{10}" stays. A character below '0' wraps to a huge index and
      // fails the test.
      if (const size_t index = pattern[i + 1] - '0'; index < values.size()) {
        text += values[index];
        i += 2;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = full ? full.get() : type.name();
  if (name.ends_with('*')) name.pop_back();
  // Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace ww
