/*
 * Soil shrinks the flame in a routine, while wind and touches pick their outcome from what is
 * switched on at that moment. Whether the flame is on is the state they share: until the last soil
 * step switches it off, wind upsets the cat and a touch burns the hand. After that, wind reaches
 * the smoke and a touch uncovers the food. FireDecrease admits one step at a time, and the routine
 * it starts reopens the way for the next when it ends.
 */
#include "minigames/action/fire/cat_food.h"

#include <charconv>

#include "engine/animation/animator.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kFastSpeed = 12;
constexpr float kSlowSpeed = 3;  // The last sink of each step.
constexpr float kCloseEnough = 0.01f;
constexpr const char* kSmokeOffState = "SmokeOff";
const Vec2 kUncoveredPile{-188, -214};

// Each frame covers only a share of the remaining gap, so the scale may never equal its target.
// Both axes must come within the tolerance.
bool IsSettled(Vec2 scale, float target) {
  return std::abs(scale.x - target) <= kCloseEnough && std::abs(scale.y - target) <= kCloseEnough;
}

}  // namespace

WW_COMPONENT(CatFoodGame);

void CatFoodGame::Describe(Type<CatFoodGame>& type) {
  using Self = CatFoodGame;
  type.Base<BlowOrShakeGame>();
  type.Field("fire", &Self::fire).Required();
  type.Field("hotHand", &Self::hotHand).Required();
  type.Field("food", &Self::food).Required();
  type.Field("cat", &Self::cat).Required();
  type.Field("catUpset", &Self::catUpset).Required();
  type.Field("catHot", &Self::catHot).Required();
  type.Field("catFood", &Self::catFood).Required();
  type.Field("smokeOff", &Self::smokeOff).Required();
  type.Field("soils", &Self::soils);
  type.Field("isTest", &Self::isTest);
  type.Message("OnWind", &Self::OnWind);
  type.Message("TouchFirewood", &Self::TouchFirewood);
  type.Message("FireDecrease", &Self::FireDecrease);
  type.Message("CatFood", &Self::CatFood);
  type.Check(&Self::Check);
}

// What is tested here is used later without a null test, such as the pile's PlayAction in OnWind
// and its Image in TouchFirewood.
void CatFoodGame::Check() const {
  CheckEntries("soils", soils);
  if (soils.size() < fireScaleList_.size())
    throw Error("soils needs at least {} heaps, one for each step", fireScaleList_.size());
  const auto pile = fire->parent();
  if (!pile || !pile->GetComponent<Image>() || !pile->GetComponent<PlayAction>())
    throw Error("fire's parent is the firewood, which needs an Image and a PlayAction");
  if (!fire->GetComponent<CanvasGroup>()) throw Error("fire needs a CanvasGroup (alpha) to fade");
  if (smokeOff->object().childCount() == 0) throw Error("smokeOff's first child is its heat");
  CheckStates(smokeOff->object(), {kSmokeOffState});
}

void CatFoodGame::OnWind() {
  if (IsOn(fire)) {
    CurrentGame()->ScreenBlock();
    fire->parent()->GetComponent<PlayAction>()->Play();
    cat->SetActive(false);
    catUpset->SetActive(true);
  } else if (IsOn(&smokeOff->object())) {
    const auto animator = smokeOff->GetComponent<Animator>();
    // Wind that comes while the smoke is already clearing must not start the clip over.
    if (animator && animator->CurrentState(0).name == kSmokeOffState) return;
    CurrentGame()->ScreenBlock();
    smokeOff->Play();
  }
}

void CatFoodGame::TouchFirewood() {
  const auto pile = fire->parent();
  if (IsOn(fire)) {
    CurrentGame()->ScreenBlock();
    hotHand->SetActive(true);
    return;
  }
  food->SetActive(true);
  // The pile stops taking touches once it is moved off the food.
  pile->GetComponent<Image>()->takesHits = false;
  pile->transform().anchoredPosition = kUncoveredPile;
}

void CatFoodGame::CatFood() {
  cat->SetActive(false);
  smokeOff->object().SetActive(false);
  const bool isHot = IsOn(smokeOff->object().Child(0));
  (isHot ? catHot : catFood)->SetActive(true);
}

void CatFoodGame::FireDecrease(const std::string& soilIdx) {
  // A soil that comes during a step, or after the third, is dropped before its index is read, so
  // its heap stays on.
  if (fireCount_ >= std::ssize(fireScaleList_) || isShrinking_) return;
  int index = -1;
  const auto [end, error] = std::from_chars(soilIdx.data(), soilIdx.data() + soilIdx.size(), index);
  // The whole text must be a number: "2a" parses as 2 but stops short of the end, and "-1" parses
  // but lies below the range.
  if (error != std::errc() || end != soilIdx.data() + soilIdx.size() || index < 0 ||
      index >= std::ssize(soils)) {
    throw Error("FireDecrease: \"{}\" is no index of the {} soils", soilIdx, soils.size());
  }
  soils[index]->SetActive(false);
  isShrinking_ = true;
  // The step is counted as it starts, so fireCount() includes the one still running.
  StartRoutine(FireDecreaseAni(fireScaleList_[fireCount_++]));
}

// The list is taken by value, so the routine keeps its own copy across frames. For {0.25, 0.3, 0},
// the flame goes to 0.25 and then 0.3 at speed 12, and to 0 at speed 3 while it fades.
Routine CatFoodGame::FireDecreaseAni(std::vector<float> scaleList) {
  Transform& flame = fire->transform();
  float speed = kFastSpeed;
  float alpha = 1;
  Ref<CanvasGroup> fade;
  float target = scaleList.front();
  std::size_t next = 1;
  bool isDone = false;
  while (!isDone && !CurrentGame()->isGameFinished) {
    co_await NextFrame();
    // The cap prevents an overshoot: a frame of 0.1 s at speed 12 would give a share of 1.2.
    const float share = std::min(1.0f, Time::Delta() * speed);
    flame.scale = Lerp(flame.scale, Vec2(target), share);
    if (fade) {
      alpha = Lerp(alpha, 0.0f, Clamp01(Time::Delta() * speed));
      fade->alpha = alpha;
    }
    if (!IsSettled(flame.scale, target)) continue;
    flame.scale = Vec2(target);
    if (next + 1 == scaleList.size()) {
      speed = kSlowSpeed;
      if (scaleList.back() == 0) {
        // Only a step that ends at 0 fades the flame, and it starts from the present alpha so that
        // there is no jump.
        fade = fire->GetComponent<CanvasGroup>();
        alpha = fade->alpha;
      }
      target = scaleList[next++];
    } else if (next >= scaleList.size()) {
      isDone = true;
    } else {
      target = scaleList[next++];
    }
  }
  // This also runs when the game finishes in mid-fade, so a flame that has begun to fade is always
  // switched off.
  if (fade) {
    fade->alpha = 0;
    fire->SetActive(false);
  }
  isShrinking_ = false;
}

}  // namespace ww
