#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/painter.h"

struct SDL_Window;

namespace ww {

// Keeps the game's picture, and puts it on the window with the layers above it.
class Compositor {
 public:
  struct Frame {
    PixelRect picture;
    int jolt;
    const std::vector<Layer>& layers;
    const std::vector<PixelRect>& dirty;
  };

  static std::unique_ptr<Compositor> InSoftware(SDL_Window* window);
  // Gives none if the GPU turns out to be emulated, which is far slower than plain software.
  static std::unique_ptr<Compositor> OnGpu(SDL_Window* window, bool acceptsEmulation);

  virtual ~Compositor() = default;

  virtual glm::ivec2 WindowPixels() const = 0;
  virtual void ResizePicture(int width, int height) = 0;
  virtual Viewport viewport() = 0;
  virtual void Show(const Frame& frame) = 0;
  // Does ahead what the first `Show` would do, where that is slow and can be done on another
  // thread meanwhile.
  virtual void PrepareFirstShow() {}
};

}  // namespace ww
