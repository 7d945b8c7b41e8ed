#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "kit/wiring.h"
#include "stage/content.h"

namespace ww {

// The first of each. Other shapes stay on.
void SwitchOffBoxAndPolygon(const Object& object);

// Knows whether a watched object touches its own, and tells its receivers in two ways: the name of
// whatever enters its trigger, and the contact message, which also switches off its box and polygon
// colliders.
class ContactColiderChecker final : public Component, public ContactHandler {
 public:
  Objects checkTarget;
  Objects target;  // Each answers for the watched object at its index.
  std::string methodName;
  bool isContactedDirectSendMsg = false;
  bool isDelay = false;  // A contact counts, and is told, once it has lasted `delaySeconds`.
  float delaySeconds = 0;
  bool isEventEnd = false;
  bool isContact = false;

  static void Describe(Type<ContactColiderChecker>& type);

  bool IsContact() const { return isContact; }
  // Of the object that entered last.
  const std::string& GetContactName() const { return contactName_; }

  // The contact message, to the receivers for that watched object.
  void ContactCheck(Object* obj);
  // The name messages.
  void ContactCheck(const std::string& name);
  // The contact message, to every receiver.
  void ContactCheckName();
  void DelayContact() { isContact = true; }
  // For a script that asks it about `watched` again and again: it must watch that object, answer
  // with `answer`, and have no box or polygon, since the first question switches those off.
  void CheckPolledAbout(const Object& watched, std::string_view answer) const;

  void OnStart() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;

 private:
  void Check() const;
  bool Watches(const Object& other) const;
  void SendContact(Object* receiver) const;

  std::string contactName_;
};

// CustomH67Stage, anywhere in the scene: the ladder whose areas watch for its catnip.
class CatnipAreas {
 public:
  virtual const Objects& GetCatNip() const = 0;
  virtual const std::vector<Ref<ContactColiderChecker>>& GetArea() const = 0;
  virtual void IsResult(int count, bool isChk) = 0;

 protected:
  virtual ~CatnipAreas() = default;
};

// Reports its object's collisions to the game scene, and fires the other object's name as a key.
class ContactChecker final : public Component, public ContactHandler, public PadFigure {
 public:
  bool isStartingTarget = false;  // The pad moves it from the start.
  bool isEventLoop = false;       // Without it, the first collision stops the pad.

  static void Describe(Type<ContactChecker>& type);

  bool IsStartingTarget() const override { return isStartingTarget; }
  bool IsStartingTraget() const { return isStartingTarget; }

  void OnContactEnter(const Contact& contact) override;

 private:
  bool isEnded_ = false;
};

}  // namespace ww
