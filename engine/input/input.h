// What the player is doing in this frame, for components that ask rather than wait to be told.
#pragma once

#include <variant>
#include <vector>

#include "platform/device.h"

namespace ww {

struct Touch {
  // A touch that lands and lifts within one frame is listed as ended.
  enum class Phase { Began, Moved, Stationary, Ended };

  int finger = 0;
  Vec2 position{0};
  Vec2 movement{0};  // In this frame.
  Phase phase = Phase::Began;
};

using Keystroke = std::variant<KeyEvent, TextEvent>;

// The engine's record of a frame's events, which `Input` reads.
struct InputState {
  Vec2 pointerPosition{0};
  std::vector<Touch> touches;
  std::vector<Keystroke> keystrokes;
  bool wasTouched = false;

  void BeginFrame(const std::vector<DeviceEvent>& events);

 private:
  void Track(const TouchEvent& event);
};

namespace Input {

// In a pointer handler, where its finger is; elsewhere, where the last finger was seen.
Vec2 PointerPosition();
// Oldest first. The mouse is a touch, and a touch is still listed in the frame of its release.
const std::vector<Touch>& Touches();
// Whether a finger landed in this frame, even if it lifted again.
bool WasTouched();

bool WasPressed(Key key);
// This frame's keys and texts, in order.
const std::vector<Keystroke>& Keystrokes();

// Gravity alone, in g on screen axes: upright is (0, -1, 0).
Vec3 Acceleration();
// With the pulse of a shake, which only a shake detector should see.
Vec3 AccelerationWithShake();
// Radians a second.
Vec3 RotationRate();
// Degrees.
float Yaw();

}  // namespace Input

}  // namespace ww
