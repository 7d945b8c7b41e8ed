/*
 * Finds which objects lie under points of the screen by walking the object trees from front to
 * back. `PickEach` does the work for all points in one pass, and `Pick` and `PickFront` narrow it
 * down. `Picker` passes on the indices of the points still in play, so the hits stay matched to
 * the points given.
 */
#include "engine/input/pick.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace ww {
namespace {

// A frame's way back from the screen, if it has an area there.
std::optional<Affine> ToLocal(const Transform::Frame& frame) {
  const Vec2 size = frame.rect.size();
  // A flat frame has no inverse, and `Collect` divides by the size.
  if (size.x <= 0 || size.y <= 0 || frame.toWorld.determinant() == 0) return std::nullopt;
  return frame.toWorld.Inverse();
}

class Picker {
 public:
  explicit Picker(std::span<const Vec2> points) : points_(points), hits_(points.size()) {}

  void Collect(Object& object, const Transform::Frame& parent, const std::vector<size_t>& live) {
    const Graphic* target = nullptr;
    bool isMask = false;
    for (const auto& component : object.components()) {
      if (!component->IsLive()) continue;
      if (const auto* graphic = component->As<Graphic>()) {
        if (graphic->takesHits) target = graphic;
      } else if (const auto* group = component->As<CanvasGroup>()) {
        // A group that refuses hits shuts out its object and everything below it.
        if (!group->takesHits) return;
      } else if (component->As<Mask>()) {
        isMask = true;
      }
    }

    const Transform::Frame frame = object.transform().FrameIn(parent);
    const std::optional<Affine> toLocal = isMask || target ? ToLocal(frame) : std::nullopt;
    const auto covers = [&](size_t point) {
      return toLocal && frame.rect.Contains(*toLocal * points_[point]);
    };
    std::vector<size_t> masked;
    if (isMask) {
      std::ranges::copy_if(live, std::back_inserter(masked), covers);
      // A mask with no area covers no point, so its whole subtree is skipped as well.
      if (masked.empty()) return;
    }
    const std::vector<size_t>& reach = isMask ? masked : live;
    const auto& children = object.children();
    // Later children are drawn over earlier ones and children over their parent, so this order,
    // with the object itself last, puts the front hit first.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      if ((*child)->IsActive()) Collect(**child, frame, reach);
    }
    if (!target || !toLocal) return;
    for (const size_t point : reach) {
      // In a rectangle from (-50, -20) of size (100, 40), the local point (0, 10) is asked about
      // as (0.5, 0.75).
      const Vec2 local = *toLocal * points_[point];
      if (frame.rect.Contains(local) &&
          target->IsSolidAt((local - frame.rect.min) / frame.rect.size())) {
        hits_[point].push_back(&object);
      }
    }
  }

  std::vector<std::vector<Ref<Object>>>& hits() { return hits_; }

 private:
  std::span<const Vec2> points_;
  std::vector<std::vector<Ref<Object>>> hits_;
};

}  // namespace

std::vector<std::vector<Ref<Object>>> PickEach(std::span<const Vec2> points, const Object* within) {
  const Transform::Frame screen = Service<World>().screen().transform().frame();
  const std::vector<Object*> roots = RootsInDrawingOrder();
  Picker picker(points);
  std::vector<size_t> all(points.size());
  std::iota(all.begin(), all.end(), 0);
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    // The walk starts at the root rather than at `within`, so masks and groups above it still
    // count; hits outside it are removed afterwards.
    if (!within || within->IsWithin(**root)) picker.Collect(**root, screen, all);
  }
  if (within) {
    for (std::vector<Ref<Object>>& hits : picker.hits()) {
      std::erase_if(hits, [&](const Object* hit) { return !hit->IsWithin(*within); });
    }
  }
  return std::move(picker.hits());
}

std::vector<Ref<Object>> Pick(Vec2 point, const Object* within) {
  return std::move(PickEach({&point, 1}, within).front());
}

Ref<Object> PickFront(Vec2 point) {
  const std::vector<Ref<Object>> hits = Pick(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace ww
