/*
 * Registers the component and describes its six events under the names of their members; which of
 * them hold calls decides what it takes from the pointer.
 */
#include "engine/input/pointer_binding.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(PointerBinding);

void PointerBinding::Describe(Type<PointerBinding>& type) {
  type.TakesHits();
  type.Field("onPress", &PointerBinding::onPress);
  type.Field("onRelease", &PointerBinding::onRelease);
  type.Field("onClick", &PointerBinding::onClick);
  type.Field("onBeginDrag", &PointerBinding::onBeginDrag);
  type.Field("onDrag", &PointerBinding::onDrag);
  type.Field("onEndDrag", &PointerBinding::onEndDrag);
}

}  // namespace ww
