/*
 * Draws a list back to front through an SDL renderer, as triangles clipped to each item's bounds.
 * An item without a bitmap becomes a mesh of plain colour; one with a bitmap becomes a textured
 * quad, or the pieces of its area cut to that quad. Textures are made at a bitmap's first use and
 * kept until a later Paint finds the bitmap gone. Whether a texture holds premultiplied pixels
 * decides the form of its upload, its blend mode and the item's tint, and the three must agree.
 */
#include "engine/draw/gpu_painter.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace ww {
namespace {

// Alpha sits in the top byte, but SDL_Color lists it last: 0xFFFFF0DE gives red 255, green 240,
// blue 222, alpha 255.
SDL_Color ToSdl(std::uint32_t argb) {
  const auto byte = [argb](int shift) { return static_cast<Uint8>(argb >> shift); };
  return {byte(16), byte(8), byte(0), byte(24)};
}

// Triangles of one colour.
class Mesh {
 public:
  Mesh(SDL_Color color, const Affine& toTexture) : color_(color), toTexture_(toTexture) {}

  void AddFan(const Polygon& polygon) {
    const int first = static_cast<int>(vertices_.size());
    for (const Vec2 point : polygon) AddVertex(point, color_);
    // Every triangle shares the first point, which suits convex outlines. Fewer than three points,
    // as clipping may leave, give no triangle.
    for (int i = 2; i < std::ssize(polygon); ++i) {
      indices_.insert(indices_.end(), {first, first + i - 1, first + i});
    }
  }

  // With an edge that fades out over one pixel, beginning `inset` inside the outline.
  void AddSmooth(Polygon polygon, float inset) {
    // Points that nearly coincide are merged, the last with the first too, because an edge of no
    // length has no direction to normalise.
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 0.05f; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), isSame), polygon.end());
    if (isSame(polygon.front(), polygon.back())) polygon.pop_back();
    const int count = static_cast<int>(polygon.size());
    if (count < 3) return;

    const float winding = SignedArea(polygon) > 0 ? 1 : -1;
    const auto outward = [&](int edge) {
      const Vec2 along = glm::normalize(polygon[(edge + 1) % count] - polygon[edge]);
      return Vec2(along.y, -along.x) * winding;
    };
    const int rim = static_cast<int>(vertices_.size()), core = rim + count;
    Polygon inner;
    for (int i = 0; i < count; ++i) {
      const int next = (i + 1) % count;
      const Vec2 before = outward((i + count - 1) % count), after = outward(i);
      // Moves both edges that meet here out by one pixel: normals (1, 0) and (0, 1) give (1, 1).
      // The floor of 0.5 keeps a sharp corner from shooting out further than two pixels.
      const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), 0.5f);
      // An inset of 0.5 centres the fade on the outline; 0 begins it there and ends it a pixel
      // outside.
      inner.push_back(polygon[i] - mitre * inset);
      AddVertex(inner.back() + mitre, {color_.r, color_.g, color_.b, 0});
      indices_.insert(indices_.end(),
                      {rim + i, rim + next, core + i, core + i, rim + next, core + next});
    }
    // Appends the inner points straight after the rim, where the indices from `core` on already
    // expect them.
    AddFan(inner);
  }

  void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
  }

 private:
  void AddVertex(Vec2 point, SDL_Color color) {
    // Rounding may carry a corner slightly past the texture's edge. Without a texture these
    // coordinates have no effect.
    const Vec2 uv = glm::clamp(toTexture_ * point, 0.0f, 1.0f);
    vertices_.push_back({{point.x, point.y}, color, {uv.x, uv.y}});
  }

  SDL_Color color_;
  Affine toTexture_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace

void GpuPainter::Paint(const DrawList& list) {
  // The keys do not keep bitmaps alive. They are ordered by owner, which holds even after expiry,
  // and erasing an entry destroys its SDL texture.
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  const SDL_Color background = ToSdl(kBackground);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);
  // This serves the meshes without a texture; a texture brings its own blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const DrawItem& item : list) Paint(item);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void GpuPainter::Paint(const DrawItem& item) {
  const SDL_Rect clip{item.bounds.x, item.bounds.y, item.bounds.width, item.bounds.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  if (!item.bitmap) {
    // Plain blending multiplies by alpha itself, so the premultiplied colour is divided out first.
    Mesh mesh(ToSdl(Unpremultiply(item.color)), {});
    if (item.area.empty()) mesh.AddFan(Corners(ToRect(item.bounds)));
    // Pieces that meet must not fade inside their outlines, or a seam would show.
    for (const Polygon& piece : item.area) mesh.AddSmooth(piece, item.area.size() > 1 ? 0 : 0.5f);
    return mesh.Draw(renderer_, nullptr);
  }

  const Texture& texture = TextureOf(item.bitmap);
  if (!texture.handle) return;
  const Vec2 framed(item.bitmap->width() + 2, item.bitmap->height() + 2);
  // The texture includes a frame one pixel wide, so 0 to 1 across it runs from -1 to width + 1 in
  // the bitmap: 102 pixels for a width of 100. This relies on a stride of width + 2.
  const Affine fromTexture = item.placement * Affine{{framed.x, 0}, {0, framed.y}, Vec2(-1)};
  const Polygon quad = fromTexture * Corners({Vec2(0), Vec2(1)});
  Mesh mesh(ToSdl(texture.isPremultiplied ? item.color : Unpremultiply(item.color)),
            fromTexture.Inverse());
  if (item.area.empty()) mesh.AddFan(quad);
  for (const Polygon& piece : item.area) mesh.AddFan(ClipToPolygon(piece, quad));
  mesh.Draw(renderer_, texture.handle.get());
}

// A failed creation leaves an entry without a handle, so it is logged once and not tried again
// while the bitmap lives.
const GpuPainter::Texture& GpuPainter::TextureOf(const std::shared_ptr<const Bitmap>& bitmap) {
  const auto [entry, isNew] = textures_.try_emplace(bitmap);
  Texture& texture = entry->second;
  if (!isNew) return texture;
  SDL_Texture* handle =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                        bitmap->stride(), bitmap->height() + 2);
  if (!handle) {
    LogError("cannot make a texture: {}", SDL_GetError());
    return texture;
  }
  texture.handle.reset(handle, SDL_DestroyTexture);
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // Not every renderer supports a custom blend mode. Where it is refused, the pixels are uploaded
  // with straight alpha instead.
  texture.isPremultiplied = SDL_SetTextureBlendMode(handle, premultiplied) == 0;

  const Pixel* pixels = bitmap->row(-1) - 1;
  std::vector<std::uint32_t> straight;
  if (!texture.isPremultiplied) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    straight.resize(bitmap->bytes() / sizeof(Pixel));
    std::transform(pixels, pixels + straight.size(), straight.begin(), Unpremultiply);
    pixels = straight.data();
  }
  SDL_UpdateTexture(handle, nullptr, pixels, bitmap->stride() * sizeof(Pixel));
  return texture;
}

}  // namespace ww
