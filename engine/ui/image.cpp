#include "engine/ui/image.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(Image);

Slice Codec<Slice>::Read(const Data& data, Object&) {
  const std::span<const Data> sides = data.OneOrMany();
  if (sides.size() != 1 && sides.size() != 4) data.Fail("expected one number or four");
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
  type.Message("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  if (sprite) transform().SetSize(sprite.size());
}

}  // namespace ww
