#pragma once

#include <array>

#include "engine/resources/sprite.h"
#include "engine/ui/graphic.h"

namespace ww {

enum class ImageShape { Rectangle, Oval };
constexpr auto EnumNames(ImageShape) { return std::array{"Rectangle", "Oval"}; }

// The side that a partly filled image starts from. Radial runs clockwise from the top.
enum class FillMethod { Left, Right, Bottom, Top, Radial };
constexpr auto EnumNames(FillMethod) {
  return std::array{"Left", "Right", "Bottom", "Top", "Radial"};
}

// The borders of a picture that keep their size when it is stretched, in the picture's own units.
struct Slice {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const Slice&) const = default;
};

// `[left, bottom, right, top]`, or one number for all.
template <>
struct Codec<Slice> {
  static Slice Read(const Data& data, Object&);
};

// A picture tinted by the colour or, without one, a shape of that colour.
class Image : public Graphic {
 public:
  Sprite sprite;
  ImageShape shape = ImageShape::Rectangle;
  float radius = 0;  // Of a rectangle's corners; at most half its short side counts.
  Slice slice;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Left;
  bool preserveAspect = false;
  float minHitAlpha = 0;  // Where the picture is more transparent than this, hits pass through.

  static void Describe(Type<Image>& type);

  // Gives the object the picture's own size.
  void SetNativeSize();

  float PreferredWidth() const override { return sprite.size().x; }
  float PreferredHeight(float) const override { return sprite.size().y; }
  bool IsSolidAt(Vec2 share) const override;
};

}  // namespace ww
