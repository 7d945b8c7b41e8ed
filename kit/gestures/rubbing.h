// Gestures that go back and forth.
#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "kit/touch/followers.h"

namespace ww {

// Adds up the finger's way, and sends a message at every step beyond `needDistance`.
class RubCounter : public Component {
 public:
  float needDistance = 0;
  Ref<Object> target;
  std::string methodName, methodValue;
  bool isEventEnd = false;  // Keeps a contact rub's colliders on when it is asked.

  static void Describe(Type<RubCounter>& type);

 protected:
  void BeginRub(Vec2 pointer);
  // Whether it has come far enough.
  bool Rub(Vec2 pointer);

 private:
  Vec2 memoPos_{0};
  float moveDistance_ = 0, nextSound_ = 0;
};

// A rub within one drag on its object.
class RubAction final : public RubCounter, public DragHandler {
 public:
  static void Describe(Type<RubAction>& type);

  void OnBeginDrag(const PointerEvent& event) override { BeginRub(event.position); }
  void OnDrag(const PointerEvent& event) override { Rub(event.position); }
};

// A rub while anything touches its object. The arrival of `checkTarget` starts the count afresh.
class ContactColiderRubAction final : public RubCounter, public ContactHandler {
 public:
  Ref<Object> checkTarget;
  bool isCompleteReset = false;           // In a trigger, each message starts the count afresh too.
  bool isContactedDirectSendMsg = false;  // Templates may set it; nothing reads it.

  static void Describe(Type<ContactColiderRubAction>& type);

  bool IsContact() const { return isContact_; }
  const std::string& GetContactName() const { return contactName_; }
  void ContactCheck() { Tell(isContact_); }
  void ContactCheckName() { Tell(contactName_); }

  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

 private:
  void Tell(const Argument& answer) const;

  bool isContact_ = false;
  std::string contactName_;
};

// Its object follows the finger, and fires its first keyed action once it has been shaken enough.
class ShakeObject final : public Fenced, public PressHandler, public DragHandler {
 public:
  static constexpr float PI = 3.141593f;

  bool isBindPos = false;       // Once let go, it is pulled back between the corners.
  int NeedshakeCount = 0;       // A shake is two changes of direction.
  float NeedStartDistance = 0;  // The least move that counts.
  Ref<Object> effectObj;        // Turned against the last move at the success.
  bool init = false;            // Set by a clip; the next frame clears it and the count.

  static void Describe(Type<ShakeObject>& type);

  // Degrees.
  float RotateObject() const;
  // Radians, to within about 0.005.
  static float Atan2(float y, float x);

  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  Routine Shake();
  bool HasTurned();
  Routine PullBack();

  bool shaking_ = false;  // Stays set after a success.
  bool held_ = false;
  bool pulling_ = false;
  Vec2 dragDir_{0}, lastDir_{0};
  Vec2 offsetPos_{0}, lastPos_{0};
  float distance_ = 0;
  int shakeCount_ = 0;
};

}  // namespace ww
