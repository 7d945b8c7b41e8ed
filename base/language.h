#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ww {

// A language that the game has texts for.
struct TextLanguage {
  std::string_view code;
  std::string_view tableSuffix;
};

inline constexpr std::array<TextLanguage, 4> kTextLanguages{
    {{"en", "_En"}, {"ko", "_Kr"}, {"ja", "_Jp"}, {"tw", "_Tc"}}};

// The one that `Global.LANGUAGE` names, or else English.
const TextLanguage& CurrentTextLanguage();

// Gives it to the engine, whose labels choose their fonts and line breaks by it.
void ApplyTextLanguage();

// The code of the language that the machine is set to.
std::string SystemLanguageCode();

namespace Utility {

// The code for a language's English name: "ko" for "Korean", and "en" for any unknown one.
std::string ReturnLanguageCode(std::string_view lang);

}  // namespace Utility
}  // namespace ww
