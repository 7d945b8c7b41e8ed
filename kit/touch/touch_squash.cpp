#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/input/handlers.h"

namespace ww {
namespace {

// Answers a press at once with a shared clip, so that the player knows the thing can be touched.
class TouchSquash final : public Component, public PressHandler {
 public:
  std::string clip = "squash";

  static void Describe(Type<TouchSquash>& type) { type.Field("clip", &TouchSquash::clip); }

  void OnPress(const PointerEvent&) override { PlayClip(object(), clip); }
};

WW_COMPONENT(TouchSquash);

}  // namespace
}  // namespace ww
