/*
 * A throw is judged from the swipe and from where the camera faces. The ball's control stores the
 * press point, and on release either asks the stage to play one of two endings or lets the ball
 * drop and reports a loss after a delay. Both endings hide the ball, and the block also reports
 * the game over. TurningView places its panels by the device's yaw, independently of that
 * judgement. CustomH47Ball steers a ball by tilt once its animator is off, and a contact with the
 * goal post hands it back to the animator.
 */
#include "minigames/action/hoops/turn_away.h"

#include <cmath>

#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kTurnedAway = 100;  // Degrees either way.
constexpr float kLeastSwipe = 10;   // Units up that make a throw.

bool IsBlocked() {
  const auto game = CurrentGame();
  // Without a current game nothing counts as blocked.
  return game && (game->IsScreenBlocked() || game->isGameFinished);
}

}  // namespace

WW_COMPONENT(TurningView);
WW_COMPONENT(CustomH47Stage);
WW_COMPONENT(CustomBasketBallControll);
WW_COMPONENT(CustomH47Ball);
WW_COMPONENT(CustomCheckAnimationEvent);

void TurningView::Describe(Type<TurningView>& type) {
  using Self = TurningView;
  type.Field("panels", &Self::panels);
  type.Field("unitsPerDegree", &Self::unitsPerDegree);
  type.Check([](Self& self) {
    CheckEntries("panels", self.panels);
    if (self.panels.empty()) throw Error("a turning view needs panels");
  });
}

void TurningView::OnUpdate() {
  yaw_ = Input::Yaw();
  // The check in Describe refuses an empty list, which would make this a division by zero.
  const float share = 360.0f / static_cast<float>(panels.size());
  for (size_t i = 0; i < panels.size(); ++i) {
    // Its bearing from where the view faces, -180 to 180; to the left is on the left.
    const float bearing = std::remainder(share * static_cast<float>(i) - yaw_, 360.0f);
    // With four panels and a yaw of 350, panel 0 is at -350, which wraps to a bearing of 10, so it
    // stands 10 * unitsPerDegree left of the middle.
    panels[i]->transform().anchoredPosition.x = -bearing * unitsPerDegree;
  }
}

void CustomH47Stage::Describe(Type<CustomH47Stage>& type) {
  using Self = CustomH47Stage;
  type.Field("mainCamera", &Self::mainCamera);
  type.Field("arCamera", &Self::arCamera).Required();
  type.Field("basketBall", &Self::basketBall).Required();
  type.Field("playerAnim", &Self::playerAnim).Required();
  type.Field("clearAnim", &Self::clearAnim).Required();
  type.Field("isEnded", &Self::isEnded);
  type.Field("isGoal", &Self::isGoal);
  type.Message("PlayClearAnimation", &Self::PlayClearAnimation);
  type.Message("PlayPlayerAnimation", &Self::PlayPlayerAnimation);
  type.Message("SetGame", &Self::SetGame);
  type.Message("CheckIsEndGame", &Self::CheckIsEndGame);
  type.Check([](Self& self) { CheckStates(self.playerAnim->object(), {"Block"}); });
}

void CustomH47Stage::OnCreate() {
  // gameContent stays unset when there is no "Canvas" or it has no children.
  if (const Ref<Object> canvas = Find("Canvas"); canvas && canvas->childCount() > 0) {
    gameContent = canvas->Child(0);
  }
  if (arCamera) {
    if (mainCamera) mainCamera->SetActive(false);
    arCamera->object().SetActive(true);
  }
}

// Reports nothing to the game scene itself, unlike PlayPlayerAnimation.
void CustomH47Stage::PlayClearAnimation() {
  basketBall->SetActive(false);
  clearAnim->object().SetActive(true);
}

void CustomH47Stage::PlayPlayerAnimation() {
  basketBall->SetActive(false);
  // Describe checks that the player has this state. The zeros start it from its beginning on the
  // first layer.
  playerAnim->Play("Block", 0, 0);
  if (const auto game = CurrentGame()) game->CustomResult_GameOver("NoGoal");
}

void CustomBasketBallControll::Describe(Type<CustomBasketBallControll>& type) {
  using Self = CustomBasketBallControll;
  type.Field("game", &Self::game).Required();
  type.Field("rigid", &Self::rigid).Required();
  type.Field("dropReportTime", &Self::dropReportTime);
  type.TakesHits();
}

// Wraps to -180 to 180, so that a turn to either side is measured from straight ahead: 270 becomes
// -90.
float CustomBasketBallControll::SignedYaw(float yaw) { return std::remainder(yaw, 360.0f); }

bool CustomBasketBallControll::IsTurnedAway(float yaw) {
  // A yaw from 100 to 260 counts: 260 wraps to -100 and is away, while 270 wraps to -90 and is
  // not.
  return std::abs(SignedYaw(yaw)) >= kTurnedAway;
}

void CustomBasketBallControll::OnStart() { camera = game->arCamera; }

bool CustomBasketBallControll::TakesPresses() const { return !isUsed_ && !IsBlocked(); }

void CustomBasketBallControll::OnPress(const PointerEvent& event) {
  startTouchPos = Vec3(event.position, 0);
  if (Global.isDebug) Log("-- ball pressed at {}, {}", event.position.x, event.position.y);
}

void CustomBasketBallControll::OnRelease(const PointerEvent& event) {
  // Asked again at release, because the game may have been blocked or finished since the press.
  if (isUsed_ || IsBlocked()) return;
  // The ball is spent by its first accepted release, whatever the swipe was.
  isUsed_ = true;
  endTouchPos = Vec3(event.position, 0);
  const float swipe = endTouchPos.y - startTouchPos.y;
  if (const auto scene = CurrentGame()) scene->ScreenBlock();
  // A press at 200 released at 215 is a throw. A rise of exactly 10, a plain tap or a downward
  // swipe drops the ball.
  if (swipe > kLeastSwipe) {
    // Without a camera the throw counts as not turned away, and is blocked.
    const bool isAway = camera && IsTurnedAway(camera->eulerY());
    isAway ? game->PlayClearAnimation() : game->PlayPlayerAnimation();
    return;
  }
  rigid->isDynamic = true;
  rigid->gravityScale = 1;
  StartRoutine(ReportDrop());
}

// The ball falls out of the player's hands and rolls away; the try is lost.
Routine CustomBasketBallControll::ReportDrop() {
  co_await Seconds(dropReportTime);
  // The scene is looked up after the wait, so no pointer to it is held meanwhile.
  if (const auto scene = CurrentGame()) scene->CustomResult(false);
}

void CustomH47Ball::Describe(Type<CustomH47Ball>& type) {
  using Self = CustomH47Ball;
  type.Field("stage", &Self::stage);
  type.Field("ballAnim", &Self::ballAnim).Required();
  type.Field("checkAirball", &Self::checkAirball);
  type.Field("speed", &Self::speed);
  type.Field("ballRigid", &Self::ballRigid).Required();
  type.Message("DisableAnimator", &Self::DisableAnimator);
  type.Message("SetActiveFalseAirBall", &Self::SetActiveFalseAirBall);
  type.Message("PlayGoalAnimation", &Self::PlayGoalAnimation);
}

void CustomH47Ball::OnStart() {
  if (checkAirball) checkAirball->SetActive(false);
}

void CustomH47Ball::OnUpdate() {
  // Tilt moves the ball only while its animator is off, which DisableAnimator brings about.
  if (ballAnim->IsEnabled()) return;
  Vec2 direction = Input::Acceleration();
  // Only a tilt longer than 1 is shortened, so a gentle one keeps its strength: (3, 4) becomes
  // (0.6, 0.8), of which x is used.
  if (glm::length(direction) > 1) direction = glm::normalize(direction);
  // The vertical speed is set back to 0 on every such update.
  ballRigid->velocity = {speed * direction.x * Time::Delta(), 0};
}

void CustomH47Ball::DisableAnimator() {
  ballAnim->SetEnabled(false);
  object().SetSiblingIndex(2);
  if (checkAirball) checkAirball->SetActive(true);
}

void CustomH47Ball::SetActiveFalseAirBall() {
  if (checkAirball) checkAirball->SetActive(false);
}

void CustomH47Ball::OnContactEnter(const Contact& contact) {
  const std::string& name = contact.other.object().name();
  // Triggers end here with at most a debug line, so only a solid contact can reach the goal test.
  if (contact.isTrigger) {
    if (name == "CheckAirBall" && Global.isDebug) Log("NoGoal");
    return;
  }
  // Contacts while the animator runs are ignored. Switching it on below therefore also stops the
  // tilt steering and keeps a second contact from counting.
  if (name != "GoalPost" || ballAnim->IsEnabled()) return;
  ballAnim->SetEnabled(true);
  object().SetActive(false);
  if (Global.isDebug) Log("Goal");
}

void CustomCheckAnimationEvent::Describe(Type<CustomCheckAnimationEvent>& type) {
  using Self = CustomCheckAnimationEvent;
  type.Field("stage", &Self::stage).Required();
  type.Message("Stage47SetAnimationEvent", &Self::Stage47SetAnimationEvent);
}

void CustomCheckAnimationEvent::Stage47SetAnimationEvent() {
  // An object without a CustomH47Stage lets the event pass without effect.
  if (const auto found = stage->GetComponent<CustomH47Stage>()) found->SetGame();
}

}  // namespace ww
