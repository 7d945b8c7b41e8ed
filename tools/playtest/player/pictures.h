#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/object.h"
#include "engine/draw/bitmap.h"

namespace ww::playtest {

// Puts a template alone on a cream screen, in the middle unless it says where it belongs.
// "Prefabs/" may be left out.
Ref<Object> Exhibit(std::string_view path);

// Draws the screen as it stands, without a step.
Bitmap Photograph();
// Makes missing folders too.
void SavePicture(const Bitmap& picture, const std::filesystem::path& file);

struct Captioned {
  Bitmap picture;
  std::string caption;
};

// Fits each picture into a cell of that size. No engine may be running.
Bitmap LayOutSheet(const std::vector<Captioned>& pictures, int columns, int cellWidth,
                   int cellHeight);

}  // namespace ww::playtest
