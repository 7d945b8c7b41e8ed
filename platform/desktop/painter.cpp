/*
 * Turns SVG shapes and texts into surfaces and stacks them, in the order of the calls, as the
 * layers of a frame. `Begin` moves the last frame's surfaces from `current_` to `previous_`; those
 * that the new frame asks for are moved back, and the rest go at the next `Begin`. `Draw` leaves
 * an empty layer for a new drawing until `Finish` has made them all, while a text is rendered at
 * once. In an aside frame both are left to the thread of `FinishAside`, which hands its results to
 * the next `Begin`.
 */
#include "platform/desktop/painter.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>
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
  // The view box stays in points while the outer size is in whole pixels: 33 by 20 points at 1.25
  // pixels a point give a surface of 41 by 25.
  const Vec2 pixels = glm::round(size * pixelsPerPoint);
  const std::string svg = fmt::format(R"(<svg width="{}" height="{}" viewBox="0 0 {} {}">{}</svg>)",
                                      pixels.x, pixels.y, size.x, size.y, shapes);
  // Straight to the SVG reader, which sets no error that SDL would keep for the thread.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  std::shared_ptr<SDL_Surface> surface(IMG_LoadSVG_RW(source), SDL_FreeSurface);
  // The reader leaves its source open. `svg` has to live until here, as the source does not copy
  // it.
  SDL_RWclose(source);
  return surface;
}

struct Painter::Font {
  explicit Font(FontFace face) : handle(nullptr, TTF_CloseFont) {
    if (const auto file = FindFont(face)) {
      // The size is set again before each text. Without a font, `handle` stays null and texts in
      // this face are left out.
      handle.reset(TTF_OpenFontIndex(file->path.c_str(), 12, file->index));
    }
  }

  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> handle;
};

Painter::Painter() { TTF_Init(); }

void Painter::SetLanguage(std::string_view code) {
  const auto found = std::ranges::find(kLanguages, code, &Language::code);
  language_ = found == std::end(kLanguages) ? 0 : static_cast<int>(found - kLanguages);
}

Painter::~Painter() {
  // The thread still uses the fonts, which in turn must be closed before the library is.
  if (aside_.valid()) aside_.wait();
  fonts_.clear();
  TTF_Quit();
}

void Painter::Begin(const Layout& layout) {
  if (aside_.valid()) {
    // Fills the entries that the aside frame left null, before they become `previous_` below.
    // `get` leaves `aside_` invalid, so this happens once.
    for (auto& [key, surface] : aside_.get()) current_[key] = std::move(surface);
  }
  const bool isSameScale = layout.pixelsPerPoint() == layout_.pixelsPerPoint();
  layout_ = layout;
  previous_ = std::exchange(current_, {});
  // The keys do not hold the scale, so old surfaces would be found again and shown at the wrong
  // size.
  if (!isSameScale) previous_.clear();
  layers_.clear();
  drawings_.clear();
  waiting_.clear();
  texts_.clear();
  isAside_ = false;
}

void Painter::Draw(Vec2 topLeft, Vec2 size, const std::string& shapes) {
  auto entry = current_.find(shapes);
  if (entry == current_.end()) {
    if (auto kept = previous_.extract(shapes)) {
      entry = current_.insert(std::move(kept)).position;
    } else {
      // The null entry marks the drawing as queued: the same shapes drawn twice in a frame give
      // two layers but are rasterised once.
      entry = current_.emplace(shapes, nullptr).first;
      drawings_.push_back({shapes, size});
    }
  }
  if (entry->second) {
    Add(entry->second, layout_.PixelOfPoint(topLeft));
    return;
  }
  // Its place is given its size when it is made.
  const glm::ivec2 corner = glm::round(layout_.PixelOfPoint(topLeft));
  // The index keeps the layer's place in the stack, beneath whatever is added before `Finish`.
  waiting_.emplace_back(layers_.size(), shapes);
  layers_.push_back({nullptr, {corner.x, corner.y, 0, 0}});
}

std::vector<Painter::Surface> Painter::Make(const std::vector<Drawing>& drawings,
                                            float pixelsPerPoint) {
  constexpr int kMostThreads = 6;
  std::vector<Surface> made(drawings.size());
  std::atomic<size_t> next = 0;
  const auto work = [&] {
    for (size_t i = next++; i < drawings.size(); i = next++) {
      made[i] = Rasterise(drawings[i].shapes, drawings[i].size, pixelsPerPoint);
    }
  };
  std::vector<std::jthread> helpers;
  if (drawings.size() > 1) {
    // Counts this thread too: ten drawings on four cores give four, so three helpers. An unknown
    // number of cores reads as zero, and this thread then does all the work.
    const int count = std::min<int>({kMostThreads, static_cast<int>(drawings.size()),
                                     static_cast<int>(std::thread::hardware_concurrency())});
    for (int i = 1; i < count; ++i) helpers.emplace_back(work);
  }
  work();
  return made;
}

void Painter::Finish() {
  const std::vector<Surface> made = Make(drawings_, layout_.pixelsPerPoint());
  // A drawing that failed is kept as null, and is not tried again while successive frames of the
  // same scale ask for it.
  for (size_t i = 0; i < drawings_.size(); ++i) current_[drawings_[i].shapes] = made[i];
  for (const auto& [index, shapes] : waiting_) {
    Layer& layer = layers_[index];
    layer.surface = current_[shapes];
    if (layer.surface) {
      layer.place.width = layer.surface->w;
      layer.place.height = layer.surface->h;
    }
  }
  // Only now, since `waiting_` finds its layers by index.
  std::erase_if(layers_, [](const Layer& layer) { return !layer.surface; });
  drawings_.clear();
  waiting_.clear();
}

void Painter::BeginAside(const Layout& layout) {
  Begin(layout);
  isAside_ = true;
}

void Painter::FinishAside() {
  // Only one thread uses the fonts: this one waits for it in the next `Begin`.
  aside_ = std::async(std::launch::async, [this, drawings = std::exchange(drawings_, {}),
                                           texts = std::exchange(texts_, {})] {
    std::vector<std::pair<std::string, Surface>> made;
    // The results are returned rather than put into `current_`, so the map stays with the calling
    // thread.
    for (const auto& [key, make] : texts) made.emplace_back(key, make());
    const std::vector<Surface> surfaces = Make(drawings, layout_.pixelsPerPoint());
    for (size_t i = 0; i < drawings.size(); ++i) made.emplace_back(drawings[i].shapes, surfaces[i]);
    return made;
  });
  isAside_ = false;
  layers_.clear();
  waiting_.clear();
}

void Painter::Write(Vec2 centre, const std::string& text, float size, std::uint32_t colour) {
  if (const Surface surface = RenderText(text, size, colour)) {
    Add(surface, layout_.PixelOfPoint(centre) - Vec2{surface->w, surface->h} / 2.0f);
  }
}

float Painter::WidthOf(const std::string& text, float size) {
  // The colour is part of the key, so a text later written in `kInk` reuses this surface.
  const Surface surface = RenderText(text, size, kInk);
  return surface ? surface->w / layout_.pixelsPerPoint() : 0;
}

Painter::Surface Painter::Remember(const std::string& key, const std::function<Surface()>& make) {
  if (auto kept = previous_.extract(key)) return current_.insert(std::move(kept)).position->second;
  const auto [entry, isNew] = current_.try_emplace(key);
  // The entry stays null in an aside frame, so `Write` adds no layer and `WidthOf` gives 0 for a
  // new text.
  if (isNew && isAside_) {
    texts_.emplace_back(key, make);
  } else if (isNew) {
    entry->second = make();
  }
  return entry->second;
}

Painter::Surface Painter::RenderText(const std::string& text, float size, std::uint32_t colour) {
  const bool isAscii = std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; });
  // A text in ASCII alone keeps the same face, and so the same key, in every language.
  const FontFace face = isAscii ? FontFace::Rounded : kLanguages[language_].face;
  const std::string key = fmt::format("{} {} {} {}", static_cast<int>(face), size, colour, text);
  // Captures the text and its style by value, because in an aside frame it runs after this call
  // has returned.
  return Remember(key, [this, face, text, size, colour]() -> Surface {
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
  // Whole pixels, so that an unmoved surface gives an equal layer. The surface must not be null.
  const glm::ivec2 corner = glm::round(pixel);
  layers_.push_back({surface, {corner.x, corner.y, surface->w, surface->h}});
}

}  // namespace ww
