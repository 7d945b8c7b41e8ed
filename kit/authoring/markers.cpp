// Components without behaviour, which a template may carry to mark an object.
#include "engine/engine.h"

namespace ww {

class ObjectPicker final : public Component {
 public:
  Ref<Object> findTarget;

  static void Describe(Type<ObjectPicker>& type) {
    type.Field("findTarget", &ObjectPicker::findTarget);
  }
};

class PerspectiveImage final : public Component {};
class GridWordsGame final : public Component {};
class CrosshairSetter final : public Component {};

WW_COMPONENT(ObjectPicker);
WW_COMPONENT(PerspectiveImage);
WW_COMPONENT(GridWordsGame);
WW_COMPONENT(CrosshairSetter);

}  // namespace ww
