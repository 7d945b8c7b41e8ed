#include "platform/desktop/painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ww {
namespace {

struct Language {
  std::string_view code;
  FontFace face;
};

// In the order of a Phrase.
constexpr Language kLanguages[] = {{"en", FontFace::Rounded},
                                   {"ko", FontFace::Rounded},
                                   {"ja", FontFace::Japanese},
                                   {"tw", FontFace::TraditionalChinese}};

}  // namespace

std::shared_ptr<SDL_Surface> Rasterise(std::string_view shapes, Vec2 size, float pixelsPerPoint) {
  const Vec2 pixels = glm::round(size * pixelsPerPoint);
  const std::string svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                                      pixels.x, pixels.y, size.x, size.y, shapes);
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  return {IMG_LoadTyped_RW(source, SDL_TRUE, "SVG"), SDL_FreeSurface};
}

struct Painter::Font {
  explicit Font(FontFace face) : handle(nullptr, TTF_CloseFont) {
    if (const auto file = FindFont(face)) {
      handle.reset(TTF_OpenFontIndex(file->path.c_str(), 12, file->index));
    }
  }

  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> handle;
};

Painter::Painter() { TTF_Init(); }

Painter::~Painter() {
  fonts_.clear();
  TTF_Quit();
}

void Painter::SetLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  language_ = found == std::end(kLanguages) ? 0 : static_cast<int>(found - kLanguages);
}

void Painter::Begin(const Layout& layout) {
  const bool isSameScale = layout.pixelsPerPoint() == layout_.pixelsPerPoint();
  layout_ = layout;
  previous_ = std::exchange(current_, {});
  if (!isSameScale) previous_.clear();
  layers_.clear();
}

void Painter::Draw(Vec2 topLeft, Vec2 size, const std::string& shapes) {
  const Surface surface =
      Remember(shapes, [&] { return Rasterise(shapes, size, layout_.pixelsPerPoint()); });
  if (surface) Add(surface, layout_.PixelOfPoint(topLeft));
}

void Painter::Write(Vec2 centre, const std::string& text, float size, std::uint32_t colour) {
  if (const Surface surface = RenderText(text, size, colour)) {
    Add(surface, layout_.PixelOfPoint(centre) - Vec2{surface->w, surface->h} / 2.0f);
  }
}

float Painter::WidthOf(const std::string& text, float size) {
  const Surface surface = RenderText(text, size, kInk);
  return surface ? surface->w / layout_.pixelsPerPoint() : 0;
}

Painter::Surface Painter::Remember(const std::string& key, const std::function<Surface()>& make) {
  if (auto kept = previous_.extract(key)) return current_.insert(std::move(kept)).position->second;
  const auto [entry, isNew] = current_.try_emplace(key);
  if (isNew) entry->second = make();
  return entry->second;
}

Painter::Surface Painter::RenderText(const std::string& text, float size, std::uint32_t colour) {
  const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
  const FontFace face = isAscii ? FontFace::Rounded : kLanguages[language_].face;
  const std::string key = fmt::format("{} {} {} {}", static_cast<int>(face), size, colour, text);
  return Remember(key, [&]() -> Surface {
    auto& font = fonts_[face];
    if (!font) font = std::make_unique<Font>(face);
    if (!font->handle) return nullptr;
    TTF_SetFontSize(font->handle.get(), std::lround(size * layout_.pixelsPerPoint()));
    TTF_SetFontHinting(font->handle.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    const SDL_Color ink{Uint8(colour >> 16), Uint8(colour >> 8), Uint8(colour), SDL_ALPHA_OPAQUE};
    return {TTF_RenderUTF8_Blended(font->handle.get(), text.c_str(), ink), SDL_FreeSurface};
  });
}

void Painter::Add(const Surface& surface, Vec2 pixel) {
  const glm::ivec2 corner = glm::round(pixel);
  layers_.push_back({surface, {corner.x, corner.y, surface->w, surface->h}});
}

}  // namespace ww
