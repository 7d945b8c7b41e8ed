// A child must finish a test paper before Mum's footsteps reach the desk.
#pragma once

#include <string>

#include "kit/scripts/test_word.h"
#include "kit/wiring.h"

namespace ww {

class Animator;

class TestPaperGame final : public Component, public PaperEndings {
 public:
  Objects checkObjs;  // The marks that a finished paper shows.
  Ref<Object> momOnj;
  Ref<Object> angryOnj, happyOnj;  // Each plays "Start" when it shows.
  Ref<Animator> testPaperAni;      // "Stop", "Step1" to "Step3", "End".
  Ref<Object> objMover;            // Carries what brings Mum closer.
  RoutineHandle coChecker;
  int sequence = 0;

  static void Describe(Type<TestPaperGame>& type);

  // After a mark shows: a finished paper ends the stage well.
  void CheckObjects();
  // Mum reads the paper. The text is ignored.
  void CheckResult(const std::string& msg);
  void SetQuickClear();
  // The endings that the typed-answer stage chooses.
  void CustomHardClear() override;
  void CustomHardFailed() override;

  bool IsEnded() const { return isEnded_; }

  void OnStart() override { coChecker = StartRoutine(Countdown()); }
  void OnDestroy() override { coChecker.Stop(); }

 private:
  Routine Countdown();
  Routine CheckAtFrameEnd();
  // Mum can come in only once, with one face.
  bool End(const Ref<Object>& face);
  void StopClock();
  void Play(const char* state, int step);

  bool isEnded_ = false;
};

}  // namespace ww
