// The balloons of game 59: the player pops some of them; 2 s after the first pop the rest are
// looked at, and every balloon that had to stay must still be there.
#pragma once

#include "kit/wiring.h"

namespace ww {

class BalloonPangGame final : public Component {
 public:
  Objects checkObjs;  // The balloons that must still be shown at the check.
  Ref<Object> normalMan, sadMan;

  static void Describe(Type<BalloonPangGame>& type);

  // Only the first call starts the check.
  void StartDelayCheck();
  // A fail at once.
  void SetResult();

 private:
  Routine DelayCheck();
  void Report(bool isCorrect);

  RoutineHandle coChecker;
  bool isStarted_ = false;
  bool isReported_ = false;
};

}  // namespace ww
