#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"

namespace ww {

struct StyledCharacter {
  char32_t code;
  float size;
  std::optional<Color> color;
  Sprite icon;  // Shown in place of the character.
};

// Reads <size=50>, <size=80%>, <size=+10>, <color=#FF7E6B>, <color=coral>, <sprite=0> and <br>, and
// drops <b>, <i> and <u>. A tag need not be closed, and anything else in angle brackets is text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text, const TextStyle& style);

}  // namespace ww
