#pragma once

#include <filesystem>
#include <optional>

namespace ww {

// NanumSquareRound Bold, which covers Latin and Hangul, and two faces of Noto Sans CJK Bold.
enum class FontFace { Rounded, Japanese, TraditionalChinese };

struct FontFile {
  std::filesystem::path path;
  int index = 0;  // Of the face within a collection.
};

// Looks among the machine's fonts, and gives none if the face is not installed.
std::optional<FontFile> FindFont(FontFace face);

}  // namespace ww
