#include "engine/ui/polyline.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(Polyline);

void Polyline::Describe(Type<Polyline>& type) {
  type.Base<Graphic>();
  type.Field("points", &Polyline::points);
  type.Field("width", &Polyline::width);
}

}  // namespace ww
