/*
 * Finds glyphs for characters and turns them into spans of covered pixels through FreeType.
 * Fonts::Find tries a chain of faces and returns the first match; the glyph's face and index later
 * lead Rasterise back to the outline. Both go through Library, which opens faces on demand and
 * caches them along with the glyphs looked up, misses included.
 */
#include "engine/text/fonts.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/line_breaks.h"

namespace ww {
namespace {

constexpr float kSubpixels = 64;
constexpr float kFixedOne = 65536;

void PassSpans(int y, int count, const FT_Span* spans, void* sink) {
  // FreeType's rows count upwards and the sink's downwards: row -1, the first below the origin,
  // becomes 0, and row -40 becomes 39.
  for (const FT_Span& span : std::span(spans, count)) {
    (*static_cast<const Fonts::SpanSink*>(sink))(span.x, -1 - y, span.len, span.coverage);
  }
}

}  // namespace

struct Fonts::Library {
  struct Face {
    FT_Face font = nullptr;  // Null when it is not installed.
    std::unordered_map<char32_t, std::optional<Glyph>> glyphs;
  };

  FT_Library handle = nullptr;
  FT_Stroker stroker = nullptr;
  std::map<FontFace, Face> faces;

  Library() {
    if (FT_Init_FreeType(&handle) || FT_Stroker_New(handle, &stroker)) {
      throw Error("cannot start the font library");
    }
  }
  ~Library() {
    // The stroker was made from the library, so it goes first; FT_Done_FreeType also frees the
    // faces still open.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(handle);
  }

  Face& Open(FontFace name) {
    const auto [entry, isNew] = faces.try_emplace(name);
    // A font that fails to open stays listed as null, so it is looked for and logged once.
    if (isNew) {
      const std::optional<FontFile> file = FindFont(name);
      if (!file || FT_New_Face(handle, file->path.c_str(), file->index, &entry->second.font)) {
        entry->second.font = nullptr;
        // Without the last resorts, rare characters show as boxes and all else is as it was.
        if (name == FontFace::Fallback || name == FontFace::Symbols) {
          Log("a font is missing, so some characters show as boxes: install {}", FontPackage(name));
        } else {
          LogError("a font is missing: install {}", FontPackage(name));
        }
      }
    }
    return entry->second;
  }

  std::optional<Glyph> Find(FontFace name, char32_t code) {
    Face& face = Open(name);
    const auto [entry, isNew] = face.glyphs.try_emplace(code);
    // A new entry is empty, so the failures below, which return without filling it, are remembered
    // as misses.
    if (!isNew || !face.font) return entry->second;
    const unsigned index = FT_Get_Char_Index(face.font, code);
    if (index == 0 || FT_Load_Glyph(face.font, index, FT_LOAD_NO_SCALE)) return std::nullopt;
    // The rounded face lists rare syllables for which it has only a blank.
    const FT_GlyphSlot slot = face.font->glyph;
    if (slot->outline.n_points == 0 && name == FontFace::Rounded && code != ' ' && code != 0xA0) {
      return std::nullopt;
    }
    // Unscaled metrics are in font units: an advance of 600 with 1000 units to the em gives 0.6.
    const float advance = static_cast<float>(slot->metrics.horiAdvance) / face.font->units_per_EM;
    return entry->second = Glyph{name, index, advance};
  }
};

Fonts::Fonts() : library_(std::make_unique<Library>()) {}

Fonts::~Fonts() = default;

Glyph Fonts::Find(char32_t code, std::string_view language) {
  const FontFace fallback = language == "tw" ? FontFace::TraditionalChinese : FontFace::Japanese;
  // Kana and full-width punctuation must match the ideographs that they stand among.
  const bool isEastAsian = (code >= 0x3000 && code <= 0x312F) || (code >= 0xFF00 && code <= 0xFFEF);
  if (!isEastAsian) {
    if (const auto glyph = library_->Find(FontFace::Rounded, code)) return *glyph;
  }
  for (const FontFace face : {fallback, FontFace::Fallback, FontFace::Symbols}) {
    if (const auto glyph = library_->Find(face, code)) return *glyph;
  }
  return Glyph{fallback, 0, 1};
}

void Fonts::Rasterise(const Glyph& glyph, Vec2 pen, Vec2 size, float grow, glm::ivec2 limit,
                      const SpanSink& sink) {
  const FT_Face font = library_->Open(glyph.face).font;
  FT_Glyph shape = nullptr;
  if (!font || FT_Load_Glyph(font, glyph.index, FT_LOAD_NO_SCALE) ||
      FT_Get_Glyph(font->glyph, &shape)) {
    return;
  }
  // Leads from font units to 64ths of a pixel, as a 16.16 factor: at size 20 with 1000 units to
  // the em it is about 83886, so 500 units become 640 64ths, or 10 pixels.
  const Vec2 scale = size * (kSubpixels * kFixedOne / font->units_per_EM);
  FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
  FT_Vector shift{std::lround(pen.x * kSubpixels), std::lround(-pen.y * kSubpixels)};
  FT_Glyph_Transform(shape, &matrix, &shift);
  // Stroking after the transform makes `grow` a distance in pixels whatever the font size. The
  // outer border replaces the shape and the old one is freed, so the single FT_Done_Glyph below is
  // enough.
  if (grow > 0) {
    FT_Stroker_Set(library_->stroker, std::lround(grow * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&shape, library_->stroker, false, true);
  }
  FT_Raster_Params parameters{
      .flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
      .gray_spans = PassSpans,
      .user = const_cast<SpanSink*>(&sink),
      .clip_box = {0, -limit.y, limit.x, 0}};
  // Loading without scale rules out bitmaps, so the glyph is an outline, as the cast needs.
  FT_Outline_Render(library_->handle, &reinterpret_cast<FT_OutlineGlyph>(shape)->outline,
                    &parameters);
  FT_Done_Glyph(shape);
}

// Fonts::Find returns index 0 instead of failing, so that is the test; spaces and invisible
// characters pass without a lookup.
bool HasGlyph(char32_t code) {
  return IsSpace(code) || IsInvisible(code) || Service<Fonts>().Find(code, "en").index != 0;
}

}  // namespace ww
