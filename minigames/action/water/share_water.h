// The water sharing of games 43 and 10043.
#pragma once

#include <string>
#include <vector>

#include "kit/polling.h"
#include "stage/answers/subjects.h"

namespace ww {

class Label;
class PitchAction;
class ZoomAction;

// Three boys and three cups of water: a pour makes the boy with the most happy and the others
// angry, and a tilt of the phone spills everything. In the hard game each cup can be pinched
// larger, and the boys drink once every cup is full.
class ShareWaterGame final : public Component, public WaterSharing {
 public:
  static constexpr float kFullScale = 0.98f;

  Ref<PitchAction> sensor;
  std::vector<Ref<Object>> emptyObjs;  // Emptied cups, each with a PlayAction.
  Ref<Object> boysObj;                 // One child per boy, in cup order.
  std::vector<Ref<Object>> surpriseObjs;
  std::vector<Ref<Label>> cupTexts;
  std::vector<Ref<Object>> angryObjs, happyObjs, drinkObjs;
  std::vector<Ref<Object>> cups;  // Their x scale is the amount in the hard game.
  std::vector<Ref<ZoomAction>> cupAreas;
  // Child 1 is the overflow, child 2 the poured stream.
  std::vector<Ref<Object>> cupToPours;
  std::vector<Ref<Object>> emptyCups;
  float timeGap = kPollGap;
  bool isTextUpdate = true;  // The labels follow the sizes until the first pour.
  bool isMaxRate = false;    // Every cup but the one last checked is at full size.

  static void Describe(Type<ShareWaterGame>& type);

  // Cup a's label gains cup b's amount, and b's reads 0. The names read backwards.
  void SetCap1ToPour2(const std::string& msg);
  void SetCap1ToPour3(const std::string& msg);
  void SetCap2ToPour1(const std::string& msg);
  void SetCap2ToPour3(const std::string& msg);
  void SetCap3ToPour1(const std::string& msg);
  void SetCap3ToPour2(const std::string& msg);
  // "a,b", numbered from 1: cup b is poured into cup a.
  void SetCupToPour(const std::string& msg);
  // Every cup but the one named must be full.
  void CheckCups(const std::string& cupIndex);
  // "cup,boy", numbered from 0.
  void BoyDrink(const std::string& indexes);
  void BoyDrink() override;
  void SetBoys();
  void SetBoys(bool isBoysInactive) override;
  void SetIsMaxRate() { isMaxRate = false; }
  bool IsMaxRate() const override { return isMaxRate; }
  static float GetFloatFromLiter(const std::string& str);
  static float GetCupScale(float scale);
  void StartSensorChecker();

  void OnStart() override { StartSensorChecker(); }
  void OnUpdate() override;

 private:
  void Check() const;
  Routine SensorChecker();
  void Spill();
  // The labels after a fixed pour of the normal game, numbered from 1.
  void SetLabels(int cup, const char* amount, int emptied);
  void SetLabel(int cup, float amount);

  RoutineHandle checker_;
};

}  // namespace ww
