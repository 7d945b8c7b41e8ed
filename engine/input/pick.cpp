#include "engine/input/pick.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"

namespace ww {
namespace {

bool Covers(const Transform::Frame& frame, Vec2 point) {
  const Vec2 size = frame.rect.size();
  if (size.x <= 0 || size.y <= 0 || frame.toWorld.determinant() == 0) return false;
  return frame.rect.Contains(frame.toWorld.Inverse() * point);
}

void Collect(Object& object, const Transform::Frame& parent, Vec2 point,
             std::vector<Ref<Object>>& hits) {
  const Graphic* target = nullptr;
  bool isMask = false;
  for (const auto& component : object.components()) {
    if (!component->IsLive()) continue;
    if (const auto* graphic = component->As<Graphic>()) {
      if (graphic->takesHits) target = graphic;
    } else if (const auto* group = component->As<CanvasGroup>()) {
      if (!group->takesHits) return;
    } else if (component->As<Mask>()) {
      isMask = true;
    }
  }

  const Transform::Frame frame = object.transform().FrameIn(parent);
  if (isMask && !Covers(frame, point)) return;
  const auto& children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if ((*child)->IsActive()) Collect(**child, frame, point, hits);
  }
  if (!target || !Covers(frame, point)) return;
  const Vec2 share = (frame.toWorld.Inverse() * point - frame.rect.min) / frame.rect.size();
  if (target->IsSolidAt(share)) hits.push_back(&object);
}

}  // namespace

std::vector<Ref<Object>> Pick(Vec2 point, const Object* within) {
  const Transform::Frame screen = Service<World>().screen().transform().frame();
  const std::vector<Object*> roots = RootsInDrawingOrder();
  std::vector<Ref<Object>> hits;
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (!within || within->IsWithin(**root)) Collect(**root, screen, point, hits);
  }
  if (within) std::erase_if(hits, [&](const Object* hit) { return !hit->IsWithin(*within); });
  return hits;
}

Ref<Object> PickFront(Vec2 point) {
  const std::vector<Ref<Object>> hits = Pick(point);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace ww
