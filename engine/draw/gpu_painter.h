#pragma once

#include <map>
#include <memory>

#include "engine/draw/draw_list.h"

struct SDL_Texture;

namespace ww {

// Paints the whole picture with triangles. It must not outlive its renderer.
class GpuPainter {
 public:
  explicit GpuPainter(SDL_Renderer* renderer) : renderer_(renderer) {}

  void Paint(const DrawList& list);

 private:
  struct Texture {
    std::shared_ptr<SDL_Texture> handle;
    bool isPremultiplied = false;
  };

  const Texture& TextureOf(const std::shared_ptr<const Bitmap>& bitmap);
  void Paint(const DrawItem& item);

  SDL_Renderer* renderer_;
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

}  // namespace ww
