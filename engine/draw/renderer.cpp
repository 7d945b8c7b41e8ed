#include "engine/draw/renderer.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/draw/list_builder.h"

namespace ww {
namespace {

bool HoldsSamePicture(const Viewport& a, const Viewport& b) {
  return a.generation == b.generation && a.width == b.width && a.height == b.height &&
         a.pixels == b.pixels && a.gpu == b.gpu;
}

}  // namespace

void Renderer::Draw() {
  Device& device = CurrentDevice();
  device.Present(DrawInto(device.viewport()));
}

std::vector<PixelRect> Renderer::DrawInto(const Viewport& viewport) {
  const PixelRect screen{0, 0, viewport.width, viewport.height};
  if (IsEmpty(screen)) return {};
  const int rasterisedBefore = placer_.cache().rasterisedCount();
  DrawList list = std::exchange(spare_, {});
  placer_.Begin(screen, Time::Frame());
  BuildDrawList(screen, placer_, covered_, list);
  placer_.End();
  stats_ = {.items = static_cast<int>(list.size()),
            .rasterised = placer_.cache().rasterisedCount() - rasterisedBefore,
            .cacheBytes = placer_.cache().bytes()};

  std::vector<PixelRect> changed{screen};
  if (HoldsSamePicture(viewport, viewport_)) {
    changed = FindChanges(shown_, list, screen);
  } else {
    gpu_.reset();
    if (viewport.gpu) gpu_.emplace(viewport.gpu);
  }
  viewport_ = viewport;
  spare_ = std::exchange(shown_, std::move(list));
  spare_.clear();

  if (gpu_ && !changed.empty()) {
    gpu_->Paint(shown_);
    stats_.drawn = stats_.items;
    changed = {screen};
  }
  for (const PixelRect& rect : changed) {
    if (!gpu_) stats_.drawn += software_.Paint(shown_, viewport, rect);
    stats_.pixels += rect.width * rect.height;
  }
  return changed;
}

}  // namespace ww
