#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/draw/bitmap.h"
#include "engine/draw/polygon.h"

namespace ww {

// What shows where nothing is drawn.
inline constexpr Pixel kBackground = 0xFFFFF0DE;

// One graphic, in the viewport's pixels. Equal items give equal pixels.
struct DrawItem {
  const void* source = nullptr;  // Finds it again in the next list. Never followed.
  PixelRect bounds;              // Nothing is drawn outside.
  Pixel color = kWhite;          // It tints the bitmap, if there is one.
  std::shared_ptr<const Bitmap> bitmap;
  Affine placement;           // From the bitmap's pixels.
  std::vector<Polygon> area;  // Unless it is empty, only its union is drawn.

  // The bitmap's pixels fall exactly on the viewport's, perhaps mirrored.
  bool IsPlainCopy() const;
  bool Hides(const PixelRect& rect) const;
  // Nothing beneath shows anywhere in `rect`: it lies within the opaque part. Wider than Hides,
  // which also asks that the item be painted as one plain block.
  bool Covers(const PixelRect& rect) const;
  // Is such that Covers can hold for some rectangle.
  bool MayCover() const;
  bool operator==(const DrawItem&) const = default;
};

// Back to front.
using DrawList = std::vector<DrawItem>;

// The lowest item that can show in `rect`: the topmost that hides it, else the first.
DrawList::const_iterator LowestShown(const DrawList& list, const PixelRect& rect);

// The columns [from, to) of a row that what lies above covers.
struct Stretch {
  int from = 0, to = 0;

  // Takes in [from, to) too: joined where the two meet, else the wider of the two is kept.
  void Join(int from, int to);
};

// Pixels of a screen where what is drawn above hides all that lies beneath: filled as the items are
// gathered front to back, so that what they hide need not be gathered at all. Each row keeps one
// stretch, the longest that it can join.
class CoverGrid {
 public:
  // Empties it for a new frame on that screen. What an item covers is remembered from the frame
  // before for as long as the item stays the same.
  void Begin(const PixelRect& screen);
  // Adds the pixels that the item covers in whole.
  void Add(const DrawItem& item);
  // Nothing of `rect` can show.
  bool Hides(const PixelRect& rect) const;

 private:
  // A stretch of one row, in the screen's own rows and columns.
  struct Mark {
    int row;
    Stretch stretch;
  };
  struct Known {
    DrawItem item;
    std::vector<Mark> marks;
    long long frame = 0;  // When it was last added.
  };

  std::vector<Mark> Find(const DrawItem& item) const;

  PixelRect screen_;
  std::vector<Stretch> rows_;
  std::unordered_map<const void*, Known> known_;
  long long frame_ = 0;
};

// Rectangles that do not overlap, outside which the two lists give the same picture. What changes
// beneath an item that both lists hold alike, and that covers it, is left out.
std::vector<PixelRect> FindChanges(const DrawList& before, const DrawList& after,
                                   const PixelRect& screen);

}  // namespace ww
