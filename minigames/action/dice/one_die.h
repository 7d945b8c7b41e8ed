// Game 10048, which wants a one.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "kit/sensors/zoom.h"
#include "stage/answers/subjects.h"

namespace ww {

// A spot of the die, which grows with its parent's width up to a limit of its own.
class ShakeDiceGameZoomObj final : public Component {
 public:
  void Init(Vec2 pos, Vec2 piv, float maxRate);

  void OnStart() override { startSizeX_ = ParentWidth(); }
  void OnUpdate() override;

 private:
  float ParentWidth() const;

  float startSizeX_ = 1;
  float maxZoomRate_ = 1;
};

// A die that shows its one at the third, fourth or fifth shake. A pinch swells the spots of any
// face, which fools nobody.
class ShakeDiceGame2 final : public Component, public Shakeable {
 public:
  Ref<Image> dice;
  Ref<Object> shakeDice;  // Shown in its place; its clip ends with SetDice.
  std::vector<Sprite> diceImgs;
  Ref<ZoomAction> zoomObjs;  // Its children are the spots.
  Ref<ShakeDiceGameZoomObj> markPref;
  Ref<ShakeDiceGameZoomObj>
      markOnePref;  // The lone spot of a one, if it looks other than the rest.

  static void Describe(Type<ShakeDiceGame2>& type);

  // Lands the die.
  void SetDice();
  // The player says that it shows a one.
  void CheckDice();

  void OnStart() override;
  void OnShake() override;

 private:
  void DrawUnseenFace();
  void SetDiceZoomObj();

  std::vector<int> diceValList_{2, 3, 4, 5, 6};  // The faces not yet shown.
  bool isFirst_ = true;                          // The one has yet to join them.
  int diceVal_ = 2;
  Vec2 startSize_{0};
};

}  // namespace ww
