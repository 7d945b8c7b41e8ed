#pragma once

#include <span>

#include "platform/desktop/painter.h"

namespace ww {

enum class Control {
  RollLeft,
  RollRight,
  PitchBack,
  PitchForward,
  YawLeft,
  YawRight,
  Upright,
  Shake,
  Pin,
  Pinch,
  Blow,
  Microphone,
  VolumeDown,
  VolumeUp,
  Screenshot,
  Torch,
  ClockBack,
  ClockForward,
};

struct ControlInfo {
  Control control;
  int key;  // An SDL key code, or 0 for none.
  Phrase keyName;
  Phrase name;
  const char* icon;  // SVG shapes in a square of 24.
};

// In the order of the enumeration, which is also the bar's: two to a row.
std::span<const ControlInfo> AllControls();

}  // namespace ww
