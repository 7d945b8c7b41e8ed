// How the device bar looks, and where its controls lie.
#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/bar/device_bar.h"
#include "platform/desktop/painter.h"

namespace ww {

Vec2 CentreOf(Control control);
std::optional<Control> ControlAt(Vec2 point);

// `hovered` gets its tooltip.
void PaintBar(Painter& painter, const DeviceBar& bar, std::optional<Control> hovered);

// All that PaintBar shows, so that a bar that looks the same need not be painted again.
struct BarLook {
  std::vector<Control> lit, held;
  Attitude attitude;
  bool isTorchOn = false;
  float rattle = 0;
  long hours = 0;
  std::optional<Vec2> pinned;
  std::optional<Control> hovered;
  bool operator==(const BarLook&) const = default;
};
BarLook LookOf(const DeviceBar& bar, std::optional<Control> hovered);

}  // namespace ww
