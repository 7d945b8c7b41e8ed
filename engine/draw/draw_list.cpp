#include "engine/draw/draw_list.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <unordered_map>

namespace ww {
namespace {

// Gathers changes on a coarse grid, so that any number of them make few rectangles.
class ChangeGrid {
 public:
  explicit ChangeGrid(const PixelRect& screen)
      : screen_(screen),
        columns_(screen.width / kCell + 1),
        rows_(screen.height / kCell + 1),
        cells_(columns_ * rows_) {}

  // The cells of `rect` whose part in it `shows`.
  void Mark(PixelRect rect, const std::function<bool(const PixelRect&)>& shows) {
    rect = Intersect(rect, screen_);
    if (IsEmpty(rect) || !shows(rect)) return;
    const int first = rect.x / kCell, last = (rect.x + rect.width - 1) / kCell;
    for (int y = rect.y / kCell; y <= (rect.y + rect.height - 1) / kCell; ++y) {
      for (int x = first; x <= last; ++x) {
        char& cell = *At(x, y);
        if (!cell) cell = shows(Intersect({x * kCell, y * kCell, kCell, kCell}, rect));
      }
    }
  }

  std::vector<PixelRect> Take() {
    // Where most of the screen changes, one rectangle paints fastest: each of many would go over
    // every item again.
    if (std::count(cells_.begin(), cells_.end(), 1) * 5 >= std::ssize(cells_) * 3) return {screen_};
    std::vector<PixelRect> rects;
    for (int y = 0; y < rows_; ++y) {
      for (int x = 0; x < columns_; ++x) {
        if (!*At(x, y)) continue;
        const int width = static_cast<int>(std::find(At(x, y), At(columns_, y), 0) - At(x, y));
        int end = y;
        while (end < rows_ && std::count(At(x, end), At(x + width, end), 1) == width) {
          std::fill_n(At(x, end++), width, 0);
        }
        rects.push_back(
            Intersect({x * kCell, y * kCell, width * kCell, (end - y) * kCell}, screen_));
      }
    }
    return rects;
  }

 private:
  static constexpr int kCell = 16;

  char* At(int x, int y) { return cells_.data() + y * columns_ + x; }

  PixelRect screen_;
  int columns_, rows_;
  std::vector<char> cells_;
};

// Every corner of the rectangle is inside the convex polygon, so every pixel is covered in whole.
bool HoldsWhole(const Polygon& polygon, const Rect& rect) {
  if (polygon.size() < 3) return false;
  const float winding = SignedArea(polygon) < 0 ? -1.0f : 1.0f;
  const Vec2 corners[] = {rect.min, rect.max, {rect.min.x, rect.max.y}, {rect.max.x, rect.min.y}};
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    const Vec2 along = to - from;
    for (const Vec2 corner : corners) {
      const Vec2 out = corner - from;
      if ((along.x * out.y - along.y * out.x) * winding < 0) return false;
    }
    from = to;
  }
  return true;
}

// In pixels: what covers less of a screen would hide little, and cost as much as it saves.
constexpr int kLeast = 32;

// Where the horizontal line at `y` crosses the convex polygon, if it does.
std::optional<std::pair<float, float>> Crossing(const Polygon& polygon, float y) {
  float left = INFINITY, right = -INFINITY;
  Vec2 from = polygon.back();
  for (const Vec2 to : polygon) {
    if ((from.y - y) * (to.y - y) <= 0 && from.y != to.y) {
      const float x = from.x + (y - from.y) * (to.x - from.x) / (to.y - from.y);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    from = to;
  }
  if (!(left <= right)) return std::nullopt;
  return std::pair(left, right);
}

}  // namespace

void CoverGrid::Begin(const PixelRect& screen) {
  if (screen != screen_) known_.clear();
  std::erase_if(known_, [&](const auto& entry) { return entry.second.frame != frame_; });
  ++frame_;
  screen_ = screen;
  rows_.assign(std::max(screen.height, 0), {});
}

DrawList::const_iterator LowestShown(const DrawList& list, const PixelRect& rect) {
  auto item = list.end();
  bool isHidden = false;
  while (item != list.begin() && !isHidden) isHidden = (--item)->Hides(rect);
  return item;
}

void Stretch::Join(int from, int to) {
  if (from <= this->to && to >= this->from) {
    *this = {std::min(from, this->from), std::max(to, this->to)};
  } else if (to - from > this->to - this->from) {
    *this = {from, to};
  }
}

void CoverGrid::Add(const DrawItem& item) {
  if (!item.MayCover() || (item.bitmap && !item.area.empty())) return;
  // One still to be made covers nothing yet, and will be made in the same bitmap.
  if (item.bitmap && item.bitmap->height() == 0) return;
  const PixelRect bounds = Intersect(item.bounds, screen_);
  if (std::min(bounds.width, bounds.height) < kLeast) return;
  Known& known = known_[item.source];
  if (known.item != item) known = {item, Find(item)};
  known.frame = frame_;
  for (const auto& [row, stretch] : known.marks) rows_[row].Join(stretch.from, stretch.to);
}

std::vector<CoverGrid::Mark> CoverGrid::Find(const DrawItem& item) const {
  std::vector<Mark> marks;
  const PixelRect bounds = Intersect(item.bounds, screen_);
  const int left = bounds.x - screen_.x, right = left + bounds.width;
  const auto mark = [&](int y, int from, int to) {
    from = std::max(from - screen_.x, left);
    to = std::min(to - screen_.x, right);
    if (from < to) marks.push_back({y - screen_.y, {from, to}});
  };
  if (item.bitmap) {
    // As a plain copy paints it, as in Covers.
    const glm::ivec2 corner(item.placement.origin);
    const bool isMirrored = item.placement.x.x < 0;
    for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
      const int line = item.placement.y.y < 0 ? corner.y - 1 - y : y - corner.y;
      if (line < 0 || line >= item.bitmap->height()) continue;
      const Bitmap::Runs& runs = item.bitmap->runs(line);
      mark(y, isMirrored ? corner.x - runs.opaqueEnd : corner.x + runs.opaqueFirst,
           isMirrored ? corner.x - runs.opaqueFirst : corner.x + runs.opaqueEnd);
    }
  } else if (item.area.empty()) {
    for (int y = bounds.y; y < bounds.y + bounds.height; ++y) {
      mark(y, bounds.x, bounds.x + bounds.width);
    }
  } else {
    // Each piece is convex: where it holds a band's upper and lower lines, it holds all between.
    // A pixel to spare all round leaves a soft edge out.
    constexpr int kBand = 4;
    for (const Polygon& piece : item.area) {
      if (piece.size() < 3) continue;
      const Vec2 size = BoundsOf(piece).size();
      if (std::min(size.x, size.y) < kLeast) continue;
      for (int y = bounds.y; y < bounds.y + bounds.height; y += kBand) {
        const int end = std::min(y + kBand, bounds.y + bounds.height);
        const auto upper = Crossing(piece, y - 1.0f), lower = Crossing(piece, end + 1.0f);
        if (!upper || !lower) continue;
        const int from = static_cast<int>(std::ceil(std::max(upper->first, lower->first) + 1));
        const int to = static_cast<int>(std::floor(std::min(upper->second, lower->second) - 1));
        for (int row = y; row < end; ++row) mark(row, from, to);
      }
    }
  }
  return marks;
}

bool CoverGrid::Hides(const PixelRect& rect) const {
  const PixelRect part = Intersect(rect, screen_);
  if (IsEmpty(part)) return true;
  const int from = part.x - screen_.x, to = from + part.width;
  for (int row = part.y - screen_.y; row < part.y - screen_.y + part.height; ++row) {
    if (rows_[row].from > from || rows_[row].to < to) return false;
  }
  return true;
}

bool DrawItem::IsPlainCopy() const {
  const auto isUnit = [](float length) { return std::abs(length) == 1; };
  return isUnit(placement.x.x) && isUnit(placement.y.y) && placement.x.y == 0 &&
         placement.y.x == 0 && placement.origin == glm::floor(placement.origin);
}

bool DrawItem::Hides(const PixelRect& rect) const {
  return color >= kOpaque && area.empty() && Intersect(bounds, rect) == rect &&
         (!bitmap || (bitmap->isOpaque() && IsPlainCopy()));
}

bool DrawItem::MayCover() const {
  return color >= kOpaque && (!bitmap || (IsPlainCopy() && bitmap->hasRuns()));
}

bool DrawItem::Covers(const PixelRect& rect) const {
  if (!MayCover() || Intersect(bounds, rect) != rect) return false;
  if (!area.empty() && std::ranges::none_of(area, [&](const Polygon& piece) {
        return HoldsWhole(piece, ToRect(rect));
      })) {
    return false;
  }
  if (!bitmap) return true;
  // As a plain copy paints it: row and column of the bitmap for those of the viewport.
  const glm::ivec2 corner(placement.origin);
  const bool isMirrored = placement.x.x < 0;
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const int row = placement.y.y < 0 ? corner.y - 1 - y : y - corner.y;
    if (row < 0 || row >= bitmap->height()) return false;
    const Bitmap::Runs& runs = bitmap->runs(row);
    const int first = isMirrored ? corner.x - runs.opaqueEnd : corner.x + runs.opaqueFirst;
    const int end = isMirrored ? corner.x - runs.opaqueFirst : corner.x + runs.opaqueEnd;
    if (rect.x < first || rect.x + rect.width > end) return false;
  }
  return true;
}

std::vector<PixelRect> FindChanges(const DrawList& before, const DrawList& after,
                                   const PixelRect& screen) {
  if (before == after) return {};
  // Where something changed, and how deep in its list.
  struct Change {
    PixelRect rect;
    size_t depth;
    bool isBefore;
  };
  // Items that both lists hold alike, in the same order among themselves, and that may hide
  // what lies beneath them in either picture.
  struct Cover {
    const DrawItem* item;
    size_t before, after;
  };
  std::vector<Change> changes;
  std::vector<Cover> covers;
  std::unordered_map<const void*, size_t> places;
  // An item is unchanged only if it also keeps its order among the other unchanged ones.
  size_t next = 0;
  const auto find = [&](const DrawItem& item) {
    if (next < before.size() && before[next].source == item.source) return next;
    if (places.empty()) {
      for (size_t i = 0; i < before.size(); ++i) places[before[i].source] = i;
    }
    const auto place = places.find(item.source);
    return place == places.end() || place->second < next ? before.size() : place->second;
  };
  for (size_t depth = 0; depth < after.size(); ++depth) {
    const DrawItem& item = after[depth];
    const size_t place = find(item);
    const bool isKept = place < before.size() && before[place] == item;
    if (!isKept) changes.push_back({item.bounds, depth, false});
    if (isKept && item.MayCover()) covers.push_back({&item, place, depth});
    if (place == before.size()) continue;
    for (; next <= place; ++next) {
      if (next < place || !isKept) changes.push_back({before[next].bounds, next, true});
    }
  }
  for (; next < before.size(); ++next) changes.push_back({before[next].bounds, next, true});

  ChangeGrid grid(screen);
  std::vector<const DrawItem*> above;
  for (const Change& change : changes) {
    above.clear();
    for (const Cover& cover : covers) {
      if ((change.isBefore ? cover.before : cover.after) > change.depth &&
          !IsEmpty(Intersect(cover.item->bounds, change.rect))) {
        above.push_back(cover.item);
      }
    }
    grid.Mark(change.rect, [&](const PixelRect& part) {
      return std::ranges::none_of(above, [&](const DrawItem* item) { return item->Covers(part); });
    });
  }
  return grid.Take();
}

}  // namespace ww
