// The long nose of games 62 and 10062: a slider along the nose that, pushed to its very end,
// switches the television on.
#pragma once

#include "kit/wiring.h"

namespace ww {

class Slider;

class PinocioGame final : public Component {
 public:
  static constexpr float kLeast = 0.02f;  // The nose never goes back quite into the face.

  Ref<Slider> slider;
  Ref<Object> tvOffObj, tvOnObj;
  Ref<Object> man, manOver;  // In the hard game the man is swapped for his soaked replacement.

  static void Describe(Type<PinocioGame>& type);

  // Bound to the slider's value-changed event.
  void ChangedSlider();
};

}  // namespace ww
