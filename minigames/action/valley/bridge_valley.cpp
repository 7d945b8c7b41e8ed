/*
 * A chain of delayed calls, ActiveRain to UpWater to ActiveFalseRain, floods the valley, and
 * StepFrame then runs the swim once a swimmer is active. Each frame it reads the tilt, changes the
 * leg if a turn has been reached, moves the swimmer, and updates the fade and the air, in that
 * order. isXwater and isYwater say which leg is on and decide which axis steers, which swimmer
 * moves and which air limit holds. Reaching the goal only sets isGoal; the clear follows in a
 * later frame with the phone upright. The second component copies the title and hides the
 * original's parent.
 */
#include "minigames/action/valley/bridge_valley.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr const char* kSwimming = "Swimming";
constexpr Vec2 kRainPlace{46, 638};
// Counted from the rain, the water starts at 2 seconds, stands high at 3, and the sideways leg is
// set at 3.5. kWaterToSwim has to exceed kWaterRise for the rise to end first.
constexpr float kRainToWater = 2, kWaterRise = 1, kWaterToSwim = 1.5f, kFade = 1;
// Where the water starts and ends its rise.
constexpr float kWaterLow = -1660, kWaterHigh = -1050;

void StopHits(Object& object) {
  if (const auto image = object.GetComponent<Image>()) image->takesHits = false;
}

}  // namespace

WW_COMPONENT(BridgeValleyGame);
WW_COMPONENT(BridgeValleyGame2);

void BridgeValleyGame::Describe(Type<BridgeValleyGame>& type) {
  using Self = BridgeValleyGame;
  type.Field("rain", &Self::rain).Required();
  type.Field("ropeArea", &Self::ropeArea).Required();
  type.Field("cloudGroup", &Self::cloudGroup).Required();
  type.Field("leftTree", &Self::leftTree).Required();
  type.Field("rightTree", &Self::rightTree).Required();
  type.Field("manObj", &Self::manObj).Required();
  type.Field("fallingWaterAni", &Self::fallingWaterAni).Required();
  type.Field("xWater", &Self::xWater).Required();
  type.Field("yWater", &Self::yWater).Required();
  type.Field("xSwimmer", &Self::xSwimmer).Required();
  type.Field("ySwimmer", &Self::ySwimmer).Required();
  type.Field("xSwimmerAnim", &Self::xSwimmerAnim).Required();
  type.Field("ySwimmerAnim", &Self::ySwimmerAnim).Required();
  type.Field("goalChecker", &Self::goalChecker).Required();
  type.Field("clearAnim", &Self::clearAnim).Required();
  type.Field("ClearText", &Self::ClearText);
  type.Field("moveSpeed", &Self::moveSpeed);
  type.Field("airGauge", &Self::airGauge);
  type.Field("gyroStrength", &Self::gyroStrength);
  type.Field("gyroZ", &Self::gyroZ);
  type.Field("leftOn", &Self::leftOn);
  type.Field("rightOn", &Self::rightOn);
  type.Field("showclearanim", &Self::showclearanim);
  type.Field("leftRoadImg", &Self::leftRoadImg);
  type.Field("rightRoadImg", &Self::rightRoadImg);
  type.Field("valleyArea", &Self::valleyArea);
  type.Field("clearAni", &Self::clearAni);
  type.Field("waterArea", &Self::waterArea);
  type.Field("SensorChecker", &Self::SensorChecker);
  type.Field("SensorLimiter", &Self::SensorLimiter);
  type.Field("GyroChecker", &Self::GyroChecker);
  type.Field("leftPos", &Self::leftPos);
  type.Field("rightPos", &Self::rightPos);
  // Invoke calls UpWater and ActiveFalseRain by these names, so a renamed message must be renamed
  // there too.
  type.Message("ActiveRain", &Self::ActiveRain);
  type.Message("UpWater", &Self::UpWater);
  type.Message("ActiveFalseRain", &Self::ActiveFalseRain);
  type.Message("HideClearText", &Self::HideClearText);
  type.Check([](Self& self) {
    CheckStates(self.xSwimmerAnim->object(), {kSwimming});
    CheckStates(self.ySwimmerAnim->object(), {kSwimming});
    for (const Ref<Object>& water : {self.xWater, self.yWater}) {
      if (!water->GetComponent<CanvasGroup>())
        throw Error("{} needs an alpha (a CanvasGroup) to fade", water->name());
    }
    if (self.xSwimmer->IsActive() || self.ySwimmer->IsActive())
      throw Error("the swimmers start off: the air is counted while either is on");
    // Zero would pin the swimmer, and a negative speed would swap the two directions.
    if (self.moveSpeed <= 0) throw Error("moveSpeed must be above 0");
  });
}

void BridgeValleyGame::OnStart() {
  temp = Input::RotationRate().z;
  xSwimmerAnim->Play(kSwimming, 1);
}

void BridgeValleyGame::OnUpdate() { StepFrame(Input::Acceleration(), Time::Delta()); }

// The rain stays on until ActiveFalseRain, which sets isXwater as it switches the rain off. From
// then on one of the two leg flags is set, since SetXYWater only exchanges them, so the guard
// holds through the whole swim.
void BridgeValleyGame::ActiveRain(const std::string&) {
  // The flood runs once: a second call would start the water and the fall again.
  if (rain->IsActive() || isXwater || isYwater || xWater->IsActive()) return;
  rain->transform().anchoredPosition = kRainPlace;
  DontDragObject();
  rain->SetActive(true);
  ropeArea->SetActive(false);
  Invoke("UpWater", kRainToWater);
}

void BridgeValleyGame::UpWater() {
  xWater->SetActive(true);
  xWater->transform().anchoredPosition.y = kWaterLow;
  TweenLocalY(*xWater, kWaterHigh, kWaterRise);
  Invoke("ActiveFalseRain", kWaterToSwim);
}

void BridgeValleyGame::ActiveFalseRain() {
  rain->SetActive(false);
  manObj->SetActive(false);
  // This chooses the leg; movement and the air count still wait until a swimmer is active.
  isXwater = true;
  fallingWaterAni->SetActive(true);
}

void BridgeValleyGame::HideClearText() {
  if (ClearText) ClearText->object().SetActive(false);
}

// Clouds and trees can no longer be touched once the flood has begun. Those without an Image are
// passed over.
void BridgeValleyGame::DontDragObject() {
  for (const auto& cloud : cloudGroup->children()) StopHits(*cloud);
  StopHits(*leftTree);
  StopHits(*rightTree);
}

void BridgeValleyGame::StepFrame(Vec3 reading, float delta) {
  if (xSwimmer->IsActive() || ySwimmer->IsActive()) {
    airTimer += delta;
    CheckGyro(reading);
    // Before MoveSwimmer, so the turn is judged by the position that the previous frame left.
    SetXYWater();
    if (!gameover) MoveSwimmer();
    if (isXwater) {
      ActiveXWaterAni();
    } else if (isYwater) {
      ActiveYWaterAni();
    }
  }
  if (isGoal) {
    PlayClearAnimation();
  } else if (goalChecker->IsActive() && ySwimmer->transform().anchoredPosition.y >=
                                            goalChecker->transform().anchoredPosition.y) {
    // Kept once set. Holding the phone upright, as the clear asks, also steers the vertical
    // swimmer down again, and he may sink below the goal while the clear is still awaited.
    isGoal = true;
  }
  if (airGauge) {
    if (const auto gauge = airGauge->GetComponent<Image>()) {
      // Both legs are drawn on the scale of the longer limit. The sideways leg starts at 14 /
      // 16.5, about 0.85 full. The timer is not reset at the turn, but the limit grows by 2.5
      // seconds: turning at 10 seconds lifts the gauge from 4 / 16.5 to 6.5 / 16.5.
      const float limit = isYwater ? kYAir : kXAir;
      gauge->fillAmount = Clamp01((limit - airTimer) / kYAir);
    }
  }
}

void BridgeValleyGame::CheckGyro(Vec3 reading) {
  dir = reading;
  // A reading between -0.2 and 0.2 is neither, and the swimmer rests. On the vertical leg isRight
  // means up and isLeft down.
  const auto steer = [this](float along) {
    isRight = along >= kRightTilt;
    isLeft = !isRight && along <= -kRightTilt;
  };
  if (isXwater) {
    steer(dir.x);
  } else if (isYwater) {
    steer(dir.y);
  }
}

void BridgeValleyGame::SetXYWater() {
  if (isXwater) {
    if (xSwimmer->transform().anchoredPosition.x < kXTurn) return;
    // Clears the old reading, so that PlayClearAnimation cannot take it for an upright phone in
    // this frame: a y of 0 is above -0.8. isRight and isLeft keep their values until the next
    // CheckGyro.
    dir = Vec3{0};
    isXwater = false;
    isYwater = true;
  } else if (isYwater) {
    if (ySwimmer->transform().anchoredPosition.y > kYTurn) return;
    dir = Vec3{0};
    isYwater = false;
    isXwater = true;
  }
}

void BridgeValleyGame::MoveSwimmer() {
  const float step = isRight ? moveSpeed : isLeft ? -moveSpeed : 0;
  if (isXwater) {
    float& x = xSwimmer->transform().anchoredPosition.x;
    // The limits lie just beyond the turns, 580 against 540 here and 1300 against 1290 below. A
    // limit short of its turn would keep the swimmer from reaching it.
    x = std::clamp(x + step, -kXLimit, kXLimit);
  } else if (isYwater) {
    float& y = ySwimmer->transform().anchoredPosition.y;
    y = std::clamp(y + step, -kYLimit, kYLimit);
  }
}

void BridgeValleyGame::Crossfade(Object& shown, Object& hidden) {
  // Started when the phase changes: a fade started afresh every frame would never finish.
  if (const auto group = shown.GetComponent<CanvasGroup>()) group->takesHits = true;
  if (const auto group = hidden.GetComponent<CanvasGroup>()) group->takesHits = false;
  TweenAlpha(shown, 1, kFade);
  TweenAlpha(hidden, 0, kFade);
}

void BridgeValleyGame::ActiveXWaterAni() {
  // exchange stores the new phase and returns the old one, so the fade starts in the first frame
  // of a leg and not in those that follow. The initial None makes the first leg fade in too.
  if (std::exchange(fadedTo_, Phase::Sideways) != Phase::Sideways) Crossfade(*xWater, *yWater);
  goalChecker->SetActive(false);
  TestAir(kXAir);
}

void BridgeValleyGame::ActiveYWaterAni() {
  if (std::exchange(fadedTo_, Phase::Vertical) != Phase::Vertical) Crossfade(*yWater, *xWater);
  // Set to the other swimmer's time each frame, so both figures are at the same point of the
  // stroke while one fades into the other.
  ySwimmerAnim->Play(kSwimming, xSwimmerAnim->CurrentState().normalizedTime);
  goalChecker->SetActive(true);
  TestAir(kYAir);
}

// The limit is the total time since the swim began, not the time of one leg. gameover is set
// before the report, so that the next frame does not report again.
void BridgeValleyGame::TestAir(float limit) {
  if (airTimer < limit || gameover || isClear) return;
  gameover = true;
  if (const auto game = CurrentGame()) game->GameOver("NeedAir", true);
}

void BridgeValleyGame::PlayClearAnimation() {
  // A swimmer who ran out of air stays failed, however the phone is held afterwards.
  if (gameover || isClear) return;
  // Upright means little sideways tilt and most of gravity along the phone's length: a reading of
  // x 0.1, y -0.95 passes, while x 0.1, y -0.7 does not. dir is the last reading that CheckGyro
  // kept.
  if (dir.x < -kUprightSide || dir.x > kUprightSide || dir.y > kUprightDown) return;
  isClear = true;
  xWater->SetActive(false);
  yWater->SetActive(false);
  clearAnim->object().SetActive(true);
}

void BridgeValleyGame2::Describe(Type<BridgeValleyGame2>& type) {
  type.Field("titleNumber", &BridgeValleyGame2::titleNumber).Required();
}

// If there is no game or no title label, the stage's own text stays as it was. The text is copied
// first, and then the label's parent is hidden.
void BridgeValleyGame2::OnStart() {
  const auto game = CurrentGame();
  if (!game) return;
  const Ref<Label> shown = game->GetTitleNumber();
  if (!shown) return;
  titleNumber->text = shown->text;
  if (const auto plate = shown->object().parent()) plate->SetActive(false);
}

}  // namespace ww
