#pragma once

#include <unordered_map>

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"

namespace ww {

// Chooses the resolution and the exact place of each picture and text by how it has been moving.
// What is upright and at rest is made at its true size and falls on whole pixels; what turns or
// changes size is filtered from one of a few sizes, so that it is smooth and seldom made again.
class ArtPlacer {
 public:
  void Begin(const PixelRect& screen, long long frame);
  // Gives `item` its bitmap and placement, and narrows its bounds. `toPixels` starts from the units
  // of `art.rect`; the art's pixels and window are chosen here. False if none of it shows, also
  // where `covered` hides it: then no bitmap is sought, but its motion is still followed. A new
  // picture's pixels are made only by `End`, together with the others of the frame.
  bool Place(const Graphic& graphic, Art art, const Affine& toPixels, DrawItem& item,
             const CoverGrid& covered);
  void End();
  // Whether a large picture that is made anew while it is shown is made on another thread, its
  // last bitmap standing in meanwhile. Pictures then depend on timing, so it is only for a window.
  void SetMakingAside(bool isMakingAside) { isMakingAside_ = isMakingAside; }

  const ArtCache& cache() const { return cache_; }

 private:
  enum class Motion { Resting, Dashing, Gliding, Warping };

  struct Track {
    Ref<const Graphic> graphic;
    Affine pose;
    long long seen = 0, moved = 0;
    Motion motion = Motion::Resting;
    Vec2 density{0};  // Of its last bitmap, in pixels per unit.
    Art shownArt;     // What was shown last, and with it.
    std::shared_ptr<const Bitmap> shown;
  };

  Track& Follow(const Graphic& graphic, const Affine& pose);
  bool PlaceStandIn(const Track& track, const Affine& toPixels, DrawItem& item) const;
  PixelRect ChooseWindow(glm::ivec2 pixels, const Affine& placement, const PixelRect& shown) const;

  ArtCache cache_;
  std::unordered_map<const Graphic*, Track> tracks_;
  PixelRect screen_;
  long long frame_ = 0;
  bool isMakingAside_ = false;
};

// Whether the map keeps rows level and columns plumb. It may mirror.
bool IsUpright(const Affine& map);

}  // namespace ww
