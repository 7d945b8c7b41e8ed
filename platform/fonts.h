#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace ww {

// NanumSquareRound Bold, which covers Latin and Hangul, and two faces of Noto Sans CJK Bold. What
// they all lack comes from DejaVu Sans Bold (Hebrew, Arabic, Greek, Cyrillic and many symbols) or
// Symbola (emoji, drawn in one colour), such as a folder's name in a message.
enum class FontFace { Rounded, Japanese, TraditionalChinese, Fallback, Symbols };

struct FontFile {
  std::filesystem::path path;
  int index = 0;  // Of the face within a collection.
};

// Where the desktop keeps fonts: the player's own, then the system's, as the XDG data folders say.
std::vector<std::filesystem::path> FontFolders();

// Looks among the machine's fonts, and gives none if the face is not installed.
std::optional<FontFile> FindFont(FontFace face);

// The Debian package that holds the face.
const char* FontPackage(FontFace face);

}  // namespace ww
