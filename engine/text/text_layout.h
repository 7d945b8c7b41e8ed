// Text is laid out in screen units, so its lines are the same in a window of any size, or in none.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/resources/sprite.h"
#include "engine/text/fonts.h"

namespace ww {

enum class Align { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
constexpr auto EnumNames(Align) {
  return std::array{"TopLeft", "Top",        "TopRight", "Left",       "Centre",
                    "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

struct TextStyle {
  float fontSize = 64;
  Align align = Align::Centre;
  bool wrap = true;
  bool shrink = true;    // The font shrinks until the text fits.
  bool richText = true;  // Off for what the player types.
  float lineSpacing = 1;
  std::vector<Sprite> icons;  // For <sprite=n>.

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
  struct Letter {
    Glyph glyph;
    Vec2 pen;  // On the baseline.
    float size;
    std::optional<Color> color;
  };
  struct Icon {
    Sprite sprite;
    Rect rect;
  };

  std::vector<Letter> letters;
  std::vector<Icon> icons;
  std::vector<Vec2> carets;  // One before each character, and one after the last.
  Rect bounds;               // Around the lines.
  Vec2 naturalSize{0};       // Of the lines before any shrinking.
  float fontSize = 0;        // After it.
  bool overflows = false;
};

// A side of `rect` that has no length sets no limit.
TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect,
                      std::string_view language);

}  // namespace ww
