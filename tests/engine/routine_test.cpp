/*
 * Checks when routines resume and what ends them, and how the main loop shares out steps and
 * pictures. Runner's routines note a label with the frame they ran in, so one list shows both
 * order and timing. The loop tests run a whole Engine on devices that override WaitForSteps, which
 * decides how many steps the loop takes next and queues the quit that ends the run.
 */
#include <algorithm>

#include "engine/draw/renderer.h"
#include "tests/support/engine_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Notes "label@frame" as its routines run.
class Runner final : public Component {
 public:
  std::vector<std::string> notes;

  static void Describe(Type<Runner>& type) { type.Message("Ring", &Runner::Ring); }

  void Ring() { Note("ring"); }

  // Both label and wait are taken by value, because the coroutine outlives the call and a
  // reference could dangle.
  Routine Repeat(std::string label, Wait wait, int times) {
    for (int i = 0; i < times; ++i) {
      co_await Wait(wait);
      Note(label);
    }
  }

  Routine Outer() {
    Note("begin");
    co_await Repeat("inner", NextFrame(), 2);
    const RoutineHandle other = StartRoutine(Repeat("other", NextFrame(), 1));
    co_await Finished(other);
    Note("end");
  }

  Routine HideSelf() {
    // Switching off ends the routine at its next wait, even though the object is on again by then.
    object().SetActive(false);
    Note("hidden");
    object().SetActive(true);
    co_await NextFrame();
    Note("never");
  }

  Routine Throw() {
    co_await NextFrame();
    throw Error("tripped");
  }

  Routine AfterThrow() {
    co_await Throw();
    Note("never");
  }

 private:
  void Note(std::string_view label) { notes.push_back(fmt::format("{}@{}", label, Time::Frame())); }
};
WW_COMPONENT(Runner);

class RoutineTest : public EngineFixture {
 protected:
  const Ref<Runner> runner = Object::Create("runner")->AddComponent<Runner>();

  RoutineHandle Repeat(std::string label, const Wait& wait, int times) {
    return runner->StartRoutine(runner->Repeat(std::move(label), wait, times));
  }
};

TEST_F(RoutineTest, WaitsResumeInOrderAndNeverCatchUp) {
  Repeat("end", EndOfFrame(), 2);
  Repeat("short", Seconds(0.001f), 2);
  Repeat("frame", NextFrame(), 1);
  Repeat("tenth", Seconds(0.1f), 1);
  // 0.001 s is far less than a frame, yet that wait resumes once a frame instead of catching up.
  // 0.1 s is six steps. End-of-frame waits come last, though theirs was started first.
  Step(10);
  EXPECT_THAT(runner->notes,
              ElementsAre("short@1", "frame@1", "end@1", "short@2", "end@2", "tenth@6"));
}

TEST_F(RoutineTest, TheCaptureRateMovesGameTimeButNotRealTime) {
  Time::SetCaptureRate(30);
  Repeat("real", RealSeconds(0.1f), 1);
  Repeat("game", Seconds(0.1f), 1);
  // Game time moves 1/30 s a step, so 0.1 s takes three steps; real time keeps to 1/60 s and takes
  // six.
  Step(10);
  EXPECT_THAT(runner->notes, ElementsAre("game@3", "real@6"));
  EXPECT_EQ(Time::Ticks(), 1'666'660);
}

// Always three steps behind, as when drawing is slow. It asks to quit at the fourth wait.
class LateDevice final : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;

  // Three waits give nine steps and three pictures. The quit queued at the fourth is handled in
  // the tenth step, which ends the run before that round is drawn.
  int WaitForSteps(int) override {
    if (++waits == 4) Queue(AppEvent::Quit);
    return 3;
  }
  std::vector<DeviceEvent> Step() override {
    ++steps;
    return ScriptedDevice::Step();
  }
  void Present(const std::vector<PixelRect>& changed) override {
    ++pictures;
    ScriptedDevice::Present(changed);
  }
  bool isShowing() const override { return isShown; }

  int waits = 0, steps = 0, pictures = 0;
  bool isShown = true;
};

TEST(RunTest, WhenDrawingIsLatePicturesAreDroppedButNoStepsAndAHiddenOneDrawsNone) {
  for (const auto& [isShown, pictures] : {std::pair(true, 3), std::pair(false, 0)}) {
    const Sandbox sandbox;
    LateDevice device(sandbox.folders());
    device.isShown = isShown;
    Engine(device).Run();
    EXPECT_EQ(device.steps, 10) << "the quit ends the run in its own step";
    EXPECT_EQ(device.pictures, pictures) << isShown;
  }
}

// Gives as many steps as the loop would wait for, and records each wait's patience and each drawn
// frame. At the 50th wait a touch comes; at the 70th it asks to quit.
class PunctualDevice final : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;

  int WaitForSteps(int patience) override {
    patiences.push_back(patience);
    if (patiences.size() == 50) Queue(TouchEvent{TouchEvent::Kind::Down, 0, {100, 100}});
    if (patiences.size() == 70) Queue(AppEvent::Quit);
    return patience;
  }
  void Present(const std::vector<PixelRect>& changed) override {
    drawnFrames.push_back(Time::Frame());
    ScriptedDevice::Present(changed);
  }
  bool isShowing() const override { return isShown; }

  std::vector<int> patiences;
  std::vector<long long> drawnFrames;
  bool isShown = true;
};

TEST(RunTest, AStillOrHiddenPictureLetsTheLoopWaitForTheNextLookButInputDoesNot) {
  const Sandbox sandbox;
  PunctualDevice device(sandbox.folders());
  Engine(device).Run();
  const std::vector<int>& waits = device.patiences;
  // Half a second to come to rest, then a look at every eighth frame.
  const auto rested = std::ranges::find_if(waits, [](int patience) { return patience > 1; });
  ASSERT_NE(rested, waits.end());
  EXPECT_LE(rested - waits.begin(), kStepsPerSecond / 2 + Renderer::kLookEvery);
  // The first long wait is left out, as it may be shorter: it only has to reach the next multiple
  // of eight.
  EXPECT_TRUE(std::all_of(rested + 1, waits.begin() + 50, [](int each) { return each == 8; }));
  // Index 50 is the 51st wait, the first one after the touch was queued.
  EXPECT_EQ(waits[50], 1) << "the touch ends the rest";
  for (size_t i = rested - waits.begin(); i < 50; ++i) {
    EXPECT_EQ(device.drawnFrames[i] % Renderer::kLookEvery, 0) << i;
  }
  EXPECT_EQ(device.drawnFrames.size(), waits.size()) << "one picture a wait, at its last step";

  PunctualDevice hidden(sandbox.folders());
  hidden.isShown = false;
  Engine(hidden).Run();
  // A hidden picture gets long waits from the start, and the touch doesn't shorten them.
  EXPECT_THAT(hidden.patiences, testing::Each(Renderer::kLookEvery));
  EXPECT_TRUE(hidden.drawnFrames.empty());
}

TEST_F(RoutineTest, ARoutineWaitsForAnother) {
  // StartRoutine runs up to the first wait at once, hence begin@0. A waiter goes on in the frame
  // in which the other routine ends, hence end@3.
  runner->StartRoutine(runner->Outer());
  Step(5);
  EXPECT_THAT(runner->notes, ElementsAre("begin@0", "inner@1", "inner@2", "other@3", "end@3"));
}

TEST_F(RoutineTest, SwitchingOffEndsRoutinesButNotDelayedCalls) {
  Repeat("tick", NextFrame(), 99);
  // 0.05 s is three steps, so the call comes at frame 3, while the object is off.
  runner->Invoke("Ring", 0.05f);
  // Disabling the component leaves tick running; it is HideSelf, switching off the object, that
  // ends it.
  runner->SetEnabled(false);
  Step();
  runner->StartRoutine(runner->HideSelf());
  runner->object().SetActive(false);
  EXPECT_FALSE(Repeat("off", NextFrame(), 1).IsRunning());
  EXPECT_TRUE(runner->IsInvoking("Ring"));
  Step(3);
  runner->object().SetActive(true);
  runner->Invoke("Ring", 0);
  runner->CancelInvoke("Ring");
  Step(3);
  EXPECT_THAT(runner->notes, ElementsAre("tick@1", "hidden@1", "ring@3"));
}

TEST_F(RoutineTest, AStoppedRoutineGoesOnWhereItStood) {
  RoutineHandle handle = Repeat("tick", NextFrame(), 3);
  Step();
  handle.Stop();
  Step(3);
  // Started again at frame 4, the routine goes on at once with its second round. The repeated
  // start must not run it twice, or tick@4 would appear twice.
  runner->StartRoutine(handle);
  runner->StartRoutine(handle);
  Step(3);
  EXPECT_THAT(runner->notes, ElementsAre("tick@1", "tick@4", "tick@5"));
  runner->object().Destroy();
  Step();
  // The owner is gone by now, and a handle kept beyond it must still accept Stop.
  handle.Stop();
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndItsWaiter) {
  // The error passes from Throw into AfterThrow at its co_await and is recorded once, while the
  // routine beside them goes on.
  runner->StartRoutine(runner->AfterThrow());
  Repeat("other", NextFrame(), 1);
  Step(3);
  EXPECT_THAT(runner->notes, ElementsAre("other@1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

}  // namespace
}  // namespace ww
