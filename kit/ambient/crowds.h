// Passers-by and other things that keep appearing. The stage's pause does not stop them.
#pragma once

#include <array>
#include <vector>

#include "kit/polling.h"
#include "stage/direction.h"

namespace ww {

// Where a clone appears: on the left or right edge, on the top or bottom one, or anywhere.
enum class GenStyle { Horizontal, Vertical, Area };
constexpr auto EnumNames(GenStyle) { return std::array{"Horizontal", "Vertical", "Area"}; }

// Makes a clone count toward its creator's `objMax` while it is on.
class AutoObjMarker final : public Component {};

// Clones an object now and then, as its own child, within a rectangle.
class AutoObjCreator final : public Component {
 public:
  GenStyle style = GenStyle::Horizontal;
  bool isLayerSort = false;  // Lower clones are drawn in front.
  Ref<Object> prefObj;
  Ref<Object> pointTopLeft, pointBotRight;
  float timeGapMin = 1, timeGapMax = 1;
  int objMax = 10;
  int genLimit = 0;  // It stops after one more than this many; 0 is no limit.

  static void Describe(Type<AutoObjCreator>& type);

  void OnStart() override { coGen_.Start(*this, AutoCreate()); }
  void OnEnable() override { coGen_.Resume(*this); }

 private:
  Routine AutoCreate();
  void Place(Object& clone) const;

  RoutineSlot coGen_;
};

// Walks its object sideways with a bouncing step, and destroys it at the far side.
class ObjWalker final : public Component {
 public:
  float minSpeed = 0, maxSpeed = 0;  // Units a frame.

  static void Describe(Type<ObjWalker>& type);

  // Before its start. Without it the object stays where it is.
  void Init(Direction direction, float endX);

  void OnStart() override;
  void OnEnable() override { coMove_.Resume(*this); }

 private:
  Routine Move(float moveSpeed);

  RoutineSlot coMove_;
  float way_ = 0;  // -1 is left and 1 is right.
  float endX_ = 0;
};

}  // namespace ww
