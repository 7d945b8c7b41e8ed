// Things that follow the finger in a way of their own.
#pragma once

#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "kit/wiring.h"

namespace ww {

class Polyline;

// Drags an object, and with it the second point of a line. The line's pivot must lie on that of the
// object's parent.
class LineDragger : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Object> target;
  Ref<Polyline> plugLine;

  static void Describe(Type<LineDragger>& type);

  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void EndLineAtTarget();

 private:
  Vec2 offset_{0};
};

// A plug on a cable. It points away from the cable's origin, and springs back when it is let go.
class CustomExpandImage final : public LineDragger {
 public:
  Ref<Object> origin;
  Ref<Object> defaultPlugLine;  // The cable at rest.
  bool isOnOffLine = false;     // The line shows only during a drag, in place of that.

  static void Describe(Type<CustomExpandImage>& type);

  void OnStart() override { initPos_ = target->transform().localPosition(); }
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void ShowStretched(bool isStretched);

  Vec2 initPos_{0};
};

// A cut that shows from the first object tagged "Number" that it touches until the release.
class SliceEffect final : public LineDragger, public ContactHandler {
 public:
  Ref<Object> lineRect;  // Marks where the cut began.

  static void Describe(Type<SliceEffect>& type);

  void OnContactEnter(const Contact& contact) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  Ref<Object> origin_;
};

// Slides sideways, but only while it is lifted.
class TrashHorizontalAction final : public Component, public DragHandler {
 public:
  float maxX = 500;
  float floatingY = 30;

  static void Describe(Type<TrashHorizontalAction>& type);

  void Holding() { SetHolding(true); }
  void Unholding() { SetHolding(false); }
  // Degrees, counter-clockwise from the right.
  static float GetAngle(Vec2 start, Vec2 end);

  void OnDrag(const PointerEvent& event) override;

 private:
  void SetHolding(bool isHolding);

  bool isHolding_ = false;
};

// Keeps two pictures inside a phone still while the phone is moved over the scene.
class CustomFixationObject final : public Component {
 public:
  Ref<Object> phone, feverCamera, arCamera;

  static void Describe(Type<CustomFixationObject>& type);

  void OnUpdate() override;
};

}  // namespace ww
