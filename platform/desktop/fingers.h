#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/device.h"

namespace ww {

// The mouse, or one contact on a touch screen.
using PointerId = std::int64_t;
inline constexpr PointerId kMouse = -1;

// Turns pointers into the game's touches. One finger can be pinned, which leaves it on the screen
// and frees the mouse to be a second.
class Fingers {
 public:
  // Touches are added to `events`.
  explicit Fingers(std::vector<DeviceEvent>& events) : events_(events) {}

  void Press(PointerId pointer, Vec2 position);
  void Move(PointerId pointer, Vec2 position);
  void Release(PointerId pointer);
  void ReleaseAll();

  // Pins the finger that is down or, with none, the next one where it is let go. Again lifts it.
  void TogglePin();
  void Unpin();
  bool IsPinOn() const { return isPinWaiting_ || pinned_; }
  std::optional<Vec2> PinnedPosition() const;

 private:
  struct Finger {
    PointerId pointer;
    int number;
    Vec2 position;
  };

  int FreeNumber() const;
  void Report(TouchEvent::Kind kind, const Finger& finger);

  std::vector<DeviceEvent>& events_;
  std::vector<Finger> held_;
  std::optional<Finger> pinned_;
  bool isPinWaiting_ = false;
};

}  // namespace ww
