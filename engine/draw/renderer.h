#pragma once

#include <optional>

#include "engine/draw/art_placer.h"
#include "engine/draw/gpu_painter.h"
#include "engine/draw/software_painter.h"

namespace ww {

// Turns the tree into the device's picture, repainting only what differs from the last one.
class Renderer {
 public:
  // What the last Draw did.
  struct Stats {
    int items = 0;       // On the screen.
    int drawn = 0;       // Painted, once for each changed rectangle that they touch.
    int pixels = 0;      // In those rectangles.
    int rasterised = 0;  // Pictures and texts that had to be made.
    size_t cacheBytes = 0;
  };

  // A picture that rests is looked over at frames that are a multiple of this.
  static constexpr int kLookEvery = 8;

  // Draws and presents the picture. With `mayRest`, a picture that has not changed for a while is
  // looked over only now and then, and presented as it was in between.
  void Draw(bool mayRest = false);
  // While the picture rests, the steps from this frame to the next look; else 1. Frames up to
  // that one may be left undrawn without ending the rest.
  int StepsUntilLook();
  // Draws there without presenting, and gives what changed.
  std::vector<PixelRect> DrawInto(const Viewport& viewport);

  const Stats& stats() const { return stats_; }
  // See ArtPlacer.
  void SetMakingAside(bool isMakingAside) { placer_.SetMakingAside(isMakingAside); }

 private:
  int PaintSoftware(const Viewport& viewport, const PixelRect& rect);

  ArtPlacer placer_;
  CoverGrid covered_;
  SoftwarePainter software_;
  std::vector<SoftwarePainter> helpers_;  // For large rectangles, beside it.
  std::optional<GpuPainter> gpu_;
  Viewport viewport_;
  DrawList shown_;
  // Empty, but keeps the storage of the list before.
  DrawList spare_;
  Stats stats_;
  // Pictures in a row, one a frame, that showed no change; and the frame of the last.
  int stillFrames_ = 0;
  long long drawnFrame_ = -1;
  long long nextLook_ = -1;  // As given by StepsUntilLook.
  // The world's count of objects made, at the last picture and when hidden ones were foreseen.
  long long madeBefore_ = -1, foreseenAt_ = -1;
};

}  // namespace ww
