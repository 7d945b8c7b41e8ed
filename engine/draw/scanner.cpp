/*
 * Turns outlines into runs of equal coverage, row by row. Scan takes the edges from the top down,
 * AddCrossing notes in steps_ how each changes the coverage from pixel to pixel, and FinishRow
 * sums that from left to right into runs for the sink. FinishRow also clears steps_ and touched_,
 * so it must end each row before the next begins.
 */
#include "engine/draw/scanner.h"

#include <cmath>

namespace ww {

void Scanner::Scan(const std::vector<Polygon>& polygons, const PixelRect& clip,
                   const SpanSink& sink) {
  const Rect box = ToRect(clip);
  edges_.clear();
  active_.clear();
  for (const Polygon& polygon : polygons) {
    if (!BoundsOf(polygon).Overlaps(box)) continue;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
      const Edge edge = from.y < to.y ? Edge{from, to, 1} : Edge{to, from, -1};
      // Level edges change no coverage and would make the slope divide by zero. Edges left of the
      // clip stay, since they cover what is to their right.
      if (edge.top.y < edge.bottom.y && edge.bottom.y > box.min.y && edge.top.y < box.max.y) {
        edges_.push_back(edge);
      }
      from = to;
    }
  }
  std::ranges::sort(edges_, {}, [](const Edge& edge) { return edge.top.y; });
  steps_.assign(clip.width + 2, 0);

  auto next = edges_.begin();
  for (int y = clip.y; y < clip.y + clip.height; ++y) {
    std::erase_if(active_, [y](const Edge& edge) { return edge.bottom.y <= y; });
    while (next != edges_.end() && next->top.y < y + 1) active_.push_back(*next++);
    for (const Edge& edge : active_) {
      const float top = std::max<float>(edge.top.y, y);
      const float bottom = std::min<float>(edge.bottom.y, y + 1);
      const float slope = (edge.bottom.x - edge.top.x) / (edge.bottom.y - edge.top.y);
      const float a = edge.top.x + (top - edge.top.y) * slope - clip.x;
      const float b = edge.top.x + (bottom - edge.top.y) * slope - clip.x;
      AddCrossing(std::min(a, b), std::max(a, b), (bottom - top) * edge.sign, clip.width);
    }
    FinishRow(clip.x, y, clip.width, sink);
  }
}

// The part of an edge within one row covers everything to its right by its height.
void Scanner::AddCrossing(float left, float right, float height, int width) {
  constexpr float kThinnest = 1.0f / 256;
  if (!(left < width)) return;
  // An upright edge has no width of its own, and the rise divides by it.
  right = std::max(right, left + kThinnest);
  if (right <= 0) {
    steps_[0] += height;
    touched_.emplace_back(0, 1);
    return;
  }
  const float rise = height / (right - left);
  if (left < 0) steps_[0] -= left * rise;
  const int first = static_cast<int>(std::max(left, 0.0f));
  const int end = static_cast<int>(std::min<float>(std::ceil(right), width));
  for (int x = first; x < end; ++x) {
    const float from = std::max<float>(left, x), to = std::min<float>(right, x + 1);
    const float part = (to - from) * rise, middle = (from + to) / 2 - x;
    // An edge from 2 to 4 of height 1 adds 0.25, 0.5 and 0.25 to steps 2 to 4, so the coverage
    // runs 0.25, 0.75, 1.
    steps_[x] += part * (1 - middle);
    steps_[x + 1] += part * middle;
  }
  touched_.emplace_back(first, end + 1);
}

void Scanner::FinishRow(int left, int y, int width, const SpanSink& sink) {
  std::ranges::sort(touched_);
  float sum = 0;
  int start = 0, x = 0;
  unsigned coverage = 0;
  for (const auto& [first, end] : touched_) {
    for (x = std::max(x, first); x < end; ++x) {
      sum += std::exchange(steps_[x], 0);
      const auto here = static_cast<unsigned>(std::min(1.0f, std::abs(sum)) * 255 + 0.5f);
      // The step at `width` is spill from the last pixel: cleared above, but not painted.
      if (here == coverage || x >= width) continue;
      if (coverage > 0) sink(left + start, y, x - start, coverage);
      start = x;
      coverage = here;
    }
  }
  // A shape that reaches past the clip has its closing edge dropped, so its run lasts to the row's
  // end.
  if (coverage > 0) sink(left + start, y, width - start, coverage);
  touched_.clear();
}

}  // namespace ww
