/*
 * Lists the fields of the shared drawing components for loading by name, and puts the active roots
 * in their drawing order.
 */
#include "engine/ui/graphic.h"

#include <tuple>

#include "engine/engine.h"

namespace ww {

WW_COMPONENT(Canvas);
WW_COMPONENT(CanvasGroup);
WW_COMPONENT(Mask);

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("takesHits", &Graphic::takesHits);
}

void Canvas::Describe(Type<Canvas>& type) { type.Field("order", &Canvas::order); }

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("takesHits", &CanvasGroup::takesHits);
}

std::vector<Object*> RootsInDrawingOrder() {
  std::vector<Object*> roots;
  for (const auto& root : Service<World>().screen().children()) {
    if (root->IsActive()) roots.push_back(root.get());
  }
  // False sorts before true, so a canvas of order -1 still lies above a root without one. The sort
  // is stable, which leaves equal roots in the order of the tree.
  std::ranges::stable_sort(roots, {}, [](const Object* root) {
    const Canvas* canvas = root->First<Canvas>();
    return std::tuple(root->IsKept(), canvas != nullptr, canvas ? canvas->order : 0);
  });
  return roots;
}

}  // namespace ww
