#include "engine/draw/draw_list.h"

#include <cmath>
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

  void Mark(const PixelRect& rect) {
    const int first = rect.x / kCell, last = (rect.x + rect.width - 1) / kCell;
    for (int y = rect.y / kCell; y <= (rect.y + rect.height - 1) / kCell; ++y) {
      std::fill_n(At(first, y), last - first + 1, 1);
    }
  }

  std::vector<PixelRect> Take() {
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

}  // namespace

bool DrawItem::IsPlainCopy() const {
  const auto isUnit = [](float length) { return std::abs(length) == 1; };
  return isUnit(placement.x.x) && isUnit(placement.y.y) && placement.x.y == 0 &&
         placement.y.x == 0 && placement.origin == glm::floor(placement.origin);
}

bool DrawItem::Hides(const PixelRect& rect) const {
  return color >= kOpaque && area.empty() && Intersect(bounds, rect) == rect &&
         (!bitmap || (bitmap->isOpaque() && IsPlainCopy()));
}

std::vector<PixelRect> FindChanges(const DrawList& before, const DrawList& after,
                                   const PixelRect& screen) {
  if (before == after) return {};
  ChangeGrid grid(screen);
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
  for (const DrawItem& item : after) {
    const size_t place = find(item);
    const bool isKept = place < before.size() && before[place] == item;
    if (!isKept) grid.Mark(item.bounds);
    if (place == before.size()) continue;
    for (; next <= place; ++next) {
      if (next < place || !isKept) grid.Mark(before[next].bounds);
    }
  }
  for (; next < before.size(); ++next) grid.Mark(before[next].bounds);
  return grid.Take();
}

}  // namespace ww
