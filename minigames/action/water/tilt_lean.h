// Shows a sideways tilt on its way, before anything spills.
#pragma once

#include <vector>

#include "kit/polling.h"

namespace ww {

// Every frame, from the phone's roll away from upright: each of `leaners` turns toward the low
// side (`turnRate` degrees per degree of roll, at most `maxTurn`), and rocks a little once the roll
// passes `wobbleFrom`; each of `sliders` moves toward the high side, as a level's bubble does
// (`slideRate` units per degree, at most `maxSlide`). Rests are taken when the component starts.
class TiltLean final : public Component {
 public:
  std::vector<Ref<Object>> leaners;
  std::vector<Ref<Object>> sliders;
  float turnRate = 0.15f;
  float maxTurn = 18;
  float wobbleFrom = 45;
  float slideRate = 1;
  float maxSlide = 60;

  static void Describe(Type<TiltLean>& type);

  // Degrees from upright, positive when the right edge is low; up to 180 either way.
  static float Roll();

  void OnStart() override;
  void OnUpdate() override;

 private:
  std::vector<float> restTurns_;
  std::vector<float> restXs_;
  float clock_ = 0;
};

}  // namespace ww
