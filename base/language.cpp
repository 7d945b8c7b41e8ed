/*
 * Matches language codes to the languages that have texts, and the machine's language name to a
 * code. The two sets differ: "th" is a valid system code, yet CurrentTextLanguage answers it with
 * English.
 */
#include "base/language.h"

#include <utility>

#include "base/global.h"
#include "engine/core/engine.h"
#include "platform/device.h"

namespace ww {

const TextLanguage& CurrentTextLanguage() {
  for (const TextLanguage& language : kTextLanguages) {
    if (language.code == Global.LANGUAGE) return language;
  }
  // The fallback is English only because that row comes first in kTextLanguages.
  return kTextLanguages.front();
}

void ApplyTextLanguage() {
  const std::string_view code = CurrentTextLanguage().code;
  if (Engine::Current().language() != code) Engine::Current().SetLanguage(std::string(code));
}

std::string SystemLanguageCode() {
  return Utility::ReturnLanguageCode(CurrentDevice().SystemLanguage());
}

std::string Utility::ReturnLanguageCode(std::string_view lang) {
  static constexpr std::pair<std::string_view, const char*> kCodes[] = {
      {"Korean", "ko"},   {"Chinese", "zh"}, {"ChineseSimplified", "zh"},
      {"Japanese", "ja"}, {"Thai", "th"},    {"ChineseTraditional", "tw"},
      {"Spanish", "es"},  {"Arabic", "ar"},  {"Vietnamese", "vi"},
  };
  // The test language goes before the table, so it overrides whatever name is passed in.
  if (!Global.testStartLanguage.empty()) return Global.testStartLanguage;
  for (const auto& [name, code] : kCodes) {
    if (name == lang) return code;
  }
  return "en";
}

}  // namespace ww
