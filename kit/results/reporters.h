// The ends of a stage's chains: these look at its objects and report to the game scene.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

class Animator;

// On a stage's root: the objects that the answer tables look up by name.
class ClearTargetSetter final : public Component, public ClearTargets {
 public:
  Objects checkObjects;

  static void Describe(Type<ClearTargetSetter>& type);

  NamedObjects GetClearTarget() const override;
};

// Turns a message into a right or a wrong answer, once all its targets are on.
class CustomResultTrigger final : public Component {
 public:
  bool isSuccess = false;
  Objects TargetObjects;
  std::vector<Ref<Animator>> Animators;  // Frozen by every SetResult.

  static void Describe(Type<CustomResultTrigger>& type);

  // A wrong answer may name its fail text.
  void SetResult(const std::string& msg);
  // Fires the object's first keyed action in place of an answer.
  void NextAction();
  void SetCustomGameOverResult();
};

enum class CheckStyle { Active };
constexpr auto EnumNames(CheckStyle) { return std::array{"Active"}; }

// Fires a key when all its objects are on, and can report which of them are.
class ObjectCheckAction final : public Component {
 public:
  Objects checkObjects;
  CheckStyle checkStyle = CheckStyle::Active;
  std::string targetKey;
  bool isResult = false;

  static void Describe(Type<ObjectCheckAction>& type);

  void Checking();
};

// Swaps a crowd for its result animation at the sixth check-in.
class ActiveResultAnimation final : public Component {
 public:
  Objects activePeople;
  Ref<Object> playAnim;

  static void Describe(Type<ActiveResultAnimation>& type);

  void CheckActiveObject(const std::string& name);
  void PlayResultAnimation();

 private:
  int count_ = 0;
};

// Checks in with `game` whenever it is switched on.
class CheckActiveObject final : public Component {
 public:
  Ref<Object> game;

  static void Describe(Type<CheckActiveObject>& type);

  void ActiveThisObject();

  void OnEnable() override { ActiveThisObject(); }
};

// A button in a linked set: its click switches other members, and then itself off.
class LinkedObj final : public Gated {
 public:
  std::vector<Ref<LinkedObj>> onObjects, offObjects, checkObjects;
  bool isAlwaysActive = false;
  bool isClickedEnd = false;  // After its click, other members no longer switch it.
  bool isClickedDone = false;
  // The zoom must be below the "min" and above the "max". 0 is no bound.
  float needZoomMin = 0, needZoomMax = 0;

  static void Describe(Type<LinkedObj>& type);

  void ClickedSelf();
  bool IsDone() const { return isDone_; }
  bool IsBlocked() const { return isBlocked_; }

 private:
  bool IsZoomRight() const;
  void ReportDone() const;

  bool isDone_ = false, isBlocked_ = false;
};

// Switches objects on once the try is won: the pay-off of a win that comes from outside the stage.
class ClearWatcher final : public Component {
 public:
  Objects onObjects;
  Objects onFailObjects;  // The same for a try that is lost.

  static void Describe(Type<ClearWatcher>& type);

  void OnUpdate() override;
};

}  // namespace ww
