// Small components that switch, place or restyle objects, for keys and clips to work with.
#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/ui/image.h"
#include "kit/wiring.h"

namespace ww {

// Switches its object off, a while after each switch-on.
class EventBlocker final : public Component {
 public:
  float timer = 0;

  static void Describe(Type<EventBlocker>& type);

  void OnEnable() override;

 private:
  Routine SwitchOffLater();

  RoutineHandle coTimer_;
};

// Shows some objects while its own is dragged, and others afterwards.
class DragOnOffObject final : public Component, public DragHandler {
 public:
  Objects OnDragObj, OnEndDragObj;
  Ref<Object> needObject;  // While it is on, the two messages do nothing.

  static void Describe(Type<DragOnOffObject>& type);

  void ShowObjects();
  void HideObejcts();

  void OnDrag(const PointerEvent&) override { ShowDragging(true); }
  void OnEndDrag(const PointerEvent&) override { ShowDragging(false); }

 private:
  void ShowDragging(bool isDragging) const;
};

// When switched on, brings what its object's keyed actions will show to its own place.
class CustomMatchAction final : public Component {
 public:
  Vec2 offset{0};

  static void Describe(Type<CustomMatchAction>& type);

  void OnEnable() override;
};

// Adopts objects once their parents appear, and stacks them down from `siblingTarget`.
class CustomSiblingObject final : public Component {
 public:
  Objects target;
  Ref<Object> siblingTarget;

  static void Describe(Type<CustomSiblingObject>& type);

  void SetSiblingTargets();

  void OnStart() override { StartRoutine(Adopt()); }

 private:
  Routine Adopt();
};

// Copies one image's picture to another.
class SpritePaster final : public Component {
 public:
  Ref<Image> copy, paste;

  static void Describe(Type<SpritePaster>& type);

  void PasteSprite() { paste->sprite = copy->sprite; }
};

// Scales an object to the number in a message.
class ScaleSetter final : public Component {
 public:
  Ref<Object> target;

  static void Describe(Type<ScaleSetter>& type);

  void SetScale(const std::string& msg);
};

// Keeps `changeTarget` shown exactly while `target` is.
class ImageEnableSyncer final : public Component {
 public:
  Ref<Image> target, changeTarget;

  static void Describe(Type<ImageEnableSyncer>& type);

  void OnUpdate() override;
};

// Keeps its object in front of its siblings.
class AlwaysLastLayerSetter final : public Component {
 public:
  bool isEndEvent = false;  // Only in its first frame.

  static void Describe(Type<AlwaysLastLayerSetter>& type);

  void OnUpdate() override;

 private:
  bool isEventEnd_ = false;
};

}  // namespace ww
