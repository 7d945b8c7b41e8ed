// A figure dragged up and down a picture with depth: it shrinks as it goes away from the viewer
// (up) and grows as it comes near (down), and its shadow on the ground follows it sideways. The
// shadow can be dragged by itself and dropped on a drop target, whose keyed actions decide what
// follows.
#pragma once

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

// A dragged object that keeps its press offset, and is dropped on the drop targets under the
// finger. The paper plane drags the same way.
struct OffsetDrag {
  Vec2 offset{0};  // The object's position less the pointer's, at the press.

  void Press(const Object& dragged, Vec2 pointer) {
    offset = dragged.transform().position() - pointer;
  }
  Vec2 At(Vec2 pointer) const { return pointer + offset; }
  // Serves the drop targets under the finger, front first; only an object with a MatchAction of
  // its own is dropped.
  static void Drop(Object& dragged, Vec2 pointer);
};

// Both twins, on a parent of the figure and of the shadow. They differ only in the scaling while
// the shadow is dragged.
class PerspectiveDrag : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> target, shadow;
  Ref<Object> topAnchor, bottomAnchor;  // The heights of the far and near limits.
  float changeScale = 0;                // Scale step at every drag event.
  float minScale = 0, maxScale = 0;
  float minShadowScale = 0, maxShadowScale = 0;

  // Run-time.
  Vec2 initShadowPos{0};  // Where the shadow rests; it follows the figure sideways.
  float topDist = 0, bottomDist = 0;
  bool isTarget = false, isShadow = false;

  static void Describe(Type<PerspectiveDrag>& type);

  // The drop test of the shadow.
  void CustomShadowMatchAction();

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 protected:
  // Whether the figure still scales, and takes its scale, while the shadow is dragged.
  virtual bool ScalesWithShadow() const = 0;

 private:
  void Check() const;
  // A second finger makes the gesture a pinch (the desktop's wheel is one): the drag is dropped,
  // the shadow goes home and nothing moves or scales until the first finger lifts.
  bool IsPinch(const PointerEvent& event);

  OffsetDrag drag_;
  Vec2 releasePos_{0};
  int finger_ = 0;        // The finger of the press that this drag follows.
  bool isPinch_ = false;  // Set for the rest of a gesture that a second finger joined.
};

// Dragging the shadow leaves the figure's scale alone.
class CustomShadowGame final : public PerspectiveDrag {
 public:
  static void Describe(Type<CustomShadowGame>& type);

 protected:
  bool ScalesWithShadow() const override { return false; }
};

// Dragging the shadow goes on scaling both by the figure's height.
class CustomPerspectiveTarget final : public PerspectiveDrag {
 public:
  static void Describe(Type<CustomPerspectiveTarget>& type);

 protected:
  bool ScalesWithShadow() const override { return true; }
};

// Keeps `flag` on while `watched` is drawn at `atScale` or larger, so that keyed actions can ask
// whether a figure has come near enough.
class ScaleFlag final : public Component {
 public:
  Ref<Object> watched, flag;
  float atScale = 1;

  static void Describe(Type<ScaleFlag>& type);

  void OnLateUpdate() override;
};

}  // namespace ww
