#pragma once

#include "platform/device.h"

namespace ww {

// Where the portrait picture and the device bar lie in a window of some size. Everything that the
// device draws itself is measured in points: the picture is 540 by 960, with the bar to its right.
class Layout {
 public:
  static constexpr Vec2 kPictureSize{540, 960};
  static constexpr float kBarWidth = 108;

  // Sizes are in pixels.
  Layout(int windowWidth, int windowHeight);
  // The largest window without margins that is at most this high.
  static PixelRect WindowOfHeight(int height);

  const PixelRect& window() const { return window_; }
  const PixelRect& picture() const { return picture_; }
  float pixelsPerPoint() const { return picture_.height / kPictureSize.y; }

  Vec2 PointOfPixel(Vec2 pixel) const;
  Vec2 PixelOfPoint(Vec2 point) const;

  static bool IsOnPicture(Vec2 point);
  // To the game's screen and back. A point outside the picture lands on its edge.
  static Vec2 ScreenOfPoint(Vec2 point);
  static Vec2 PointOfScreen(Vec2 position);

 private:
  PixelRect window_, picture_;
};

}  // namespace ww
