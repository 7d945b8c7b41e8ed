// The props: pictures of the emoji set, of which the pack holds only those that are named.
#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "tools/content/sources.h"

namespace ww {

inline constexpr std::string_view kPropFolder = "Props/";
inline constexpr int kPropSize = 200;

// The SVG of "Props/fish". Fails at `path` on an unknown name, or one that would be drawn wrongly.
std::string CutProp(const Data& path, Sources& sources);

// The names of every prop that can be drawn, in order.
std::vector<std::string> PropNames();

// Each "Props/name" that a text anywhere in the data holds, with its line.
std::vector<Data> PropsNamedIn(const Data& data);

}  // namespace ww
