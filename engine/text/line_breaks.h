#pragma once

namespace ww {

// A blank at which a line may end.
bool IsSpace(char32_t code);
// Control characters, joiners and variation selectors, which take no room and need no glyph.
bool IsInvisible(char32_t code);

// Latin and Hangul break between words. Japanese and Chinese break between characters, except
// before closing punctuation and small kana, and after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace ww
