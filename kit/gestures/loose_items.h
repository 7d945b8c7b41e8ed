// Things that are flung, chased, merged and piled up.
#pragma once

#include <string>
#include <vector>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "kit/touch/companions.h"
#include "kit/wiring.h"

namespace ww {

// Its object follows the finger. A quick, long drag is a throw, and any other a drop.
class ThrowChecker final : public Component, public DragHandler {
 public:
  float safethrowingTime = 0;  // The longest drag that is a throw.
  float needThrowDistance = 0;
  Objects onObjects, offObjects;
  bool isUseOnlyOnce = false;     // A throw switches its object off.
  bool isReturnPosition = false;  // After a drop.

  static void Describe(Type<ThrowChecker>& type);

  void OnStart() override { defaultPos_ = transform().anchoredPosition; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Routine TimeThrow();

  Vec2 defaultPos_{0}, offsetPos_{0}, throwStartPos_{0};
  float throwingTime_ = 0;
  RoutineHandle timer_;
};

// Runs off to a random spot between two corners.
class AvoidObject final : public Component {
 public:
  Ref<Object> areaTL, areaBR;
  float moveSpeed = 0;  // Percent of the remaining way, in a frame.

  static void Describe(Type<AvoidObject>& type);

  void TouchObject();
  Vec2 GetRandomPos() const;

 private:
  Routine Flee();

  Vec2 targetPos_{0};
};

// Swallows others of its kind, adding their levels to its own, and sends a message at the top one.
class LevelUpObject final : public Component {
 public:
  int level = 1;
  Ref<Image> itemImage;
  // One entry for each level. A position of 0 leaves the picture where it is.
  std::vector<Sprite> levelSprites;
  std::vector<Vec2> levelSizes, levelPosition;
  Objects levelPerObj;
  Ref<Object> target;
  std::string methodName, methodVal;

  static void Describe(Type<LevelUpObject>& type);

  void LevelUp(Object* go);
  int GetLevel() const { return level; }

  void OnStart() override;

 private:
  void Check() const;
  void ShowLevelObjects() const;

  int topLevel() const { return static_cast<int>(levelSprites.size()); }
};

// Beside an ActionObj: at its release it lands somewhere in an area, with a random picture.
class EndCollectSetter final : public Component, public ReleasePlacer {
 public:
  Ref<Object> endRect;
  std::vector<Sprite> endSprites;
  std::vector<Vec2> endsSizes;

  static void Describe(Type<EndCollectSetter>& type);

  void SetRandomPositionInEndRect(Object* traget) override;
};

}  // namespace ww
