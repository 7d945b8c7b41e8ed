#pragma once

#include "app/popups/popup.h"

namespace ww {

class Label;

// The prize wheel. Its prize is rolled and saved before it turns; it then stops on that sector,
// answers with the sector's code and closes. The codes are "IQX50" (10 IQ), "IQX10" (5 IQ),
// "CatfoodX2", "CatfoodX1", "SPCat" and "Lose".
class RoulettePopSetter final : public PopSetter {
 public:
  Ref<Label> title;
  Ref<Object> resultBoard;
  float limitRound = 3;  // Whole turns.
  float wheelSpeed = 9;  // Degrees a frame, for each turn that is left.
  float startDuration = 0.6f;

  static void Describe(Type<RoulettePopSetter>& type);

  // Takes the price unless an ad paid. For a level without rates it only closes.
  void Init(int level, bool isAds);

 private:
  void RouletteStart(int level, bool isAds);
  Routine StartRoteate(std::string code, float in_angle);
  Routine CloseUnspun();
};

}  // namespace ww
