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
  Step(10);
  EXPECT_THAT(runner->notes,
              ElementsAre("short@1", "frame@1", "end@1", "short@2", "end@2", "tenth@6"));
}

TEST_F(RoutineTest, TheCaptureRateMovesGameTimeButNotRealTime) {
  Time::SetCaptureRate(30);
  Repeat("real", RealSeconds(0.1f), 1);
  Repeat("game", Seconds(0.1f), 1);
  Step(10);
  EXPECT_THAT(runner->notes, ElementsAre("game@3", "real@6"));
  EXPECT_EQ(Time::Ticks(), 1'666'660);
}

// Always three steps behind, as when drawing is slow. It asks to quit at the fourth wait.
class LateDevice final : public ScriptedDevice {
 public:
  using ScriptedDevice::ScriptedDevice;

  int WaitForSteps() override {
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

TEST_F(RoutineTest, ARoutineWaitsForAnother) {
  runner->StartRoutine(runner->Outer());
  Step(5);
  EXPECT_THAT(runner->notes, ElementsAre("begin@0", "inner@1", "inner@2", "other@3", "end@3"));
}

TEST_F(RoutineTest, SwitchingOffEndsRoutinesButNotDelayedCalls) {
  Repeat("tick", NextFrame(), 99);
  runner->Invoke("Ring", 0.05f);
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
  runner->StartRoutine(handle);
  runner->StartRoutine(handle);
  Step(3);
  EXPECT_THAT(runner->notes, ElementsAre("tick@1", "tick@4", "tick@5"));
  runner->object().Destroy();
  Step();
  handle.Stop();
}

TEST_F(RoutineTest, AnErrorEndsTheRoutineAndItsWaiter) {
  runner->StartRoutine(runner->AfterThrow());
  Repeat("other", NextFrame(), 1);
  Step(3);
  EXPECT_THAT(runner->notes, ElementsAre("other@1"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tripped")));
}

}  // namespace
}  // namespace ww
