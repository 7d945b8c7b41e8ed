// What a touchable object tells the components around it. Each is implemented by the one named.
#pragma once

#include "engine/core/object.h"

namespace ww {

// SlideObj, on the same object, which takes no press while it slides.
class Slidable {
 public:
  virtual bool IsSlide() const = 0;

 protected:
  virtual ~Slidable() = default;
};

// KnockAction, on the same object.
class Knockable {
 public:
  virtual bool IsKnockable() const = 0;
  virtual void Knocking() = 0;

 protected:
  virtual ~Knockable() = default;
};

// LongPressAction, on the same object.
class LongPressable {
 public:
  virtual void Press(Vec2 pos) = 0;
  virtual void Drag(Vec2 pos) = 0;
  virtual void Release(Vec2 pos) = 0;

 protected:
  virtual ~LongPressable() = default;
};

// EndCollectSetter, on the same object: it decides where that comes to rest.
class ReleasePlacer {
 public:
  virtual void SetRandomPositionInEndRect(Object* target) = 0;

 protected:
  virtual ~ReleasePlacer() = default;
};

// CustomUsedTopUIObject, anywhere in the scene: a stage's own button in the top bar.
class TopBarStandIn {
 public:
  virtual Ref<Object> GetUseUIObject() const = 0;
  virtual void SetHierarchyLastSiblingTarget() = 0;

 protected:
  virtual ~TopBarStandIn() = default;
};

// CustomH67Stage, anywhere in the scene: the board that dragged catnip is lifted onto.
class CatnipBoard {
 public:
  virtual Ref<Object> GetBoard() const = 0;
  // The parent of that catnip's area; none for any other object.
  virtual Ref<Object> GetCatnipParent(const Object& catnip) const = 0;

 protected:
  virtual ~CatnipBoard() = default;
};

}  // namespace ww
