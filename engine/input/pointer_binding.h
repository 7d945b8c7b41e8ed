#pragma once

#include "engine/core/call.h"
#include "engine/input/handlers.h"

namespace ww {

// Makes calls on pointer events, offering the PointerEvent. It takes only the kinds of event that
// it has calls for; the others go on to the ancestors.
class PointerBinding final : public Component,
                             public PressHandler,
                             public ClickHandler,
                             public DragHandler {
 public:
  Event onPress, onRelease, onClick, onBeginDrag, onDrag, onEndDrag;

  static void Describe(Type<PointerBinding>& type);

  void OnPress(const PointerEvent& event) override { onPress.Raise(event); }
  void OnRelease(const PointerEvent& event) override { onRelease.Raise(event); }
  void OnClick(const PointerEvent& event) override { onClick.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }

  bool TakesPresses() const override { return !onPress.IsEmpty() || !onRelease.IsEmpty(); }
  bool TakesClicks() const override { return !onClick.IsEmpty(); }
  bool TakesDrags() const override {
    return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty();
  }
};

}  // namespace ww
