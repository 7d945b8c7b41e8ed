#include "engine/draw/software_painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/pixel_runs.h"

namespace ww {
namespace {

// Paints runs of pixels with one item's colour or bitmap.
class Brush {
 public:
  Brush(const DrawItem& item, const Viewport& viewport)
      : item_(item),
        viewport_(viewport),
        toBitmap_(item.placement.Inverse()),
        isPlainCopy_(item.IsPlainCopy()) {}

  // The columns [first, end) of row y in which what it paints is opaque, so that nothing beneath
  // shows; perhaps none. Where it cannot tell cheaply, none.
  std::pair<int, int> OpaqueColumns(int y) const {
    const std::pair<int, int> none{0, 0};
    if (item_.color < kOpaque || !item_.area.empty()) return none;
    if (!item_.bitmap) return {item_.bounds.x, item_.bounds.x + item_.bounds.width};
    const Bitmap& bitmap = *item_.bitmap;
    if (!bitmap.hasRuns()) return none;
    if (isPlainCopy_) {
      const glm::ivec2 corner(item_.placement.origin);
      const int row = item_.placement.y.y < 0 ? corner.y - 1 - y : y - corner.y;
      if (row < 0 || row >= bitmap.height()) return none;
      const Bitmap::Runs& runs = bitmap.runs(row);
      return item_.placement.x.x < 0
                 ? std::pair(corner.x - runs.opaqueEnd, corner.x - runs.opaqueFirst)
                 : std::pair(corner.x + runs.opaqueFirst, corner.x + runs.opaqueEnd);
    }
    // Filtered, level and not mirrored: a pixel is opaque where all four that it mixes are.
    const Walk walk = WalkOf(y);
    if (walk.dv != 0 || walk.du <= 0) return none;
    const int sourceRow = static_cast<int>(walk.v0 >> kFilterFraction);
    int from = 0, to = bitmap.width();
    for (const int row : {sourceRow - 1, sourceRow}) {
      if (row < 0 || row >= bitmap.height()) return none;
      from = std::max(from, bitmap.runs(row).opaqueFirst);
      to = std::min(to, bitmap.runs(row).opaqueEnd);
    }
    // Column c of the padded bitmap reads the pixels c - 1 and c.
    const auto firstReaching = [&](std::int64_t column) {
      const std::int64_t gap = (column << kFilterFraction) - walk.u0;
      return static_cast<int>(gap <= 0 ? -((-gap) / walk.du) : (gap + walk.du - 1) / walk.du);
    };
    if (from + 1 >= to) return none;
    return {firstReaching(from + 1), firstReaching(to)};
  }

  void operator()(int x, int y, int length, unsigned coverage) const {
    Pixel* row = viewport_.pixels + static_cast<ptrdiff_t>(y) * viewport_.stride;
    const Pixel color = Fade(item_.color, coverage);
    if (!item_.bitmap) {
      FillRun(row + x, length, color);
    } else if (isPlainCopy_) {
      Copy(row, x, x + length, y, color);
    } else {
      Sample(row, x, x + length, y, color);
    }
  }

 private:
  // Reads the bitmap's pixel for column x at source[base + x], or at source[base - x] if mirrored.
  void Copy(Pixel* row, int first, int end, int y, Pixel tint) const {
    const glm::ivec2 corner(item_.placement.origin);
    const bool isMirrored = item_.placement.x.x < 0;
    const int sourceRow = item_.placement.y.y < 0 ? corner.y - 1 - y : y - corner.y;
    // A span may touch the row just past a flipped bitmap's edge, which holds nothing to copy.
    if (sourceRow < 0 || sourceRow >= item_.bitmap->height()) return;
    const Pixel* source = item_.bitmap->row(sourceRow);
    const Bitmap::Runs& runs = item_.bitmap->runs(sourceRow);
    const int base = isMirrored ? corner.x - 1 : -corner.x;
    // The columns on which the bitmap's columns [from, to) land.
    const auto within = [&](int from, int to) {
      const auto clamp = [&](int column) { return std::clamp(column, first, end); };
      return isMirrored ? std::pair(clamp(corner.x - to), clamp(corner.x - from))
                        : std::pair(clamp(from + corner.x), clamp(to + corner.x));
    };
    const auto blend = [&](std::pair<int, int> columns) {
      const int from = columns.first;
      const int length = columns.second - from;
      if (isMirrored) {
        BlendRunReversed(row + from, source + base - from, length, tint);
      } else {
        BlendRun(row + from, source + base + from, length, tint);
      }
    };
    const auto shown = within(runs.first, runs.end);
    const auto [from, to] = within(runs.opaqueFirst, runs.opaqueEnd);
    if (tint != kWhite || from == to) return blend(shown);
    blend({shown.first, from});
    if (isMirrored) {
      std::reverse_copy(source + base - (to - 1), source + base - from + 1, row + from);
    } else {
      std::copy_n(source + base + from, to - from, row + from);
    }
    blend({to, shown.second});
  }

  // Where a row reads the bitmap, in fixed point, from column 0: that of column x is
  // u0 + du * x, v0 + dv * x.
  struct Walk {
    std::int64_t u0, du, v0, dv;
  };
  Walk WalkOf(int y) const {
    constexpr std::int64_t kOne = 1 << kFilterFraction;
    const auto fixed = [](float value) { return static_cast<std::int64_t>(value * kOne); };
    // From the centre of the frame's corner pixel, and nudged so that weights round to nearest.
    const Vec2 start = toBitmap_ * Vec2(0.5f, y + 0.5f) + (0.5f + 1.0f / 512);
    return {fixed(start.x), fixed(toBitmap_.x.x), fixed(start.y), fixed(toBitmap_.x.y)};
  }

  // Bilinear, in fixed point. A pixel's place is counted from the start of its row, so that it
  // comes out the same in whichever rectangle it is repainted.
  void Sample(Pixel* row, int first, int end, int y, Pixel tint) const {
    constexpr int kShift = kFilterFraction;
    constexpr std::int64_t kOne = 1 << kShift;
    const Bitmap& bitmap = *item_.bitmap;
    const auto [u0, du, v0, dv] = WalkOf(y);
    Narrow(u0, du, (bitmap.width() + 1) * kOne, first, end);
    Narrow(v0, dv, (bitmap.height() + 1) * kOne, first, end);

    const Pixel* corner = bitmap.row(-1) - 1;
    const ptrdiff_t stride = bitmap.stride();
    if (dv == 0) {
      // Upright, the row stays the same: only the columns that can read a pixel that shows are
      // painted, since the rest come out clear and blend to nothing.
      const int sourceRow = static_cast<int>(v0 >> kShift);
      if (bitmap.hasRuns()) {
        int from = bitmap.width(), to = 0;
        for (const int y : {sourceRow - 1, sourceRow}) {
          if (y < 0 || y >= bitmap.height()) continue;
          const Bitmap::Runs& runs = bitmap.runs(y);
          if (runs.first == runs.end) continue;
          from = std::min(from, runs.first);
          to = std::max(to, runs.end);
        }
        if (from > to) return;
        // Column c of the padded bitmap reads the pixels c - 1 and c.
        Narrow(u0 - from * kOne, du, (to + 1 - from) * kOne, first, end);
      }
    }
    BlendFilteredRun(row + first, end - first,
                     {corner, stride, u0 + du * first, du, v0 + dv * first, dv}, tint);
  }

  // Keeps of [first, end) the x for which 0 <= start + step * x < limit.
  static void Narrow(std::int64_t start, std::int64_t step, std::int64_t limit, int& first,
                     int& end) {
    if (step < 0) return Narrow(limit - 1 - start, -step, limit, first, end);
    const auto firstToReach = [&](std::int64_t value) {
      if (start >= value) return first;
      const std::int64_t x = step == 0 ? end : (value - start + step - 1) / step;
      return static_cast<int>(std::clamp<std::int64_t>(x, first, end));
    };
    first = firstToReach(0);
    end = firstToReach(limit);
  }

  const DrawItem& item_;
  const Viewport& viewport_;
  Affine toBitmap_;
  bool isPlainCopy_;
};

void Cover(const PixelRect& rect, const Brush& brush) {
  for (int y = rect.y; y < rect.y + rect.height; ++y) brush(rect.x, y, rect.width, 255);
}

// Paints each row but for the columns that `hidden` gives it, which something above covers.
void CoverAround(const PixelRect& rect, const Brush& brush, const std::vector<Stretch>& hidden,
                 int top) {
  const int end = rect.x + rect.width;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto [from, to] = hidden[y - top];
    if (from >= to || to <= rect.x || from >= end) {
      brush(rect.x, y, rect.width, 255);
      continue;
    }
    if (from > rect.x) brush(rect.x, y, from - rect.x, 255);
    if (to < end) brush(to, y, end - to, 255);
  }
}

}  // namespace

int SoftwarePainter::Paint(const DrawList& list, const Viewport& viewport, const PixelRect& rect) {
  auto item = LowestShown(list, rect);
  if (item == list.end() || !item->Hides(rect))
    Cover(rect, Brush({.color = kBackground}, viewport));
  FindHidden(list, viewport, rect, item - list.begin());

  int count = 0;
  for (; item != list.end(); ++item) {
    const PixelRect part = Intersect(item->bounds, rect);
    if (IsEmpty(part)) continue;
    ++count;
    const Brush brush(*item, viewport);
    const auto index = static_cast<size_t>(item - list.begin());
    if (!item->area.empty()) {
      scanner_.Scan(item->area, part, std::cref(brush));
    } else if (index < hidden_.size() && !hidden_[index].empty()) {
      CoverAround(part, brush, hidden_[index], rect.y);
    } else {
      Cover(part, brush);
    }
  }
  return count;
}

// Large items that are painted as blocks, from the top down: for each, row by row, the columns
// that the large opaque ones above it cover, as one span, the widest that joins.
void SoftwarePainter::FindHidden(const DrawList& list, const Viewport& viewport,
                                 const PixelRect& rect, ptrdiff_t bottom) {
  constexpr int kLarge = 128 * 128;
  for (std::vector<Stretch>& rows : hidden_) rows.clear();
  hidden_.resize(list.size());
  covered_.assign(rect.height, {0, 0});
  bool isAnyCovered = false;
  for (ptrdiff_t index = std::ssize(list) - 1; index >= bottom; --index) {
    const DrawItem& item = list[index];
    const PixelRect part = Intersect(item.bounds, rect);
    if (!item.area.empty() || part.width * part.height < kLarge) continue;
    if (isAnyCovered) {
      hidden_[index].assign(covered_.begin(), covered_.end());
    }
    const Brush brush(item, viewport);
    for (int y = part.y; y < part.y + part.height; ++y) {
      auto [from, to] = brush.OpaqueColumns(y);
      from = std::max(from, part.x);
      to = std::min(to, part.x + part.width);
      if (from >= to) continue;
      covered_[y - rect.y].Join(from, to);
      isAnyCovered = true;
    }
  }
}

}  // namespace ww
