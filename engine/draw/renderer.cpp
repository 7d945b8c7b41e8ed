#include "engine/draw/renderer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/draw/list_builder.h"

namespace ww {
namespace {

bool HoldsSamePicture(const Viewport& a, const Viewport& b) {
  return a.generation == b.generation && a.width == b.width && a.height == b.height &&
         a.pixels == b.pixels && a.gpu == b.gpu;
}

// What SoftwarePainter::Paint counts: from the topmost item that hides the rectangle up.
int CountDrawn(const DrawList& list, const PixelRect& rect) {
  return static_cast<int>(
      std::count_if(LowestShown(list, rect), list.end(),
                    [&](const DrawItem& each) { return !IsEmpty(Intersect(each.bounds, rect)); }));
}

}  // namespace

// A rectangle of half the picture or more, as a new scene's first picture or the map's scroll, is
// painted in bands of rows side by side, each by a painter of its own: no pixel depends on the
// others. Smaller ones, as in the frames of an idle animation, are not worth the threads.
int Renderer::PaintSoftware(const Viewport& viewport, const PixelRect& rect) {
  constexpr int kBandPixels = 64 * 1024, kMostBands = 4;
  if (2 * rect.width * rect.height < viewport.width * viewport.height) {
    return software_.Paint(shown_, viewport, rect);
  }
  const int bands = std::clamp(rect.width * rect.height / kBandPixels, 1,
                               std::min<int>(kMostBands, std::thread::hardware_concurrency()));
  if (bands == 1 || rect.height < bands) return software_.Paint(shown_, viewport, rect);
  if (helpers_.size() < static_cast<size_t>(bands - 1)) helpers_.resize(bands - 1);
  const auto band = [&](int index) {
    const int top = rect.y + rect.height * index / bands;
    return PixelRect{rect.x, top, rect.width, rect.y + rect.height * (index + 1) / bands - top};
  };
  {
    std::vector<std::jthread> threads;
    for (int i = 1; i < bands; ++i) {
      threads.emplace_back([&, i] { helpers_[i - 1].Paint(shown_, viewport, band(i)); });
    }
    software_.Paint(shown_, viewport, band(0));
  }
  return CountDrawn(shown_, rect);
}

namespace {

constexpr int kStillFramesBeforeRest = kStepsPerSecond / 2;

}  // namespace

// Half a second without a change lets the picture rest: it is then looked over at every eighth
// frame, so a still screen costs little, and whatever starts to move by itself shows at most seven
// frames (0.12 s) late. Input, a new viewport or a frame left undrawn ends the rest at once, unless
// it was left so by the loop, which was told the steps until the next look.
void Renderer::Draw(bool mayRest) {
  Device& device = CurrentDevice();
  const Viewport& viewport = device.viewport();
  const long long frame = Time::Frame();
  const bool isInTurn = frame == drawnFrame_ + 1 || (frame > drawnFrame_ && frame <= nextLook_);
  if (!mayRest || !isInTurn || !HoldsSamePicture(viewport, viewport_)) stillFrames_ = 0;
  drawnFrame_ = frame;
  if (stillFrames_ >= kStillFramesBeforeRest && frame % kLookEvery != 0) {
    device.Present({});
    return;
  }
  std::vector<PixelRect> changed = DrawInto(viewport);
  stillFrames_ = changed.empty() ? stillFrames_ + 1 : 0;
  device.Present(changed);
}

int Renderer::StepsUntilLook() {
  if (stillFrames_ < kStillFramesBeforeRest) return 1;
  const long long frame = Time::Frame();
  nextLook_ = (frame / kLookEvery + 1) * kLookEvery;
  return static_cast<int>(nextLook_ - frame);
}

std::vector<PixelRect> Renderer::DrawInto(const Viewport& viewport) {
  const PixelRect screen{0, 0, viewport.width, viewport.height};
  if (IsEmpty(screen)) return {};
  const int rasterisedBefore = placer_.cache().rasterisedCount();
  DrawList list = std::exchange(spare_, {});
  placer_.Begin(screen, Time::Frame());
  // Newly made objects may hold hidden pictures that are worth making ahead: they are looked for
  // once no more have been made for a frame, so that a scene or a stage is not built any slower.
  const long long made = Service<World>().madeCount();
  const bool foresees = placer_.isMakingAside() && made == madeBefore_ && made != foreseenAt_;
  BuildDrawList(screen, placer_, covered_, list, foresees);
  madeBefore_ = made;
  if (foresees) foreseenAt_ = made;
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
    if (!gpu_) stats_.drawn += PaintSoftware(viewport, rect);
    stats_.pixels += rect.width * rect.height;
  }
  return changed;
}

}  // namespace ww
