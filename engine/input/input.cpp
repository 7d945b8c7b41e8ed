/*
 * Keeps the record of the current frame that polling code reads. `BeginFrame` first ages what the
 * last frame left, then applies the new events in order, with `Track` handling touches. The
 * functions in `Input` only read that record or the device's motion.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace ww {

void InputState::BeginFrame(const std::vector<DeviceEvent>& events) {
  // Touches that ended were kept through the frame of their release, and go only now.
  std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
  for (Touch& touch : touches) {
    touch.movement = Vec2(0);
    touch.phase = Touch::Phase::Stationary;
  }
  keystrokes.clear();
  wasTouched = false;

  for (const DeviceEvent& event : events) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      Track(*touch);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
      keystrokes.emplace_back(*key);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
      keystrokes.emplace_back(*text);
    } else if (const auto* news = std::get_if<AppEvent>(&event)) {
      if (*news != AppEvent::FocusLost) continue;
      // They are marked rather than removed, so that readers still see them end in this frame.
      for (Touch& lifted : touches) lifted.phase = Touch::Phase::Ended;
    }
  }
}

void InputState::Track(const TouchEvent& event) {
  if (event.kind == TouchEvent::Kind::Down) {
    // A finger that lifts and lands again in one frame must not count as two.
    std::erase_if(touches, [&](const Touch& touch) { return touch.finger == event.finger; });
    touches.push_back({event.finger, event.position});
    wasTouched = true;
  }
  const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
  // Events of a finger that is unknown or has already ended are dropped, such as a lift that
  // arrives after the focus was lost.
  if (touch == touches.end() || touch->phase == Touch::Phase::Ended) return;
  // Steps add up: from 10 to 14 and back to 12 leaves a movement of 2.
  touch->movement += event.position - touch->position;
  pointerPosition = touch->position = event.position;
  if (event.kind == TouchEvent::Kind::Up) {
    touch->phase = Touch::Phase::Ended;
  } else if (touch->phase == Touch::Phase::Stationary && touch->movement != Vec2(0)) {
    // A touch that has just landed stays `Began` for its first frame, however far it moves.
    touch->phase = Touch::Phase::Moved;
  }
}

namespace Input {

Vec2 PointerPosition() { return Service<InputState>().pointerPosition; }

const std::vector<Touch>& Touches() { return Service<InputState>().touches; }

bool WasTouched() { return Service<InputState>().wasTouched; }

bool WasPressed(Key key) {
  return std::ranges::any_of(Keystrokes(), [key](const Keystroke& stroke) {
    const auto* pressed = std::get_if<KeyEvent>(&stroke);
    return pressed && pressed->key == key;
  });
}

const std::vector<Keystroke>& Keystrokes() { return Service<InputState>().keystrokes; }

Vec3 Acceleration() { return CurrentDevice().motion().gravity; }

Vec3 AccelerationWithShake() { return Acceleration() + CurrentDevice().motion().shake; }

Vec3 RotationRate() { return CurrentDevice().motion().rotationRate; }

float Yaw() { return CurrentDevice().motion().yaw; }

}  // namespace Input

}  // namespace ww
