// A component hears the pointer by inheriting some of these. Each kind of event goes to the nearest
// object, from the hit upward, with an enabled handler of that kind, and there to every such
// handler. A gesture runs: press, drag begin, drags, release, click, drag end.
#pragma once

#include "platform/geometry.h"

namespace ww {

struct PointerEvent {
  Vec2 position{0};
  Vec2 movement{0};  // Since the last drag, so that the drags of a gesture add up to its whole way.
  Vec2 pressPosition{0};
  int finger = 0;
  float notches = 0;  // Of the wheel; positive away from the player.
  // The finger moved while another was down: a pinch or a turn, which is no tap.
  bool isPinching = false;
};

// The release goes to the object that took the press, wherever the pointer is by then.
class PressHandler {
 public:
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnRelease(const PointerEvent&) {}
  // False passes the gesture on to the ancestors.
  virtual bool TakesPresses() const { return true; }

 protected:
  ~PressHandler() = default;
};

// A click is a press and a release on the same object, with no drag of another object between.
class ClickHandler {
 public:
  virtual void OnClick(const PointerEvent&) = 0;
  // Another object, such as a list, took the drag.
  virtual void OnClickCancelled() {}
  virtual bool TakesClicks() const { return true; }

 protected:
  ~ClickHandler() = default;
};

// The object is chosen at the press, and keeps the drag to its end.
class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  // Once in each frame in which the finger moved, that of the begin included.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual bool TakesDrags() const { return true; }

 protected:
  ~DragHandler() = default;
};

// A turn of the wheel that nothing takes becomes a pinch.
class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;
  virtual bool TakesWheel() const { return true; }

 protected:
  ~WheelHandler() = default;
};

}  // namespace ww
