// A cyclist rides with his earphones in while a voice calls him. Pulled far enough from his ear,
// the earphone lets him hear it; a short pull snaps back.
#pragma once

#include <string>

#include "kit/wiring.h"

namespace ww {

class ActionObj;
class Animator;

class CarefullyBicycleGame final : public Component {
 public:
  Ref<Object> earPhone;     // Draggable.
  Ref<Object> earPhonePos;  // Where it rests in the ear.
  float clearDistance = 0;
  Ref<Object> restoreOn;  // Shown after a pull that was too short.
  Ref<Object> scaler;     // Back to its own size on the clear.
  Ref<Animator> caller;   // "Call1" to "Call3".
  Ref<Object> normalGroup, goodGroup;
  RoutineHandle coChecker;
  int sequence = 0;
  bool isClear = false;

  static void Describe(Type<CarefullyBicycleGame>& type);

  // At the earphone's release. The text is ignored.
  void CheckClear(const std::string& msg);

  void OnStart() override { coChecker = StartRoutine(Countdown()); }
  void OnUpdate() override;
  void OnDestroy() override { coChecker.Stop(); }

 private:
  Routine Countdown();
  bool IsHeld() const;
};

}  // namespace ww
