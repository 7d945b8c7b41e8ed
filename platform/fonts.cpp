#include "platform/fonts.h"

#include <string_view>

namespace ww {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::optional<FontFile> Find(const fs::path& usualPlace, int index) {
  std::error_code error;
  for (const fs::path folder : kFontFolders) {
    if (fs::exists(folder / usualPlace, error)) return FontFile{folder / usualPlace, index};
    // Distributions other than Debian arrange their fonts differently.
    for (fs::recursive_directory_iterator it(folder, error), end; it != end; it.increment(error)) {
      if (it->path().filename() == usualPlace.filename()) return FontFile{it->path(), index};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<FontFile> FindFont(FontFace face) {
  if (face == FontFace::Rounded) return Find("truetype/nanum/NanumSquareRoundB.ttf", 0);
  return Find("opentype/noto/NotoSansCJK-Bold.ttc", face == FontFace::Japanese ? 0 : 3);
}

}  // namespace ww
