/*
 * Converts between SDL surfaces, which hold straight alpha, and the engine's premultiplied
 * bitmaps. SVG documents and PNG files both end in ToBitmap, which reorders one common format
 * itself and leaves the others to SDL. Saving divides the alpha out again, and Capture copies a
 * viewport's picture from the GPU or from memory.
 */
#include "engine/draw/picture_files.h"

#include <SDL_image.h>

#include "engine/core/log.h"

namespace ww {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes the surface over.
Bitmap ToBitmap(SDL_Surface* loaded, std::string_view what) {
  // Owned before anything can throw, so that each way out frees it. A failed load arrives as null
  // and ends in the error below.
  const Surface surface(loaded, SDL_FreeSurface);
  const auto fail = [&] { return Error("cannot read {}: {}", what, SDL_GetError()); };
  if (!surface) throw fail();
  Bitmap bitmap(surface->w, surface->h);
  // What the SVG rasteriser gives: each pixel in one pass, its bytes reordered and premultiplied.
  if (surface->format->format == SDL_PIXELFORMAT_ABGR8888 && !SDL_MUSTLOCK(surface)) {
    for (int y = 0; y < bitmap.height(); ++y) {
      const auto* source = reinterpret_cast<const std::uint32_t*>(
          static_cast<const char*>(surface->pixels) + y * surface->pitch);
      Pixel* pixels = bitmap.row(y);
      for (int x = 0; x < bitmap.width(); ++x) {
        const std::uint32_t abgr = source[x];
        // Red and blue change places while alpha and green stay: 0x80112233 becomes 0x80332211.
        const Pixel pixel = (abgr & 0xFF00FF00) | (abgr & 0xFF) << 16 | (abgr >> 16 & 0xFF);
        pixels[x] = pixel < kOpaque ? Premultiply(pixel) : pixel;
      }
    }
    return bitmap;
  }
  // Wraps the bitmap's own memory, so the blit writes straight into it, and freeing this surface
  // leaves the pixels alone.
  const Surface target(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.row(0), bitmap.width(), bitmap.height(), 32,
                                         bitmap.stride() * sizeof(Pixel), SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  // With blending on, translucent pixels would be mixed into the target instead of copied with
  // their alpha.
  SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(loaded, nullptr, target.get(), nullptr) != 0) throw fail();
  for (int y = 0; y < bitmap.height(); ++y) {
    for (Pixel& pixel : std::span(bitmap.row(y), bitmap.width())) {
      if (pixel < kOpaque) pixel = Premultiply(pixel);
    }
  }
  return bitmap;
}

}  // namespace

Bitmap RasteriseSvg(std::string_view document) {
  SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
  // This call leaves the stream open, so it is closed here whether or not the picture could be
  // read.
  SDL_Surface* surface = IMG_LoadSVG_RW(stream);
  SDL_RWclose(stream);
  return ToBitmap(surface, "an SVG picture");
}

Bitmap LoadPng(const std::filesystem::path& file) {
  return ToBitmap(IMG_Load(file.c_str()), file.string());
}

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32,
                                                       SDL_PIXELFORMAT_ARGB8888),
                        SDL_FreeSurface);
  for (int y = 0; surface && y < bitmap.height(); ++y) {
    // Stepping by width works because rows of four-byte pixels need no padding in an SDL surface.
    std::transform(bitmap.row(y), bitmap.row(y) + bitmap.width(),
                   static_cast<Pixel*>(surface->pixels) + y * bitmap.width(), Unpremultiply);
  }
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw Error("cannot write {}: {}", file.string(), SDL_GetError());
  }
}

Bitmap Capture(const Viewport& viewport) {
  Bitmap bitmap(viewport.width, viewport.height);
  if (viewport.gpu && SDL_RenderReadPixels(viewport.gpu, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           bitmap.row(0), bitmap.stride() * sizeof(Pixel)) != 0) {
    throw Error("cannot read the picture back: {}", SDL_GetError());
  }
  for (int y = 0; y < bitmap.height(); ++y) {
    // For a GPU the source is the row being written, so alpha is filled in place. Being opaque,
    // the result has the same colours premultiplied or straight.
    const Pixel* source = viewport.gpu ? bitmap.row(y) : viewport.pixels + y * viewport.stride;
    for (int x = 0; x < bitmap.width(); ++x) bitmap.row(y)[x] = source[x] | kOpaque;
  }
  return bitmap;
}

}  // namespace ww
