// The balloons of game 59: the player pops some of them; 2 s after the first pop the rest are
// looked at, and every balloon that had to stay must still be there.
#pragma once

#include "kit/wiring.h"

namespace ww {

class BalloonPangGame final : public Component {
 public:
  Objects checkObjs;  // The balloons that must still be shown at the check.
  Ref<Object> normalMan, sadMan;
  Ref<Object>
      riseOn;  // Shown once play begins, so that the kitten's rise is not spent under the briefing.

  static void Describe(Type<BalloonPangGame>& type);

  // The first call starts the check; any later pop before it loses too much lift at once.
  void StartDelayCheck();
  // A fail at once.
  void SetResult();

  void OnStart() override;

 private:
  Routine DelayCheck();
  Routine RiseWhenPlaying();
  void Report(bool isCorrect);

  RoutineHandle coChecker;
  bool isStarted_ = false;
  bool isPoppedAgain_ = false;
  bool isReported_ = false;
};

}  // namespace ww
