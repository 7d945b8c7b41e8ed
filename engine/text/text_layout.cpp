/*
 * Measures the characters once at the full font size, breaks them into lines, and places letters,
 * icons and carets in the rectangle. To try a smaller font it does not measure again but enlarges
 * the room by the same ratio, so cells and blocks stay in full-size units until Place multiplies
 * them by the scale. Lines refer to cells by index, and there is one cell for each character that
 * the markup yields.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/core/engine.h"
#include "engine/text/line_breaks.h"
#include "engine/text/markup.h"

namespace ww {
namespace {

// In shares of the font size.
constexpr float kLineHeight = 1.2f;
constexpr float kMiddleAboveBaseline = 0.35f;
constexpr float kIconHeight = 1.1f;

constexpr float kSmallestFontSize = 12;
// Rather than shrink further than this, a word that is wider than the line is broken.
constexpr float kSmallestSizeForWholeWords = 30;
// Lets a rectangle of the preferred size hold its text in spite of rounding.
constexpr float kTolerance = 0.05f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

struct Cell : StyledCharacter {
  Glyph glyph;
  float advance = 0;
};

struct Line {
  // Half open: `end` is the first cell of the next line. A newline belongs to the line it ends.
  size_t begin = 0, end = 0;
  float width = 0;  // Without the spaces at its end.
  float size = 0;   // Of its largest character.
};

// Lines at the full font size. A smaller font is tried by giving them more room.
struct Block {
  std::vector<Line> lines;
  Vec2 size{0};
  bool breaksWord = false;
};

std::vector<Cell> Measure(std::string_view text, const TextStyle& style,
                          std::string_view language) {
  std::vector<Cell> cells;
  for (StyledCharacter& character : ParseMarkup(text, style)) {
    Cell& cell = cells.emplace_back(Cell{std::move(character)});
    if (cell.icon) {
      cell.advance = cell.size * kIconHeight * cell.icon.size().x / cell.icon.size().y;
    } else if (!IsInvisible(cell.code)) {
      // A tab borrows the glyph of a space. Invisible characters, newlines among them, keep a cell
      // with no advance, so that indexes still match the characters.
      cell.glyph = Service<Fonts>().Find(cell.code == '\t' ? ' ' : cell.code, language);
      cell.advance = cell.glyph.advance * cell.size;
    }
  }
  return cells;
}

// Where the line that starts at `begin` ends.
size_t FindLineEnd(const std::vector<Cell>& cells, size_t begin, float width, bool& breaksWord) {
  size_t lastChance = begin;
  float pen = 0;
  for (size_t i = begin; i < cells.size(); ++i) {
    if (cells[i].code == '\n') return i + 1;
    if (i > begin && CanBreakBetween(cells[i - 1].code, cells[i].code)) lastChance = i;
    pen += cells[i].advance;
    // The first cell is accepted even if it is too wide; otherwise a line could be empty and
    // BreakLines would never advance. Spaces may hang over the edge, as they do not count towards
    // the width.
    if (pen <= width + kTolerance || i == begin || IsSpace(cells[i].code)) continue;
    if (lastChance > begin) return lastChance;
    // This is set and not cleared here, so after several lines it tells whether a word was broken
    // in one of them.
    breaksWord = true;
    return i;
  }
  return cells.size();
}

Block BreakLines(const std::vector<Cell>& cells, const TextStyle& style, float width) {
  Block block;
  const auto add = [&](size_t begin, size_t end) {
    Line line{begin, end, 0, begin == end ? style.fontSize : 0};
    float pen = 0;
    for (size_t i = begin; i < end; ++i) {
      pen += cells[i].advance;
      if (!IsSpace(cells[i].code)) line.width = pen;
      // A newline sets the height just when it is alone on its line, so one in a larger size does
      // not stretch the text before it.
      if (cells[i].code != '\n' || i == begin) line.size = std::max(line.size, cells[i].size);
    }
    block.size.x = std::max(block.size.x, line.width);
    // Spacing counts from the second line on. At size 64 and spacing 1.5, two lines take 76.8 +
    // 115.2 = 192.
    block.size.y += line.size * kLineHeight * (block.lines.empty() ? 1 : style.lineSpacing);
    block.lines.push_back(line);
  };
  for (size_t begin = 0; begin < cells.size(); begin = block.lines.back().end) {
    add(begin, FindLineEnd(cells, begin, style.wrap ? width : kUnlimited, block.breaksWord));
  }
  // Empty text, or text that ends in a newline, gets an empty last line for the caret. It also
  // means that a block has at least one line, which Fits relies on.
  if (cells.empty() || cells.back().code == '\n') add(cells.size(), cells.size());
  return block;
}

// The blank above the first line and below the last may stick out.
bool Fits(const Block& block, Vec2 room) {
  // One line of size 64 is 76.8 high with 12.8 of blank, so it fits a room 64 high.
  const float blank = (block.lines.front().size + block.lines.back().size) * (kLineHeight - 1) / 2;
  return block.size.x <= room.x + kTolerance && block.size.y - blank <= room.y + kTolerance;
}

// The largest whole font size at which the text fits.
float ShrunkFontSize(const std::vector<Cell>& cells, const TextStyle& style, Vec2 room) {
  const auto search = [&](float smallest, bool mayBreakWord) -> std::optional<float> {
    // Each step takes off about one percent, and rounding down makes it at least one unit: 64, 63,
    // 62, but 300, 297.
    for (float size = style.fontSize; size >= smallest; size = std::floor(size * 0.99f)) {
      // At half the font size the room counts as twice as wide and high.
      const Vec2 widened = room * (style.fontSize / size);
      const Block block = BreakLines(cells, style, widened.x);
      if (Fits(block, widened) && (mayBreakWord || !block.breaksWord)) return size;
    }
    return std::nullopt;
  };
  // Whole words come first, down to 30. If that fails, the second search starts again from the
  // full size, so text with a broken word may end up larger than 30.
  if (const auto size = search(kSmallestSizeForWholeWords, false)) return *size;
  return search(kSmallestFontSize, true).value_or(std::min(kSmallestFontSize, style.fontSize));
}

void Place(const std::vector<Cell>& cells, const Block& block, const TextStyle& style,
           const Rect& rect, float scale, TextLayout& layout) {
  // Relies on the order of Align, row by row from the top left. Right is 5, so row 1 and column 2,
  // which gives the shares (1, 0.5).
  const int align = static_cast<int>(style.align), row = align / 3, column = align % 3;
  const Vec2 share(column / 2.0f, 1 - row / 2.0f);
  const Vec2 size = block.size * scale;
  // The share splits the spare room. For text larger than the rectangle that room is negative, and
  // centred text sticks out equally on both sides.
  const Vec2 corner = rect.min + (rect.size() - size) * share;
  layout.bounds = {corner, corner + size};

  float bottom = layout.bounds.max.y;
  Vec2 caret(0);
  for (const Line& line : block.lines) {
    const float height = line.size * kLineHeight * scale;
    // Must add up as in BreakLines, so that the last line ends at the lower edge of the bounds. Y
    // grows upwards, hence the subtraction.
    bottom -= height * (&line == &block.lines.front() ? 1 : style.lineSpacing);
    caret = {corner.x + (size.x - line.width * scale) * share.x, bottom + height / 2};
    const float baseline = caret.y - line.size * scale * kMiddleAboveBaseline;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Cell& cell = cells[i];
      const float em = cell.size * scale, advance = cell.advance * scale;
      // Spaces, newlines and icons get a caret too, so a caret's index is that of its character.
      layout.carets.push_back(caret);
      if (cell.icon) {
        // This centres the icon on the middle of its own em: it reaches from 0.2 em below the
        // baseline to 0.9 em above.
        const Vec2 low(caret.x, baseline + em * (kMiddleAboveBaseline - kIconHeight / 2));
        layout.icons.push_back({cell.icon, {low, low + Vec2(advance, em * kIconHeight)}});
      } else if (!IsSpace(cell.code) && !IsInvisible(cell.code)) {
        layout.letters.push_back({cell.glyph, {caret.x, baseline}, em, cell.color});
      }
      caret.x += advance;
    }
  }
  layout.carets.push_back(caret);
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, const Rect& rect,
                      std::string_view language) {
  const std::vector<Cell> cells = Measure(text, style, language);
  const Vec2 room(rect.size().x > 0 ? rect.size().x : kUnlimited,
                  rect.size().y > 0 ? rect.size().y : kUnlimited);
  Block block = BreakLines(cells, style, room.x);
  TextLayout layout{.naturalSize = block.size, .fontSize = style.fontSize};
  float scale = 1;
  // The font size is a divisor here and in the search, so zero must not get through.
  if (style.shrink && !cells.empty() && style.fontSize > 0 &&
      (block.breaksWord || !Fits(block, room))) {
    layout.fontSize = ShrunkFontSize(cells, style, room);
    scale = layout.fontSize / style.fontSize;
    // Uses the same widened room as the search did, so the lines come out as they were when they
    // fitted.
    block = BreakLines(cells, style, room.x / scale);
  }
  layout.overflows = !cells.empty() && !Fits(block, room / scale);
  Place(cells, block, style, rect, scale, layout);
  return layout;
}

}  // namespace ww
