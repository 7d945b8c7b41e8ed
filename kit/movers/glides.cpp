/*
 * Glides an object to a goal at a steady speed and sends a message on arrival. Move starts
 * MoveAni, which waits for GlideTo and then tells the target. MoveHelper adds a sound and a
 * trigger flag to this, and MoveHelperPosSetter places an object before it starts a helper.
 */
#include "kit/movers/glides.h"

#include "app/sound/sound_manager.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(FocusHelper);
WW_COMPONENT(MoveHelper);
WW_COMPONENT(MoveHelperPosSetter);

void Glider::Describe(Type<Glider>& type) {
  type.Field("moveTarget", &Glider::moveTarget);
  type.Field("toPos", &Glider::toPos);
  type.Field("speed", &Glider::speed);
  type.Field("target", &Glider::target);
  type.Field("stringCallback", &Glider::stringCallback);
  type.Message("Move", &Glider::Move);
  type.Check([](Glider& self) {
    if (self.speed <= 0) throw Error("a glide without speed never arrives");
    CheckValueMessage(self.target, self.stringCallback, "");
  });
}

void Glider::Init(Object* moveTarget, Object* toPos) {
  this->moveTarget = moveTarget;
  this->toPos = toPos;
}

void Glider::SetCallback(Object* target, std::string stringCallback) {
  this->target = target;
  this->stringCallback = std::move(stringCallback);
}

// The goal is read once, here, so a toPos that moves later isn't followed. Both moveTarget and
// toPos must be set by now.
void Glider::Move() { glide_ = StartRoutine(MoveAni(moveTarget, toPos->transform().position())); }

Routine GlideTo(Ref<Object> moved, Vec2 goal, float speed) {
  do {
    Transform& place = moved->transform();
    // At a speed of 500 and a frame of 0.02 seconds the step is 10.
    place.SetPosition(Approach(place.position(), goal, Time::Delta() * speed));
    co_await EndOfFrame();
    // The object may have gone during the wait, and the loop condition reads its position. MoveAni
    // tests it again and then sends nothing.
    if (!moved) co_return;
  } while (glm::distance(moved->transform().position(), goal) >= 1);
  // Less than 1 is left, and this closes it, so the object rests exactly on the goal.
  moved->transform().SetPosition(goal);
}

Routine Glider::MoveAni(Ref<Object> moved, Vec2 goal) {
  co_await GlideTo(moved, goal, speed);
  // The target and its method are read on arrival, so a SetCallback during the glide still takes
  // effect.
  if (moved) SendValue(target, stringCallback);
}

void MoveHelper::Describe(Type<MoveHelper>& type) {
  type.Base<Glider>();
  type.Field("isAnimationMoveTrigger", &MoveHelper::isAnimationMoveTrigger);
  type.Message("MoveFromLastInvenItemPos", &MoveHelper::MoveFromLastInvenItemPos);
}

void MoveHelper::Move() {
  Glider::Move();
  if (IsMoving()) PlaySfx(SoundCode::SFX_18);
}

void MoveHelper::MoveFromLastInvenItemPos() {
  // Placed first, because the glide sets out from wherever moveTarget stands.
  moveTarget->transform().SetPosition(CurrentGame()->GetLastInvenItemPos());
  Move();
}

void MoveHelper::OnUpdate() {
  // The exchange clears the flag, so setting it once starts one glide rather than one in every
  // frame.
  if (std::exchange(isAnimationMoveTrigger, false)) Move();
}

void MoveHelperPosSetter::Describe(Type<MoveHelperPosSetter>& type) {
  using Self = MoveHelperPosSetter;
  type.Field("copyPos", &Self::copyPos).Required();
  type.Field("linkedMoveHelper", &Self::linkedMoveHelper);
  type.Message("SetPos", &Self::SetPos);
  type.Message("StartMoveHelper", &Self::StartMoveHelper);
  type.Message("StartMoveHelper_UseLink", &Self::StartMoveHelper_UseLink);
}

void MoveHelperPosSetter::StartMoveHelper() {
  SetPos();
  if (const auto helper = GetComponent<MoveHelper>()) helper->Move();
}

void MoveHelperPosSetter::StartMoveHelper_UseLink() {
  if (!linkedMoveHelper) return;
  // This places the linked helper's own object. The glide sets out from there only if that object
  // is also its moveTarget.
  linkedMoveHelper->transform().SetPosition(copyPos->transform().position());
  linkedMoveHelper->Move();
}

}  // namespace ww
