#pragma once

#include <string>

#include "kit/wiring.h"

namespace ww {

class ContactColiderChecker;

// BirthdayGame, anywhere in the scene: the candles that a clip lights again.
class BirthdayCandles {
 public:
  virtual void ReturnOnFire(int count) = 0;
  virtual void ResetCoroutine() = 0;

 protected:
  virtual ~BirthdayCandles() = default;
};

// What clips call for the baby's crying, for the birthday candles, and to fade or pulse its object.
class CustomObjectTriggerAction final : public Component {
 public:
  bool isChange = false;  // The baby cries harder.

  static void Describe(Type<CustomObjectTriggerAction>& type);

  void SetIsChange(bool isBool) { isChange = isBool; }
  bool GetIsChange() const { return isChange; }
  // Plays "Crying" or "MoreCrying" on the scene's object of that name.
  void Stage38PlayAnimation(const std::string& name);

  void ReturnOnFire(int count);
  void CanBlow();

  // Fades its CanvasGroup in.
  void AvoidObjectAction();
  // Grows from nothing, again and again.
  void RotateObjectAction();
  // Turns its picture opaque and untinted.
  void ActiveFadeInObject();
};

// A baby who cries harder the longer something touches it, until mom comes.
class BabyRaiderSetter final : public Component {
 public:
  Ref<ContactColiderChecker> coliderChecker;  // On what moves; it watches the baby.
  Ref<CustomObjectTriggerAction> trigger;
  float checkTimeGap = 0, cryTimeLimit = 0;
  Ref<Object> babyAndMom, babyArea;

  static void Describe(Type<BabyRaiderSetter>& type);

  void CallbackContactCheck(bool isContact);

  void OnStart() override { StartRoutine(Watch()); }

 private:
  void Check() const;
  Routine Watch();

  float cryTime_ = 0;
  bool isActive_ = true;
};

}  // namespace ww
