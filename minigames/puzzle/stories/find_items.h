// The seaside checklist of game 10021: things to find tick their rows; the sun can be set lower
// for dusk and night, and a fish on the line may turn out to be the wrong catch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ww {

class FindItemGame final : public Component {
 public:
  Ref<Object> checkList;  // Its rows are named as the things to find; child 1 of a row is its tick.
  Ref<Object> bgSunset, sunsetShading, bgNight, nightShading, sea;
  std::vector<Ref<Object>> sunArea;  // The heights the sun can take; 0 is the day.
  Ref<Object> fishArea, sun, fish;   // The sun and the fish can be dragged.
  Ref<Object> baitArea;

  static void Describe(Type<FindItemGame>& type);

  void SetSun(const std::string& areaIdx);
  void SetFish();
  void SetBait();
  void CheckItem(const std::string& name);
  void fishing();

  void OnStart() override;

 private:
  void Report(bool isCorrect);

  bool isReported_ = false;
};

}  // namespace ww
