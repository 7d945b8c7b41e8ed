/*
 * Fits the largest picture of whole cells, with the bar beside it, into the window, and converts
 * between pixels, points and the game's screen positions. Points start at the picture's top left
 * corner and run down, while screen positions run up, so those conversions flip y.
 */
#include "platform/desktop/layout.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

// The picture grows by 9 x 16 pixels at a time, and so keeps its shape exactly.
constexpr int kCellWidth = 9, kCellHeight = 16;
constexpr double kWindowWidthPerCell =
    kCellWidth * (double{Layout::kPictureSize.x} + Layout::kBarWidth) / Layout::kPictureSize.x;

int WindowWidth(int cells) {
  // The small allowance keeps a rounding error from adding a pixel to a whole width. With its
  // counterpart in the constructor, a window of this width gives back the same number of cells.
  return static_cast<int>(std::ceil(cells * kWindowWidthPerCell - 1e-6));
}

}  // namespace

Layout::Layout(int windowWidth, int windowHeight) : window_{0, 0, windowWidth, windowHeight} {
  const int across = static_cast<int>(windowWidth / kWindowWidthPerCell + 1e-6);
  // A height of 1000 allows 62 cells, a picture of 558 x 992 with 4 pixels above it, if the width
  // has room. A tiny window still gets one cell.
  const int cells = std::max(std::min(across, windowHeight / kCellHeight), 1);
  picture_ = {(windowWidth - WindowWidth(cells)) / 2, (windowHeight - cells * kCellHeight) / 2,
              cells * kCellWidth, cells * kCellHeight};
}

PixelRect Layout::WindowOfHeight(int height) {
  const int cells = height / kCellHeight;
  return {0, 0, WindowWidth(cells), cells * kCellHeight};
}

Vec2 Layout::PointOfPixel(Vec2 pixel) const {
  return (pixel - Vec2{picture_.x, picture_.y}) / pixelsPerPoint();
}

Vec2 Layout::PixelOfPoint(Vec2 point) const {
  return point * pixelsPerPoint() + Vec2{picture_.x, picture_.y};
}

bool Layout::IsOnPicture(Vec2 point) {
  return point.x >= 0 && point.y >= 0 && point.x < kPictureSize.x && point.y < kPictureSize.y;
}

Vec2 Layout::ScreenOfPoint(Vec2 point) {
  const Vec2 position = Vec2{point.x, kPictureSize.y - point.y} * kScreenSize / kPictureSize;
  return glm::clamp(position, Vec2{0}, kScreenSize);
}

Vec2 Layout::PointOfScreen(Vec2 position) {
  return Vec2{position.x, kScreenSize.y - position.y} * kPictureSize / kScreenSize;
}

}  // namespace ww
