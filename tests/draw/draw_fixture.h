/*
 * Gives drawing tests a small screen: sprites are written as SVG files into the scratch folder and
 * loaded by path, components are placed in screen units, and Draw steps the engine so that At and
 * Pixels can read the viewport.
 */
#pragma once

#include "engine/draw/picture_files.h"
#include "engine/draw/renderer.h"
#include "engine/ui/label.h"
#include "tests/support/engine_fixture.h"
#include "tools/content/files.h"

namespace ww {

inline constexpr Pixel kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF;

// Red on the left, and on the right blue above green.
inline constexpr std::string_view kFlag =
    "<svg viewBox='10 10 200 200'><path d='M10 10h100v200H10z' fill='var(--left, #F00)'/>"
    "<path d='M110 10h100v100H110z' fill='#00F'/><path d='M110 110h100v100H110z' "
    "fill='#0F0'/></svg>";

// A screen on which a pixel is four units.
class DrawFixture : public EngineFixture {
 protected:
  DrawFixture() { device.SetSize(360, 640); }

  Sprite MakeSprite(const std::string& path, std::string_view svg) {
    WriteFile(scratch / "resources" / (path + ".svg"), svg);
    return LoadSprite(path);
  }

  template <class T>
  static T& Add(Vec2 at, Vec2 size, const Component* parent = nullptr) {
    // This Ref goes away on return, so the returned reference is good only while the engine keeps
    // the object.
    const Ref<Object> object = Object::Create("Graphic", parent ? &parent->object() : nullptr);
    object->transform().SetLocalPosition(at);
    object->transform().SetSize(size);
    return *object->AddComponent<T>();
  }

  static Image& AddBox(Vec2 at, Vec2 size, Pixel color, const Component* parent = nullptr) {
    Image& image = Add<Image>(at, size, parent);
    image.color = Color::Rgb(color);
    return image;
  }

  Image& AddFlag(Vec2 at, Vec2 size = Vec2(200), const Component* parent = nullptr) {
    Image& image = Add<Image>(at, size, parent);
    image.sprite = MakeSprite("Flag", kFlag);
    return image;
  }

  const Renderer::Stats& Draw(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(true);
    return Service<Renderer>().stats();
  }

  Pixel At(float x, float y) { return At(device.viewport(), x, y); }
  static Pixel At(const Viewport& viewport, float x, float y) {
    // Units count up from the bottom and rows down from the top, so y is flipped. At (720, 1280)
    // the density is 360 / 1440 = 0.25, which gives row 320 and column 180. y must be above 0,
    // since 0 gives row 640, one past the last.
    const float density = viewport.width / kScreenSize.x;
    return viewport.pixels[static_cast<int>((kScreenSize.y - y) * density) * viewport.stride +
                           static_cast<int>(x * density)];
  }

  std::vector<Pixel> Pixels() {
    const Viewport viewport = device.viewport();
    return {viewport.pixels, viewport.pixels + viewport.stride * viewport.height};
  }
};

// Compares red, green and blue, each with a tolerance of 3 steps out of 255, and ignores alpha.
MATCHER_P(IsNear, expected, "") {
  for (const int shift : {0, 8, 16}) {
    if (std::abs(int(arg >> shift & 255) - int(expected >> shift & 255)) > 3) return false;
  }
  return true;
}

}  // namespace ww
