// The cloud-shade poll: a stage's clouds, each with a ContactColiderChecker, asked at a fixed gap
// whether one of them covers what its checker watches (the race's turtle, the night's moon).
#pragma once

#include <functional>

#include "kit/wiring.h"

namespace ww {

// A cloud shades while it is on and its checker touches what it watches.
bool IsShading(const Object* cloud);
// An empty list never shades.
bool AnyShading(const Objects& clouds);

// For a Check: every entry is set and carries a ContactColiderChecker.
void CheckCloudList(std::string_view field, const Objects& clouds);

// Waits `gap`, then tells `poll` whether a cloud shades, every `gap` seconds for as long as it
// answers true. It does not look at the pause.
Routine PollCloudShade(Objects clouds, float gap, std::function<bool(bool isShaded)> poll);

}  // namespace ww
