#pragma once

#include <array>

namespace ww {

// The axis or the way of a drag or a swipe. `Dig...` are the diagonals.
enum class Direction {
  None,
  Horizontal,
  Vertical,
  Left,
  Right,
  Up,
  Down,
  DigLeftUp,
  DigLeftDown,
  DigRightUp,
  DigRightDown,
};
constexpr auto EnumNames(Direction) {
  return std::array{"None", "Horizontal", "Vertical",    "Left",       "Right",       "Up",
                    "Down", "DigLeftUp",  "DigLeftDown", "DigRightUp", "DigRightDown"};
}

}  // namespace ww
