/*
 * Decides whether a control answers input, from its own flag and the canvas groups over it, and
 * how strongly it is drawn.
 */
#include "engine/ui/widget.h"

#include "engine/core/type.h"

namespace ww {
namespace {

constexpr float kDimmedAlpha = 0.5f;

}  // namespace

void Widget::Describe(Type<Widget>& type) {
  type.TakesHits();
  type.Field("interactable", &Widget::interactable);
  type.Field("dims", &Widget::dims);
}

bool Widget::IsInteractable() const {
  for (const Object* above = &object(); above; above = above->parent()) {
    const CanvasGroup* group = above->First<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

// Reads the widget's own flags alone, so a group that blocks the control does not fade it here.
float Widget::DrawnAlpha() const { return dims && !interactable ? kDimmedAlpha : 1; }

}  // namespace ww
