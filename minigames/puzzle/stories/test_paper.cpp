/*
 * Steps an animation along with the time left and ends the scene once, with a happy or an angry
 * face. Countdown runs from the start and polls the game's clock, while marks and typed answers
 * arrive as messages. Every ending passes through End, whose flag lets the first one win and stops
 * the countdown. Finished marks are checked at the end of the frame, then go through SetQuickClear
 * to CheckResult, which picks the face.
 */
#include "minigames/puzzle/stories/test_paper.h"

#include "engine/animation/animator.h"
#include "kit/timers/gauges.h"
#include "minigames/puzzle/stories/countdown.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kTimeUp = 4;

}  // namespace

WW_COMPONENT(TestPaperGame);

void TestPaperGame::Describe(Type<TestPaperGame>& type) {
  using Self = TestPaperGame;
  type.Field("checkObjs", &Self::checkObjs);
  type.Field("momOnj", &Self::momOnj).Required();
  type.Field("angryOnj", &Self::angryOnj).Required();
  type.Field("happyOnj", &Self::happyOnj).Required();
  type.Field("testPaperAni", &Self::testPaperAni).Required();
  type.Field("objMover", &Self::objMover);
  type.Message("CheckObjects", &Self::CheckObjects);
  type.Message("CheckResult", &Self::CheckResult);
  type.Message("SetQuickClear", &Self::SetQuickClear);
  type.Message("CustomHardClear", &Self::CustomHardClear);
  type.Message("CustomHardFailed", &Self::CustomHardFailed);
  type.Check([](Self& self) {
    CheckEntries("checkObjs", self.checkObjs);
    for (const char* state : {"Stop", "Step1", "Step2", "Step3", "End"}) {
      if (!self.testPaperAni->HasState(state)) throw Error("testPaperAni needs a state {}", state);
    }
  });
}

void TestPaperGame::Play(const char* state, int step) {
  // Countdown calls this on every poll; without the test the same state would restart from its
  // beginning each time.
  if (step == sequence) return;
  sequence = step;
  testPaperAni->Play(state, 0, 0);
}

Routine TestPaperGame::Countdown() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) co_return;
  const float max = game->GetMaxLimitTime();
  static constexpr const char* kSteps[] = {"Step1", "Step2", "Step3"};
  while (!isEnded_) {
    const float left = game->limitTime;
    if (left <= 0) {
      // Time running out plays the animation but does not set isEnded_, so CheckResult can still
      // bring in a face afterwards.
      Play("End", kTimeUp);
      co_return;
    }
    const int step = CountdownStep(left, max);
    // A negative step plays "Stop". Steps count from 1 and the table from 0, so step 2 takes
    // kSteps[1], "Step2".
    Play(step < 0 ? "Stop" : kSteps[step - 1], step);
    co_await Seconds(kCountdownGap);
  }
}

void TestPaperGame::CheckObjects() { StartRoutine(CheckAtFrameEnd()); }

// The mark that called may be switched on later in the same frame.
Routine TestPaperGame::CheckAtFrameEnd() {
  co_await EndOfFrame();
  const Ref<GameSceneManager> game = CurrentGame();
  // Tested after the wait, because the scene may have ended or the time run out within the frame.
  if (isEnded_ || !game || game->limitTime <= 0 || !AllAre(checkObjs, true)) co_return;
  SetQuickClear();
}

// Halts the mover and the clock, then leaves the face to CheckResult, which reads the marks again:
// called with a mark still hidden, this brings the angry face.
void TestPaperGame::SetQuickClear() {
  if (isEnded_) return;
  if (objMover) {
    if (const auto mover = objMover->GetComponent<ObjectLimitTimeMover>()) {
      mover->SetEnabled(false);
      mover->Remove();
    }
  }
  if (const Ref<GameSceneManager> game = CurrentGame()) {
    game->ScreenBlock();
    game->isGamePause = true;
  }
  CheckResult("");
}

void TestPaperGame::CheckResult(const std::string&) {
  const Ref<Object>& face = AllAre(checkObjs, true) ? happyOnj : angryOnj;
  // End has switched the face on by the time its animator is told to play.
  if (!End(face)) return;
  if (const auto animator = face->GetComponent<Animator>()) animator->Play("Start", 0, 0);
}

void TestPaperGame::CustomHardClear() {
  // The clock is paused only if this call made the ending; a late answer changes nothing.
  if (End(happyOnj)) StopClock();
}

void TestPaperGame::CustomHardFailed() {
  if (End(angryOnj)) StopClock();
}

// The typed answer decides the try: the clock and Mum's steps must not run on under its ending.
void TestPaperGame::StopClock() {
  if (const Ref<GameSceneManager> game = CurrentGame()) game->isGamePause = true;
}

bool TestPaperGame::End(const Ref<Object>& face) {
  if (isEnded_) return false;
  isEnded_ = true;
  coChecker.Stop();
  momOnj->SetActive(false);
  face->SetActive(true);
  // Played directly and not through Play, so it starts afresh even if the countdown has already
  // reached "End".
  testPaperAni->Play("End", 0, 0);
  return true;
}

}  // namespace ww
