// The cat-food fire of game 10007.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/action/blowing/blow_or_shake.h"

namespace ww {

class CanvasGroup;
class PlayAction;

// A campfire over the cat's food, put out in three steps of soil. Blowing at the flame upsets the
// cat, blowing after it is out clears the smoke; the template's clips report how it ended.
class CatFoodGame final : public BlowOrShakeGame {
 public:
  Ref<Object> fire;  // The flame. Its parent is the firewood, with a picture and a PlayAction.
  Ref<Object> hotHand, food, cat, catUpset, catHot, catFood;
  // The smoke that is left; its state "SmokeOff" clears it, and its first child is the heat.
  Ref<PlayAction> smokeOff;
  std::vector<Ref<Object>> soils;  // By index, as FireDecrease names them.
  bool isTest = false;

  static void Describe(Type<CatFoodGame>& type);

  void ShakeResult() override { OnWind(); }
  void OnWind();
  void TouchFirewood();
  // A soil heap, by its index in `soils`, has reached the fire.
  void FireDecrease(const std::string& soilIdx);
  void CatFood();

  int fireCount() const { return fireCount_; }
  bool IsShrinking() const { return isShrinking_; }

  void OnStart() override { ListenByPermission(); }

 private:
  void Check() const;
  void OnBlow() override { OnWind(); }
  bool WantsBlows() const override { return true; }
  Routine FireDecreaseAni(std::vector<float> scaleList);

  // Each step dips fast to the first, flickers up to the second and sinks slowly to the last.
  std::array<std::vector<float>, 3> fireScaleList_{
      {{0.85f, 0.9f, 0.7f}, {0.55f, 0.6f, 0.4f}, {0.25f, 0.3f, 0}}};
  int fireCount_ = 0;
  bool isShrinking_ = false;  // A soil that comes meanwhile is refused.
};

}  // namespace ww
