// The devil at the bar of game 10094: each drink he is served shows a glass a second later, and
// from his second drink on he heads for the toilet unless the boy is dealt with in time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ww {

class BeerGame final : public Component {
 public:
  std::vector<Ref<Object>> glasses;  // Shown one by one, by the index each drink names.
  Ref<Object> satan;                 // His child 0 is his first beer, child 2 his third.
  Ref<Object> satanBeer1, satanBeer3;
  int satanBeerCount = 0;
  int clickBoyCount = 0;

  static void Describe(Type<BeerGame>& type);

  void ClickSatan();
  // The index of the glass to show, in decimal.
  void SatanDrink(const std::string& num);
  void ClickBoy();

  void OnStart() override;
  void OnUpdate() override;

 private:
  struct BeerTimer {
    float left;
    int glass;
    bool isFree;
  };
  void Report(const std::string& name, bool isPausing);

  std::vector<float> toiletTimers_;  // Seconds left; one more for every drink from the second.
  std::vector<BeerTimer> beerTimers_;
  bool isReported_ = false;
};

}  // namespace ww
