#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/polygon.h"

namespace ww {

// Finds how much of each pixel polygons cover. Its cost follows their outline, not their area.
class Scanner {
 public:
  // Takes a run of pixels in one row that are all covered by `coverage` 255ths.
  using SpanSink = std::function<void(int x, int y, int length, unsigned coverage)>;

  // Polygons that overlap must wind the same way.
  void Scan(const std::vector<Polygon>& polygons, const PixelRect& clip, const SpanSink& sink);

 private:
  struct Edge {
    Vec2 top, bottom;
    float sign;
  };

  void AddCrossing(float left, float right, float height, int width);
  void FinishRow(int left, int y, int width, const SpanSink& sink);

  std::vector<Edge> edges_, active_;
  std::vector<float> steps_;  // By how much the coverage rises at each pixel of the row.
  std::vector<std::pair<int, int>> touched_;  // The ranges in which it does.
};

}  // namespace ww
