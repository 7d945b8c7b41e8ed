#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/fonts.h"
#include "platform/geometry.h"

namespace ww {

struct Glyph {
  FontFace face = FontFace::Rounded;
  unsigned index = 0;  // 0 is the box that stands for a missing character.
  float advance = 0;   // In shares of the font size.
};

// The game's typefaces. Each is opened when a character first needs it.
class Fonts {
 public:
  // Takes a run of pixels in one row, of which the glyph covers `coverage` 255ths.
  using SpanSink = std::function<void(int x, int y, int length, std::uint8_t coverage)>;

  Fonts();
  ~Fonts();

  // From the rounded face if that has it, else from the one that suits the language.
  Glyph Find(char32_t code, std::string_view language);

  // In pixels with y down. `size` is the font size along each axis; `grow` thickens the shape.
  // Only what lies between the origin and `limit` is given.
  void Rasterise(const Glyph& glyph, Vec2 pen, Vec2 size, float grow, glm::ivec2 limit,
                 const SpanSink& sink);

 private:
  struct Library;

  std::unique_ptr<Library> library_;
};

// Whether a label can show the character.
bool HasGlyph(char32_t code);

}  // namespace ww
