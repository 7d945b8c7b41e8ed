/*
 * Sorts code points by fixed ranges and tables, and from these decides whether a line may end
 * between two neighbours. It keeps no state, so the caller walks the text and remembers the last
 * break.
 */
#include "engine/text/line_breaks.h"

#include <string_view>

namespace ww {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}~’”…‥、。〉》」』】〕〜・ー々ゝゞヽヾ！％），．：；？］｝～♪"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（［｛";

bool IsWrittenWithoutSpaces(char32_t code) {
  return (code >= 0x2E80 && code <= 0x312F) || (code >= 0x3400 && code <= 0x9FFF) ||
         (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF9F) ||
         (code >= 0x20000 && code <= 0x3FFFF);
}

bool IsLatinLetter(char32_t code) { return (code | 0x20) >= 'a' && (code | 0x20) <= 'z'; }

}  // namespace

bool IsSpace(char32_t code) {
  return code == ' ' || code == '\t' || code == '\n' || code == 0x200B || code == 0x3000;
}

bool IsInvisible(char32_t code) {
  return (code < ' ' && code != '\t') || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

bool CanBreakBetween(char32_t before, char32_t after) {
  // A space stays on the line it follows, so a run of spaces is followed by the break, not split
  // by it.
  if (IsSpace(after)) return false;
  // The letter test lets "re-use" split after its hyphen but keeps "-5" and "3-4" whole.
  if (IsSpace(before) || (before == '-' && IsLatinLetter(after))) return true;
  if (!IsWrittenWithoutSpaces(before) && !IsWrittenWithoutSpaces(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace ww
