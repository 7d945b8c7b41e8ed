#include <algorithm>
#include <optional>

#include "engine/engine.h"
#include "platform/geometry.h"

namespace ww {
namespace {

// Slides its object sideways so that it stays `margin` inside the screen, as a speech balloon near
// an edge must. It reckons from where it was put each frame, so it follows whatever moves or pops
// the parent. With a `tether`, the parent's pivot (a balloon's tip) stays that far inside its ends.
class StayOnScreen final : public Component {
 public:
  float margin = 24;
  float tether = 0;  // 0 lets it go as far as it must.

  static void Describe(Type<StayOnScreen>& type) {
    type.Field("margin", &StayOnScreen::margin);
    type.Field("tether", &StayOnScreen::tether);
  }

  void OnEnable() override {
    if (!home_) home_ = transform().anchoredPosition.x;
  }

  void OnLateUpdate() override {
    Transform& place = transform();
    const Object* parent = object().parent();
    const float scale = parent ? parent->transform().worldScale().x : 1;
    if (std::abs(scale) < 1e-3f) return;
    place.anchoredPosition.x = *home_;
    const Rect box = place.WorldBounds();
    float shift = 0;
    if (box.min.x < margin) shift = margin - box.min.x;
    if (box.max.x > kScreenSize.x - margin) shift = kScreenSize.x - margin - box.max.x;
    float x = *home_ + shift / scale;
    if (const float width = place.size().x; tether > 0 && width > 2 * tether) {
      x = std::clamp(x, tether - (1 - place.pivot.x) * width, place.pivot.x * width - tether);
    }
    place.anchoredPosition.x = x;
  }

 private:
  std::optional<float> home_;
};

WW_COMPONENT(StayOnScreen);

}  // namespace
}  // namespace ww
