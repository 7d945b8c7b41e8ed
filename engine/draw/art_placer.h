#pragma once

#include <optional>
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
  // `objectDensity` is the pixels to a unit of the graphic's object, from which its magnification
  // is known: of a magnified picture only the part that shows is made, and kept no longer.
  bool Place(const Graphic& graphic, Art art, const Affine& toPixels, DrawItem& item,
             const CoverGrid& covered, float objectDensity = 0);
  // For a picture that is hidden. If it is large, the bitmap that it would have if it were shown
  // at rest where it is begins to be made on another thread, when a window draws: it is then
  // ready when it shows. A magnified one is not, since which part of it will show is not known.
  void Foresee(Art art, const Affine& toPixels, float objectDensity = 0);
  void End();
  // Whether a picture that is made anew while it is shown is made on another thread, its last
  // bitmap standing in meanwhile. Pictures then depend on timing, so it is only for a window.
  void SetMakingAside(bool isMakingAside) { isMakingAside_ = isMakingAside; }
  bool isMakingAside() const { return isMakingAside_; }

  const ArtCache& cache() const { return cache_; }

 private:
  enum class Motion { Resting, Dashing, Gliding, Warping };

  struct Track {
    Ref<const Graphic> graphic;
    Affine pose;
    long long seen = 0, moved = 0;
    Motion motion = Motion::Resting;
    Vec2 density{0};  // Of its last bitmap, in pixels per unit.
    // What was shown last, and with it, also after it went out of sight for a while. The cache
    // may drop it meanwhile.
    Art shownArt;
    std::weak_ptr<const Bitmap> shown;
    std::optional<Art> makingAside;  // What was last ordered aside for it, while it stands in.
  };

  Track& Follow(const Graphic& graphic, const Affine& pose);
  struct Sizing {
    bool isSmall, isTrueSize;
  };
  // Gives the track its density for the art, and the art its pixels. None if nothing would show.
  static std::optional<Sizing> Size(Track& track, Art& art, const Affine& toPixels);
  bool IsWhole(glm::ivec2 pixels) const;
  bool PlaceStandIn(const Track& track, const Affine& toPixels, DrawItem& item) const;
  // Of a graphic not seen in the last picture, only what it showed is kept.
  static void Forget(Track& track, const Affine& pose);
  PixelRect ChooseWindow(glm::ivec2 pixels, const Affine& placement, const PixelRect& shown) const;
  bool IsMagnified(float objectDensity) const;
  // The part of a magnified picture that shows, with a margin for small moves; the last part made
  // while it still covers that.
  static PixelRect ChooseShownWindow(const Track& track, const Art& art, const Affine& placement,
                                     const PixelRect& shown);

  ArtCache cache_;
  std::unordered_map<const Graphic*, Track> tracks_;
  PixelRect screen_;
  long long frame_ = 0, lastFrame_ = 0;
  bool isMakingAside_ = false;
  std::vector<Art> magnifiedAside_;  // Parts of magnified pictures ordered aside, maybe done.
};

// Whether the map keeps rows level and columns plumb. It may mirror.
bool IsUpright(const Affine& map);

}  // namespace ww
