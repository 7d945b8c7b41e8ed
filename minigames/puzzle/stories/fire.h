// The house on fire of games 27 and 10027. Each fire carries a checker; putting one out counts
// the others. In game 27 enough fires out by hand leave a burnt house; in game 10027 the last fire
// either reports itself or lights the small fires that follow.
#pragma once

#include <vector>

#include "kit/wiring.h"

namespace ww {

class Animator;

class FireExtChecker final : public Component {
 public:
  Objects checkFires;  // Each carries a FireExtChecker, this one among them.
  int checkCount = 0;
  bool isGameEnd = false;  // Game 10027: this fire's name is the result.
  Ref<Animator> myFire;
  Ref<Object> burnHouseAniObj;
  bool isTurnedOff = false;

  static void Describe(Type<FireExtChecker>& type);

  void TurnOff();
  bool IsTurnedOff() const { return isTurnedOff; }

 private:
  int TurnedOffCount() const;
};

}  // namespace ww
