// Components that stand beside an ActionObj and follow whether it is pressed.
#pragma once

#include <string>

#include "engine/physics/colliders.h"
#include "engine/resources/sprite.h"
#include "kit/touch/companions.h"
#include "kit/wiring.h"

namespace ww {

class ActionObj;

// A component that pulls its object back between two corners.
class Fenced : public Component {
 public:
  Ref<Object> topLeft, botRight;
  float leapSpeed = 0;  // The share of the remaining way, at each step.

  static void Describe(Type<Fenced>& type);

 protected:
  void CheckFence() const;
  // Takes one step, and tells how long to rest before the next.
  Wait Pull();
};

// Once let go, its object glides back between the corners.
class ActionObj_BindPos final : public Fenced {
 public:
  static void Describe(Type<ActionObj_BindPos>& type);

  void OnStart() override;

 private:
  Routine StartCheckAction(Ref<ActionObj> touchable);
};

// Shows one picture while its object is pressed, and another otherwise.
class ActionObj_SubImage final : public Component {
 public:
  Sprite pressedImage, releasedImage;
  Vec2 pressedImageSize{0}, releasedImageSize{0};

  static void Describe(Type<ActionObj_SubImage>& type);

  void OnStart() override;

 private:
  Routine StartCheckAction(Ref<ActionObj> touchable);
};

// Puts a button of the stage in place of one of the top bar, so that a figure can be dragged over
// it, and takes the figure back when it is left alone.
class CustomUsedTopUIObject final : public Component, public TopBarStandIn {
 public:
  Ref<Object> useUIObject;
  std::string usedUIName;  // "Hint" or "GoMain".
  Ref<Object> siblingTarget;

  static void Describe(Type<CustomUsedTopUIObject>& type);

  void ApplyOnclicked(const std::string& name);
  void OnEnableActionObj();
  Ref<Object> GetUseUIObject() const override { return useUIObject; }
  void SetHierarchyLastSiblingTarget() override;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void Check() const;
  void SendFigureHome();

  Vec2 catPos_{0};
  Ref<PolygonCollider2D> polygon_;
  float time_ = 0;  // That the figure has been touchable with its collider off.
};

}  // namespace ww
