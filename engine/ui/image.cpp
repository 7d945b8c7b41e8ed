/*
 * Describes the image's fields, reads its slice borders, and answers hits by the picture's own
 * opacity.
 */
#include "engine/ui/image.h"

#include "engine/core/type.h"
#include "engine/draw/picture_files.h"

namespace ww {

WW_COMPONENT(Image);

Slice Codec<Slice>::Read(const Data& data, Object&) {
  const std::span<const Data> sides = data.OneOrMany();
  if (sides.size() != 1 && sides.size() != 4) data.Fail("expected one number or four");
  // The remainder makes a single number serve for all four sides, since every index becomes 0.
  const auto side = [&](size_t index) { return sides[index % sides.size()].AsFloat(); };
  return {side(0), side(1), side(2), side(3)};
}

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>();
  type.Field("sprite", &Image::sprite);
  type.Field("shape", &Image::shape);
  type.Field("radius", &Image::radius);
  type.Field("slice", &Image::slice);
  type.Field("fillAmount", &Image::fillAmount);
  type.Field("fillMethod", &Image::fillMethod);
  type.Field("preserveAspect", &Image::preserveAspect);
  type.Field("minHitAlpha", &Image::minHitAlpha);
  type.Message("SetNativeSize", &Image::SetNativeSize);
}

bool Image::IsSolidAt(Vec2 share) const {
  if (minHitAlpha <= 0 || !sprite) return true;
  // Shares count from the bottom but the picture's rows from the top, hence the flip. The reach is
  // one picture unit, so the sample covers two units each way around the point.
  const Vec2 point(share.x, 1 - share.y), reach = 1.0f / sprite.size();
  const Bitmap sample = RasteriseSvg(sprite.Document({1, 1}, {point - reach, point + reach}));
  // The top byte is the alpha. A minimum of 0.5 asks for 127.5, so 128 takes the hit and 127 does
  // not.
  return static_cast<float>(*sample.row(0) >> 24) >= minHitAlpha * 255;
}

void Image::SetNativeSize() {
  if (sprite) transform().SetSize(sprite.size());
}

}  // namespace ww
