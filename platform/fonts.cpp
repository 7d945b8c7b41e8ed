/*
 * Finds the font file for a face by looking through the player's font folder and then the
 * system's. `FindFont` maps a face to its usual path and its index within the file, and `Find`
 * tries these in each of the `FontFolders`, which are worked out afresh from the environment at
 * every search.
 */
#include "platform/fonts.h"

#include <cstdlib>
#include <string_view>

namespace ww {
namespace {

namespace fs = std::filesystem;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as an empty one, which the callers treat alike.
  return value ? value : "";
}

std::optional<FontFile> Find(const fs::path& usualPlace, int index) {
  std::error_code error;
  // A match anywhere in an earlier folder wins over the usual place in a later one.
  for (const fs::path& folder : FontFolders()) {
    if (fs::exists(folder / usualPlace, error)) return FontFile{folder / usualPlace, index};
    // Distributions other than Debian arrange their fonts differently.
    for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error)) {
      if (it->path().filename() == usualPlace.filename()) return FontFile{it->path(), index};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<fs::path> FontFolders() {
  std::vector<fs::path> folders;
  const fs::path own = Environment("XDG_DATA_HOME");
  const fs::path home = Environment("HOME");
  // An empty path is not absolute, so an unset variable falls through to the home folder.
  if (own.is_absolute()) {
    folders.push_back(own / "fonts");
  } else if (home.is_absolute()) {
    folders.push_back(home / ".local/share/fonts");
  }
  std::string_view system = Environment("XDG_DATA_DIRS");
  if (system.empty()) system = "/usr/local/share:/usr/share";
  // With the default list of 27 characters, the pieces start at 0 and 17, and the next start, 28,
  // ends the loop. Empty and relative pieces are skipped.
  for (size_t start = 0; start <= system.size();) {
    const size_t end = std::min(system.find(':', start), system.size());
    if (const fs::path folder = system.substr(start, end - start); folder.is_absolute()) {
      folders.push_back(folder / "fonts");
    }
    start = end + 1;
  }
  return folders;
}

std::optional<FontFile> FindFont(FontFace face) {
  switch (face) {
    case FontFace::Rounded:
      return Find("truetype/nanum/NanumSquareRoundB.ttf", 0);
    case FontFace::Japanese:
      return Find("opentype/noto/NotoSansCJK-Bold.ttc", 0);
    case FontFace::TraditionalChinese:
      // The same collection as for Japanese, told apart by the index alone.
      return Find("opentype/noto/NotoSansCJK-Bold.ttc", 3);
    case FontFace::Fallback:
      return Find("truetype/dejavu/DejaVuSans-Bold.ttf", 0);
    case FontFace::Symbols:
      return Find("truetype/ancient-scripts/Symbola_hint.ttf", 0);
  }
  return std::nullopt;
}

// Has to name the package of the file that `FindFont` looks for.
const char* FontPackage(FontFace face) {
  switch (face) {
    case FontFace::Rounded:
      return "fonts-nanum";
    case FontFace::Japanese:
    case FontFace::TraditionalChinese:
      return "fonts-noto-cjk";
    case FontFace::Fallback:
      return "fonts-dejavu-core";
    case FontFace::Symbols:
      return "fonts-symbola";
  }
  return "";
}

}  // namespace ww
