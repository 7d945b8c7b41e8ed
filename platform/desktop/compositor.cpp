/*
 * Puts the game's picture and the layers over it into the window, by one of two routes behind the
 * same interface. The software one hands out a surface in memory to draw on and copies only the
 * dirty areas to the window; the GPU one hands out a renderer whose target is a texture, and
 * composes the whole window each time. With either, ResizePicture has to come before viewport and
 * Show, and the picture is kept from one Show to the next.
 */
#include "platform/desktop/compositor.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <map>
#include <stdexcept>
#include <string_view>

namespace ww {
namespace {

constexpr SDL_Color kBackground{0xF6, 0xEA, 0xDC, SDL_ALPHA_OPAQUE};

SDL_Rect ToSdl(const PixelRect& rect, int shift = 0) {
  return {rect.x + shift, rect.y, rect.width, rect.height};
}

[[noreturn]] void FailToResize() {
  throw std::runtime_error(fmt::format("Cannot make the game's picture: {}", SDL_GetError()));
}

// Memory that is new costs the processor a fault for each of its pages when it is first written:
// for the window's surface, a few milliseconds. It is first painted on another thread, while the
// game makes its first picture, and whatever touches it waits for that.
class SoftwareCompositor final : public Compositor {
 public:
  explicit SoftwareCompositor(SDL_Window* window) : window_(window) {}

  ~SoftwareCompositor() override {
    if (background_.valid()) background_.wait();
  }

  void PrepareFirstShow() override {
    if (SDL_Surface* target = WindowSurface()) {
      const std::uint32_t colour =
          SDL_MapRGB(target->format, kBackground.r, kBackground.g, kBackground.b);
      background_ = std::async(std::launch::async, [target, colour] {
        // The filling only touches the memory early, so a surface of another depth can be left
        // alone. Rows are found by pitch, which may be more than four times the width.
        if (target->format->BytesPerPixel != 4) return;
        for (int y = 0; y < target->h; ++y) {
          auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(target->pixels) +
                                                       y * target->pitch);
          std::fill_n(row, target->w, colour);
        }
      });
    }
  }

  glm::ivec2 WindowPixels() const override {
    const SDL_Surface* surface = WindowSurface();
    if (!surface) FailToResize();
    return {surface->w, surface->h};
  }

  void ResizePicture(int width, int height) override {
    picture_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888));
    if (!picture_) FailToResize();
  }

  Viewport viewport() override {
    // The stride counts pixels and the pitch bytes: a pitch of 3200 gives 800.
    return {.width = picture_->w,
            .height = picture_->h,
            .pixels = static_cast<std::uint32_t*>(picture_->pixels),
            .stride = picture_->pitch / 4};
  }

  void Show(const Frame& frame) override {
    SDL_Surface* target = WindowSurface();
    if (!target) return;
    const auto copy = [&](SDL_Surface* source, SDL_Rect place) {
      SDL_BlitSurface(source, nullptr, target, &place);
    };
    const SDL_Rect picture = ToSdl(frame.picture);
    std::vector<SDL_Rect> updated;
    for (const PixelRect& dirty : frame.dirty) {
      SDL_Rect area = ToSdl(dirty), onPicture;
      // SDL answers false when the area lies wholly outside the window; otherwise it keeps the
      // part inside, which is read back.
      if (!SDL_SetClipRect(target, &area)) continue;
      SDL_GetClipRect(target, &area);
      const bool touchesPicture = SDL_IntersectRect(&area, &picture, &onPicture);
      if (!touchesPicture || !SDL_RectEquals(&area, &onPicture)) {
        SDL_FillRect(target, &area,
                     SDL_MapRGB(target->format, kBackground.r, kBackground.g, kBackground.b));
      }
      if (touchesPicture) {
        // Clipped to the picture, since the jolted copy would run out over one edge. At the other
        // edge the first copy stays visible: with a jolt of 8, in the 8 columns on the left.
        SDL_SetClipRect(target, &onPicture);
        copy(picture_.get(), picture);
        if (frame.jolt != 0) copy(picture_.get(), ToSdl(frame.picture, frame.jolt));
        SDL_SetClipRect(target, &area);
      }
      for (const Layer& layer : frame.layers) copy(layer.surface.get(), ToSdl(layer.place));
      updated.push_back(area);
    }
    SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size()));
  }

 private:
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

  // SDL makes the surface anew when the window's size has changed.
  SDL_Surface* WindowSurface() const {
    // Waiting leaves the future valid, so later calls wait again and return at once.
    if (background_.valid()) background_.wait();
    return SDL_GetWindowSurface(window_);
  }

  SDL_Window* window_;
  std::future<void> background_;
  Surface picture_{nullptr, SDL_FreeSurface};
};

class GpuCompositor final : public Compositor {
 public:
  explicit GpuCompositor(SDL_Renderer* renderer) : renderer_(renderer, SDL_DestroyRenderer) {}

  glm::ivec2 WindowPixels() const override {
    glm::ivec2 size;
    // With a texture as its target the renderer would report that texture's size, so the window is
    // made the target for the question.
    SDL_SetRenderTarget(renderer_.get(), nullptr);
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    SDL_SetRenderTarget(renderer_.get(), picture_.get());
    return size;
  }

  void ResizePicture(int width, int height) override {
    textures_.clear();
    picture_ = Texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_XRGB8888,
                                         SDL_TEXTUREACCESS_TARGET, width, height),
                       SDL_DestroyTexture);
    if (!picture_) FailToResize();
    viewport_ = {.width = width, .height = height, .gpu = renderer_.get()};
    // It stays the target except within Show and WindowPixels, so the game's drawing lands in it.
    // A new target texture has no defined contents, hence the clearing.
    SDL_SetRenderTarget(renderer_.get(), picture_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
  }

  Viewport viewport() override { return viewport_; }

  void Show(const Frame& frame) override {
    SDL_Renderer* renderer = renderer_.get();
    const auto copy = [&](const Texture& texture, SDL_Rect place) {
      SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
    };
    // The dirty areas are not used: after a present the back buffer's contents are undefined, so
    // the whole window is drawn again.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer);

    const SDL_Rect picture = ToSdl(frame.picture);
    SDL_RenderSetClipRect(renderer, &picture);
    copy(picture_, picture);
    if (frame.jolt != 0) copy(picture_, ToSdl(frame.picture, frame.jolt));
    SDL_RenderSetClipRect(renderer, nullptr);

    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    for (const Layer& layer : frame.layers) {
      // A texture is made at the first Show of its surface and reused until ResizePicture clears
      // them all, so a layer whose pixels change needs a new surface.
      Texture& texture = textures_[layer.surface];
      if (!texture) {
        texture.reset(SDL_CreateTextureFromSurface(renderer, layer.surface.get()),
                      SDL_DestroyTexture);
      }
      copy(texture, ToSdl(layer.place));
    }
    SDL_RenderPresent(renderer);
    SDL_SetRenderTarget(renderer, picture_.get());
  }

 private:
  using Texture = std::shared_ptr<SDL_Texture>;

  // Declared first and so destroyed last: the textures have to go before the renderer that made
  // them.
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_;
  Texture picture_;
  Viewport viewport_;
  // The weak keys do not keep surfaces alive, and ordering by owner still holds once a surface is
  // gone, so expired entries can be found and erased.
  std::map<std::weak_ptr<SDL_Surface>, Texture, std::owner_less<>> textures_;
};

// Asks OpenGL for the renderer's name, which needs a current context, so OnGpu makes the renderer
// first. No name counts as emulated, and so does one that contains a word of the list; upper and
// lower case matter.
bool IsGpuEmulated() {
  constexpr unsigned kGlRenderer = 0x1F01;
  constexpr std::string_view kEmulators[] = {"llvmpipe", "softpipe", "Software", "SWR"};
  const auto getString =
      reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(kGlRenderer) : nullptr;
  return !name || std::ranges::any_of(kEmulators, [&](std::string_view emulator) {
    return std::string_view(name).find(emulator) != std::string_view::npos;
  });
}

}  // namespace

std::unique_ptr<Compositor> Compositor::InSoftware(SDL_Window* window) {
  return std::make_unique<SoftwareCompositor>(window);
}

std::unique_ptr<Compositor> Compositor::OnGpu(SDL_Window* window, bool acceptsEmulation) {
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer) return nullptr;
  // Owns the renderer from here on, so returning null below destroys it too.
  auto compositor = std::make_unique<GpuCompositor>(renderer);
  if (!acceptsEmulation && IsGpuEmulated()) return nullptr;
  return compositor;
}

}  // namespace ww
