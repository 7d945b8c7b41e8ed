/*
 * Turns the gravity reading into a roll angle and sets leaners and sliders from it each frame.
 * Offsets are added to the rests that OnStart stored, not to the current pose, so they don't build
 * up.
 */
#include "minigames/action/water/tilt_lean.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace ww {
namespace {

constexpr float kWobbleDegrees = 3;
constexpr float kWobblePerSecond = 2;

}  // namespace

WW_COMPONENT(TiltLean);

void TiltLean::Describe(Type<TiltLean>& type) {
  using Self = TiltLean;
  type.Field("leaners", &Self::leaners);
  type.Field("sliders", &Self::sliders);
  type.Field("turnRate", &Self::turnRate);
  type.Field("maxTurn", &Self::maxTurn);
  type.Field("wobbleFrom", &Self::wobbleFrom);
  type.Field("slideRate", &Self::slideRate);
  type.Field("maxSlide", &Self::maxSlide);
  type.Check([](Self& self) {
    if (self.leaners.empty() && self.sliders.empty()) throw Error("needs leaners or sliders");
  });
}

float TiltLean::Roll() {
  const Vec3 down = Input::Acceleration();
  // Lying flat, the phone has no sideways direction, so it counts as upright.
  if (down.x == 0 && down.y == 0) return 0;
  // Upright, (0, -1), gives 0; with the right edge down, (1, 0), it gives 90.
  return std::atan2(down.x, -down.y) / kRadiansPerDegree;
}

void TiltLean::OnStart() {
  for (const Ref<Object>& leaner : leaners) restTurns_.push_back(leaner->transform().turn());
  for (const Ref<Object>& slider : sliders)
    restXs_.push_back(slider->transform().localPosition().x);
}

void TiltLean::OnUpdate() {
  const float roll = Roll();
  // A roll of 40 at rate 0.15 turns by -6; from 120 on the limit of 18 holds.
  float turn = std::clamp(-roll * turnRate, -maxTurn, maxTurn);
  if (std::abs(roll) >= wobbleFrom) {
    // Added after the clamp, so the rocking goes up to 3 degrees past maxTurn.
    turn +=
        kWobbleDegrees * std::sin(Time::Now() * kWobblePerSecond * 2 * std::numbers::pi_v<float>);
  }
  for (size_t i = 0; i < leaners.size(); ++i) leaners[i]->transform().SetTurn(restTurns_[i] + turn);
  const float slide = std::clamp(-roll * slideRate, -maxSlide, maxSlide);
  for (size_t i = 0; i < sliders.size(); ++i) {
    Transform& place = sliders[i]->transform();
    place.SetLocalPosition({restXs_[i] + slide, place.localPosition().y});
  }
}

}  // namespace ww
