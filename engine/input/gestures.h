#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/input/handlers.h"
#include "platform/device.h"

namespace ww {

// How far a finger must move from its press before a drag begins.
inline constexpr float kDragThreshold = 16;

// The objects that a finger landing at a point would reach. Any of them may be none.
struct PointerTargets {
  Ref<Object> hit, press, click, drag;

  static PointerTargets At(Vec2 point);
  // The one nearest to the hit that handles anything.
  Ref<Object> Nearest() const;
};

// Turns the device's touches into calls of the pointer handlers, finger by finger.
class Gestures {
 public:
  void Deliver(const std::vector<DeviceEvent>& events);

 private:
  struct Gesture {
    PointerEvent event;
    PointerTargets targets;
    Vec2 draggedTo{0};
    bool isDragging = false;
  };

  void Follow(const TouchEvent& touch, bool mayClick);
  void NotePinch(Gesture& gesture) const;
  static void Drag(Gesture& gesture);
  static void End(Gesture& gesture, bool mayClick);

  std::vector<Gesture> gestures_;
};

}  // namespace ww
