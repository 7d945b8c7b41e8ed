#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/desktop/layout.h"
#include "platform/fonts.h"

struct SDL_Surface;

namespace ww {

inline constexpr std::uint32_t kInk = 0x3B2A40, kWhite = 0xFFFFFF;

// A picture of the device's own, above the game's.
struct Layer {
  std::shared_ptr<SDL_Surface> surface;
  PixelRect place;
  bool operator==(const Layer&) const = default;
};

// `shapes` is the inside of an SVG picture of that size.
std::shared_ptr<SDL_Surface> Rasterise(std::string_view shapes, Vec2 size, float pixelsPerPoint);

// One text in English, Korean, Japanese and Traditional Chinese.
using Phrase = std::array<const char*, 4>;

// Collects the layers of one frame, measured in points. A drawing that the last frame had too is
// not rasterised again, and gives an equal layer. New drawings are rasterised together, on a few
// threads, by `Finish`.
class Painter {
 public:
  Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  void SetLanguage(std::string_view code);
  const char* Translate(const Phrase& phrase) const { return phrase[language_]; }

  void Begin(const Layout& layout);
  void Draw(Vec2 topLeft, Vec2 size, const std::string& shapes);
  void Write(Vec2 centre, const std::string& text, float size, std::uint32_t colour);
  float WidthOf(const std::string& text, float size);
  // Makes the frame's new drawings. One that cannot be made is left out.
  void Finish();
  // A frame that is known early, and is made on another thread for the frames that follow, while
  // other work goes on: its drawings and texts are made by `FinishAside`, and give no layers. The
  // next `Begin` waits for them.
  void BeginAside(const Layout& layout);
  void FinishAside();
  // Those of the frame, once it is finished.
  const std::vector<Layer>& layers() const { return layers_; }

 private:
  struct Font;
  using Surface = std::shared_ptr<SDL_Surface>;

  // A drawing of this frame that was not in the last one.
  struct Drawing {
    std::string shapes;
    Vec2 size;
  };

  static std::vector<Surface> Make(const std::vector<Drawing>& drawings, float pixelsPerPoint);
  Surface Remember(const std::string& key, const std::function<Surface()>& make);
  Surface RenderText(const std::string& text, float size, std::uint32_t colour);
  void Add(const Surface& surface, Vec2 pixel);

  Layout layout_{1, 1};
  int language_ = 0;
  std::map<FontFace, std::unique_ptr<Font>> fonts_;
  std::unordered_map<std::string, Surface> current_, previous_;
  std::vector<Layer> layers_;
  std::vector<Drawing> drawings_;
  std::vector<std::pair<size_t, std::string>> waiting_;  // Layers, by index, and their drawings.
  bool isAside_ = false;
  std::vector<std::pair<std::string, std::function<Surface()>>> texts_;  // Of an aside frame.
  std::future<std::vector<std::pair<std::string, Surface>>> aside_;
};

}  // namespace ww
