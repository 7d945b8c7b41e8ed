// How the device bar looks, and where its controls lie.
#pragma once

#include <optional>

#include "platform/desktop/bar/device_bar.h"
#include "platform/desktop/painter.h"

namespace ww {

Vec2 CentreOf(Control control);
std::optional<Control> ControlAt(Vec2 point);

// `hovered` gets its tooltip.
void PaintBar(Painter& painter, const DeviceBar& bar, std::optional<Control> hovered);

}  // namespace ww
