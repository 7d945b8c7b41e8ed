// Pictures in and out. All of these throw an Error when they fail.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace ww {

// At the size that the document states.
Bitmap RasteriseSvg(std::string_view document);

Bitmap LoadPng(const std::filesystem::path& file);
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

// What was last drawn there.
Bitmap Capture(const Viewport& viewport);
inline void SavePng(const Viewport& viewport, const std::filesystem::path& file) {
  SavePng(Capture(viewport), file);
}

}  // namespace ww
