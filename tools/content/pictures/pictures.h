// Pictures by the paths that templates use: SVG files, aliases, poses and props.
#pragma once

#include <string>

#include "engine/core/data.h"
#include "engine/core/math.h"
#include "tools/content/sources.h"

namespace ww {

inline constexpr std::string_view kAliasFile = "aliases.yaml";
inline constexpr std::string_view kPoseFile = "poses.yaml";

// These fail at `path` when there is no such picture.
std::string ReadPicture(const Data& path, Sources& sources);
Vec2 PictureSize(const Data& path, Sources& sources);

// Fails on an SVG without a size, or with something that the rasteriser would leave out.
void CheckSvg(const std::string& svg, const std::string& fileName);

}  // namespace ww
