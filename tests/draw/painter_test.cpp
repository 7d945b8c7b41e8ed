#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/draw/software_painter.h"

namespace ww {
namespace {

// What lies beneath a large opaque box or picture, copied or filtered, is not painted. Painted in
// pieces too small for that, every item is painted in full: the two must be the same picture.
class SoftwarePainterTest : public testing::Test {
 protected:
  static constexpr int kWidth = 320, kHeight = 400, kPiece = 50;

  int Draw(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

  // Opaque in its middle; about it clear and see-through pixels, premultiplied, as all are.
  std::shared_ptr<const Bitmap> MakeBitmap(int width, int height) {
    auto bitmap = std::make_shared<Bitmap>(width, height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool isEdge = x < width / 5 || x >= width - width / 6 || y < height / 7;
        const int alpha = !isEdge ? 255 : Draw(0, 2) == 0 ? 0 : Draw(1, 255);
        const auto channel = [&] { return static_cast<Pixel>(Draw(0, alpha)); };
        bitmap->row(y)[x] =
            static_cast<Pixel>(alpha) << 24 | channel() << 16 | channel() << 8 | channel();
      }
    }
    bitmap->FindRuns();
    return bitmap;
  }

  DrawItem RandomItem() {
    const Vec2 at(Draw(-60, kWidth - 60), Draw(-60, kHeight - 60));
    DrawItem item{.bounds = {0, 0, kWidth, kHeight}};
    switch (Draw(0, 5)) {
      case 0: {  // A box, opaque or not.
        item.color = Draw(0, 1) ? 0xFF336699u : 0x80402010u;
        item.bounds = {static_cast<int>(at.x), static_cast<int>(at.y), Draw(20, 250),
                       Draw(20, 250)};
        return item;
      }
      case 1:  // Copied, perhaps mirrored or upside down.
        item.bitmap = MakeBitmap(Draw(60, 250), Draw(60, 250));
        item.placement = {{Draw(0, 1) ? 1.0f : -1.0f, 0},
                          {0, Draw(0, 1) ? 1.0f : -1.0f},
                          glm::floor(at) + Vec2(150)};
        break;
      case 2: {  // Turned, which hides nothing.
        item.bitmap = MakeBitmap(Draw(60, 200), Draw(60, 200));
        const float turn = Draw(1, 359) * kRadiansPerDegree;
        item.placement = {{std::cos(turn), std::sin(turn)}, {-std::sin(turn), std::cos(turn)}, at};
        break;
      }
      default: {  // Filtered, level: grown, shrunk or near its size.
        item.bitmap = MakeBitmap(Draw(40, 200), Draw(40, 200));
        const float scale = std::vector{0.7f, 1.01f, 1.52f, 2.2f}[Draw(0, 3)];
        item.placement = {
            {scale, 0}, {0, scale * (Draw(0, 1) ? 1.0f : -1.0f)}, at + Vec2(0.37f, 0.61f)};
      }
    }
    // Opaque or faded, and sometimes tinted.
    item.color = std::vector{kWhite, kWhite, 0xFFC08040u, 0xC0C0C0C0u}[Draw(0, 3)];
    const Rect placed =
        item.placement.Bounds({Vec2(0), Vec2(item.bitmap->width(), item.bitmap->height())});
    item.bounds = Intersect(item.bounds, Enclose({placed.min - 1.0f, placed.max + 1.0f}));
    return item;
  }

  std::mt19937 random_{5};
};

TEST_F(SoftwarePainterTest, LeavingOutWhatIsHiddenGivesTheSamePicture) {
  for (int scene = 0; scene < 40; ++scene) {
    DrawList list;
    for (int i = 0; i < 8; ++i) list.push_back(RandomItem());
    std::vector<Pixel> whole(kWidth * kHeight), inPieces(kWidth * kHeight);
    const auto viewport = [](std::vector<Pixel>& pixels) {
      return Viewport{
          .width = kWidth, .height = kHeight, .pixels = pixels.data(), .stride = kWidth};
    };
    SoftwarePainter painter;
    painter.Paint(list, viewport(whole), {0, 0, kWidth, kHeight});
    for (int y = 0; y < kHeight; y += kPiece) {
      for (int x = 0; x < kWidth; x += kPiece) {
        painter.Paint(list, viewport(inPieces),
                      Intersect({x, y, kPiece, kPiece}, {0, 0, kWidth, kHeight}));
      }
    }
    for (size_t i = 0; i < whole.size(); ++i) {
      ASSERT_EQ(whole[i], inPieces[i])
          << "scene " << scene << ", pixel " << i % kWidth << ", " << i / kWidth;
    }
  }
}

}  // namespace
}  // namespace ww
