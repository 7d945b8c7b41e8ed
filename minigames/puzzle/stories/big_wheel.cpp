/*
 * Turns a wheel by the pointer's direction around its centre. A press stores that direction and
 * the wheel's turn; each drag works out the new turn from these two, not from the previous frame,
 * and then sets the cabins. Once the wheel stands in the stop range, a drag plays "Run" instead of
 * turning it.
 */
#include "minigames/puzzle/stories/big_wheel.h"

#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"

namespace ww {

WW_COMPONENT(PlayGroundBigWheel);

void PlayGroundBigWheel::Describe(Type<PlayGroundBigWheel>& type) {
  using Self = PlayGroundBigWheel;
  type.TakesHits();
  type.Field("parent", &Self::parent).Required();
  type.Field("anim", &Self::anim);
  type.Check([](Self& self) {
    const auto anim = self.anim ? self.anim : self.GetComponent<Animator>();
    if (!anim || !anim->HasState("Run")) throw Error("the big wheel needs an animator with Run");
  });
}

float PlayGroundBigWheel::GetAngle(Vec3 start, Vec3 end) {
  return std::atan2(end.y - start.y, end.x - start.x) * 180 / std::numbers::pi_v<float>;
}

// Update, press and drag all call this, so whichever comes first fills anim and children. The
// cabins are listed once; one added later is not in the list.
void PlayGroundBigWheel::Prepare() {
  if (isPrepared_) return;
  isPrepared_ = true;
  if (!anim) anim = GetComponent<Animator>();
  children = parent->Children();
}

float PlayGroundBigWheel::PointerAngle(Vec2 pointer) const {
  return GetAngle(Vec3(parent->transform().position(), 0), Vec3(pointer, 0));
}

void PlayGroundBigWheel::OnPress(const PointerEvent& event) {
  Prepare();
  startAngle = PointerAngle(event.position);
  currentAngle = parent->transform().worldTurn();
}

void PlayGroundBigWheel::OnDrag(const PointerEvent& event) {
  Prepare();
  const float angle = PointerAngle(event.position);
  // Counter-clockwise moves the reference along, so the wheel never turns back past the press.
  if (angle > startAngle) {
    startAngle = angle;
    return;
  }
  const float world = parent->transform().worldTurn();
  // This reads the turn that an earlier drag left, so "Run" plays on the next drag after the wheel
  // has entered the range, not on the one that brought it there.
  if (world >= kStopFrom && world <= kStopTo) {
    anim->Play("Run");
    return;
  }
  float turned = angle - startAngle;
  // A drag from 90 down to 60 degrees gives -30, kept as 330, which is the same position as 30
  // clockwise.
  if (turned < 0) turned += 360;
  targetAngle = currentAngle + turned;
  rotate = turned;
  parent->transform().SetTurn(currentAngle + turned);
  KeepCabinsUpright();
}

void PlayGroundBigWheel::KeepCabinsUpright() {
  // The z of the wheel's rotation as a quaternion: under a degree whatever the wheel's turn.
  const float z = std::sin(parent->transform().worldTurn() * std::numbers::pi_v<float> / 360);
  for (const Ref<Object>& cabin : children) {
    if (cabin) cabin->transform().SetWorldTurn(-z);
  }
}

}  // namespace ww
