// How the device bar looks, and where its controls lie.
#pragma once

#include <optional>
#include <vector>

#include "platform/desktop/bar/device_bar.h"
#include "platform/desktop/painter.h"
#include "platform/services/calendar.h"

namespace ww {

Vec2 CentreOf(Control control);
std::optional<Control> ControlAt(Vec2 point);

// `hovered` gets its tooltip. `shown` is the time on the handset's clock, as stages see it.
void PaintBar(Painter& painter, const DeviceBar& bar, std::optional<Control> hovered,
              LocalTime shown);

// All that PaintBar shows, so that a bar that looks the same need not be painted again.
struct BarLook {
  std::vector<Control> lit, held;
  Attitude attitude;
  bool isTorchOn = false;
  float rattle = 0;
  long hours = 0;
  long long minute = 0;  // Of the handset's clock.
  std::optional<Vec2> pinned;
  std::optional<Control> hovered;
  bool operator==(const BarLook&) const = default;
};
BarLook LookOf(const DeviceBar& bar, std::optional<Control> hovered, LocalTime shown);

}  // namespace ww
