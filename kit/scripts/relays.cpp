/*
 * Turns messages from a stage into single steps: a picture switched, an animation played, a call
 * passed on. The components share no state and do not call each other. Most of the work is one
 * line, so the Check functions carry the care, refusing a set-up whose states or stage script are
 * absent.
 */
#include "kit/scripts/relays.h"

#include "engine/animation/animator.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "kit/polling.h"

namespace ww {

WW_COMPONENT(GrandMotherSetter);
WW_COMPONENT(WayPointGame);
WW_COMPONENT(CustomCollisionMouse);
WW_COMPONENT(TrapObserverGame);
WW_COMPONENT(CustomShowItemImage);
WW_COMPONENT(CustomPlayCatHandAnimation);

void GrandMotherSetter::Describe(Type<GrandMotherSetter>& type) {
  using Self = GrandMotherSetter;
  type.Field("grandMotherImg", &Self::grandMotherImg).Required();
  type.Message("StartFadeIn", &Self::StartFadeIn);
  type.Message("EndFadeOut", &Self::EndFadeOut);
}

// Only the Image is switched, not its object. It goes on as the fade in starts and off as the fade
// out ends, so it stays enabled during both.
void GrandMotherSetter::StartFadeIn() { grandMotherImg->SetEnabled(true); }

void GrandMotherSetter::EndFadeOut() { grandMotherImg->SetEnabled(false); }

void WayPointGame::Describe(Type<WayPointGame>& type) {
  using Self = WayPointGame;
  type.Field("moveAni", &Self::moveAni).Required();
  type.Field("leftResult", &Self::leftResult).Required();
  type.Field("rightResult", &Self::rightResult).Required();
  type.Message("MoveLeft", &Self::MoveLeft);
  type.Message("MoveRight", &Self::MoveRight);
  type.Check(&Self::Check);
}

// The state names are plain text in the two moves below, so they are compared with the animators
// here.
void WayPointGame::Check() const {
  CheckStates(moveAni->object(), {"Left", "Right"});
  CheckStates(leftResult->object(), {"Start"});
  CheckStates(rightResult->object(), {"Start"});
}

// Both animators start in the same call; the result does not wait for the walk, so any delay has
// to be part of its "Start" state.
void WayPointGame::MoveLeft() {
  moveAni->Play("Left");
  leftResult->Play("Start");
}

void WayPointGame::MoveRight() {
  moveAni->Play("Right");
  rightResult->Play("Start");
}

void CustomCollisionMouse::OnContactEnter(const Contact& contact) {
  // The flag goes one way: nothing sets it back to true, so after the first touch of the floor
  // CheckMouseMove stays false.
  if (contact.isTrigger && contact.other.name() == "RightFloor") isMove_ = false;
}

void TrapObserverGame::Describe(Type<TrapObserverGame>& type) {
  type.Field("trap", &TrapObserverGame::trap).Required();
  type.Message("EnableTrap", &TrapObserverGame::EnableTrap);
}

void TrapObserverGame::EnableTrap() { trap->takesHits = true; }

void CustomShowItemImage::Describe(Type<CustomShowItemImage>& type) {
  type.Field("wings", &CustomShowItemImage::wings).Required();
  type.Message("ShowWingsImage", &CustomShowItemImage::ShowWingsImage);
}

void CustomPlayCatHandAnimation::Describe(Type<CustomPlayCatHandAnimation>& type) {
  using Self = CustomPlayCatHandAnimation;
  type.Field("game", &Self::game).Required();
  type.Message("PlayCatAnimation", &Self::PlayCatAnimation);
  // CatHandStage is an interface and no Component itself, so the field can only hold the object,
  // and the script on it is looked up here and again at each call.
  type.Check([](Self& self) {
    if (!self.game->GetComponent<CatHandStage>())
      throw Error("game needs the ladder's stage script");
  });
}

// Passes the number on as it is, without testing its range: "3" calls CatAnimationPos(3). A text
// such as "x" is logged and the stage is not called.
void CustomPlayCatHandAnimation::PlayCatAnimation(const std::string& msg) {
  const auto stage = game ? game->GetComponent<CatHandStage>() : nullptr;
  if (!stage) return LogError("{}: no ladder stage to bring the cat out", Where());
  const std::optional<int> number = ParseInt(msg);
  if (!number) return LogError("{}: \"{}\" is not the number of a line", Where(), msg);
  stage->CatAnimationPos(*number);
}

}  // namespace ww
