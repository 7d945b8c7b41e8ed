/*
 * Checks how touches become presses, drags and clicks, which object gets each of them, and what
 * input shows to code that polls it. Tests place boxes, attach listeners that note each event as a
 * word, play touches through the device, and compare the words in order. Reading the notes empties
 * them, so each comparison covers only what came since the one before. The last tests ask the pick
 * directly what lies under a point.
 */
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/pick.h"
#include "engine/input/pointer_binding.h"
#include "tests/ui/ui_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = TouchEvent::Kind;

class PointerTest : public UiFixture {
 protected:
  // Notes those kinds of event as "name.kind".
  Ref<PointerBinding> Hear(Object* object, std::string_view kinds = "press click drag") {
    // Each call adds a binding of its own, so an object can have several, and a test can disable
    // one of them.
    const Ref<PointerBinding> binding = object->AddComponent<PointerBinding>();
    const auto note = [&](std::string_view kind, Event& event, const char* word) {
      if (kinds.find(kind) == kinds.npos) return;
      // Captures by copy, as the listener outlives this call. It holds a plain pointer to the
      // object, and `word` points at a literal.
      event.Listen(*binding, [=, this](const Argument& argument) {
        heard_.push_back(fmt::format("{}.{}", object->name(), word));
        last = *ParameterFrom<PointerEvent>(argument, false);
      });
    };
    note("press", binding->onPress, "press");
    note("press", binding->onRelease, "release");
    note("click", binding->onClick, "click");
    note("drag", binding->onBeginDrag, "begin");
    note("drag", binding->onDrag, "drag");
    note("drag", binding->onEndDrag, "end");
    return binding;
  }

  std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(heard_, {}), " ")); }

  static std::vector<std::string> Picked(Vec2 point, const Object* within = nullptr) {
    std::vector<std::string> names;
    for (const Object* hit : Pick(point, within)) names.push_back(hit->name());
    return names;
  }

  PointerEvent last;
  Ref<Object> a = Box("a", {500, 500}, {400, 400});

 private:
  std::vector<std::string> heard_;
};

TEST_F(PointerTest, AGestureRunsInOrderWithOneDragAFrame) {
  Hear(a);
  Press({500, 500});
  MoveTo({505, 500});
  // Five units are too few to begin a drag.
  EXPECT_EQ(Heard(), "a.press");

  device.Queue(TouchEvent{Kind::Move, 0, {550, 500}});
  MoveTo({560, 520});
  Step(3);
  // Two moves came in one frame, yet there is one drag, and the three still frames add none.
  EXPECT_EQ(Heard(), "a.begin a.drag");
  // The first drag carries the whole way from the press, including the 5 units that did not yet
  // count as one.
  EXPECT_THAT(last.movement, IsAt(60, 20));
  EXPECT_THAT(last.pressPosition, IsAt(500, 500));

  MoveTo({561, 520});
  EXPECT_THAT(last.movement, IsAt(1, 0));
  Release();
  // Dragging an object does not cost it its own click, as long as the finger lifts over it.
  EXPECT_EQ(Heard(), "a.drag a.release a.click a.end");
}

TEST_F(PointerTest, WholeGesturesWithinOneFrameAreDelivered) {
  Hear(a);
  // The first gesture lifts where it landed. The second lifts 100 units away without any move
  // event, so the lift itself has to begin the drag and deliver it.
  for (float x : {500, 600}) {
    device.Queue(TouchEvent{Kind::Down, 0, {500, 500}});
    device.Queue(TouchEvent{Kind::Up, 0, {x, 500}});
  }
  Step();
  EXPECT_EQ(Heard(), "a.press a.release a.click a.press a.begin a.drag a.release a.click a.end");
  EXPECT_TRUE(Input::WasTouched());
  // Both gestures used finger 0, which is listed once.
  EXPECT_EQ(Input::Touches().size(), 1);
}

TEST_F(PointerTest, EachKindGoesToEveryEnabledHandlerOfTheNearestObjectThatHasOne) {
  const Ref<Object> b = Box("b", {500, 500}, {200, 200}, a);
  // Has no handler, so events that hit it go up to its parents.
  Box("plain", {500, 500}, {100, 100}, b);
  Hear(a);
  Hear(b, "press");
  Hear(b, "press");
  // Would hear clicks too, but is disabled, so the click passes b by and goes to a.
  Hear(b)->SetEnabled(false);
  Tap({500, 500});
  EXPECT_EQ(Heard(), "b.press b.press b.release b.release a.click");
  EXPECT_EQ(PointerTargets::At({500, 500}).Nearest(), b);

  // Takes the hit without handling it. Events climb to parents only and never reach what lies
  // behind.
  Box("blocker", {500, 500}, {900, 900});
  Tap({500, 500});
  EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, AnotherObjectsDragOrAReleaseElsewhereCancelsTheClick) {
  Hear(Box("b", {500, 500}, {200, 200}, a), "press click");
  // b ends at x = 600, so the finger lifts outside it. Nobody listens for the drag here.
  Drag({500, 500}, {650, 500}, 1);
  EXPECT_EQ(Heard(), "b.press b.release");

  Hear(a, "drag");
  // This time the finger lifts inside b, at 550, but a has begun a drag in the meantime, which is
  // enough to cancel b's click.
  Drag({500, 500}, {550, 500}, 1);
  EXPECT_EQ(Heard(), "b.press a.begin a.drag b.release a.end");
}

TEST_F(PointerTest, AGestureStaysWithItsObject) {
  Hear(a);
  Press({500, 500});
  // From here on a has another parent, takes no hits and lies under a cover. The object found at
  // the press still gets the rest of the gesture, and the cover hears nothing. Only the click is
  // missing, as the lift is over something else.
  a->SetParent(Object::Create("holder"));
  a->GetComponent<Image>()->takesHits = false;
  Hear(Box("cover", {720, 1280}, kScreenSize));
  MoveTo({1200, 2000});
  Release();
  EXPECT_EQ(Heard(), "a.press a.begin a.drag a.release a.end");
}

TEST_F(PointerTest, LosingTheFocusEndsAGestureWithoutAClick) {
  Hear(a);
  for (bool isLiftedByDevice : {false, true}) {
    Press({500, 500});
    MoveTo({550, 500});
    // In the second round the finger lifts in the same frame as the focus goes, and even then
    // there must be no click.
    if (isLiftedByDevice) device.Queue(TouchEvent{Kind::Up, 0, {550, 500}});
    device.Queue(AppEvent::FocusLost);
    Step(2);
    EXPECT_THAT(Input::Touches(), IsEmpty());
    // The gesture is over by now, so this late lift must add no second release.
    Release();
    EXPECT_EQ(Heard(), "a.press a.begin a.drag a.release a.end");
  }
}

TEST_F(PointerTest, AHandlerMayFailOrDestroyItsObject) {
  const Ref<PointerBinding> first = a->AddComponent<PointerBinding>();
  // Listens before the noting binding, so the note below shows that the press still reaches the
  // handlers after one that destroyed the object and threw. The later events of the gesture find
  // no object and are dropped.
  first->onPress.Listen(*first, [&](const Argument&) {
    a->Destroy();
    throw Error("broken");
  });
  Hear(a);
  Drag({500, 500}, {600, 500});
  EXPECT_EQ(Heard(), "a.press");
  // Taking the error is also what keeps the fixture from failing the test over it.
  EXPECT_EQ(TakeErrors().size(), 1);
}

TEST_F(PointerTest, FingersAreFollowedAndPolledApart) {
  Hear(a, "drag");
  Hear(Box("b", {1000, 500}, {200, 200}), "click");
  Press({500, 500}, 7);
  device.Queue(TouchEvent{Kind::Move, 7, {530, 500}});
  Press({1000, 500}, 3);
  // A reference to the live list: the checks after later steps read it again without another call.
  // Touches stand in the order in which they landed, so finger 7 comes before finger 3.
  const std::vector<Touch>& touches = Input::Touches();
  ASSERT_EQ(touches.size(), 2);
  EXPECT_EQ(touches[0].phase, Touch::Phase::Moved);
  EXPECT_THAT(touches[0].movement, IsAt(30, 0));
  EXPECT_EQ(touches[1].phase, Touch::Phase::Began);

  Release(3);
  EXPECT_EQ(Heard(), "a.begin a.drag b.click");
  ASSERT_EQ(touches.size(), 2);
  EXPECT_EQ(touches[0].phase, Touch::Phase::Stationary);
  EXPECT_EQ(touches[1].phase, Touch::Phase::Ended);
  EXPECT_THAT(Input::PointerPosition(), IsAt(1000, 500));
  Step();
  // A lifted finger is listed as ended for one frame and then leaves.
  EXPECT_EQ(touches.size(), 1);
}

// The wheel's pinch lands two fingers, often on two things that take taps: neither may click.
TEST_F(PointerTest, FingersThatMoveWhileAnotherIsDownClickNothing) {
  const Ref<Object> b = Box("b", {1000, 500}, {300, 300});
  Hear(a, "click");
  Hear(b, "click");
  Press({500, 500}, 100);
  Press({1000, 500}, 101);
  // Both fingers stay inside their boxes, a up to x = 700 and b from 850, so it is the movement
  // and not the place of the lift that prevents the clicks.
  device.Queue(TouchEvent{Kind::Move, 100, {540, 500}});
  device.Queue(TouchEvent{Kind::Move, 101, {960, 500}});
  Step();
  Release(100);
  Release(101);
  EXPECT_EQ(Heard(), "");

  // A finger that holds still beside a moving one still taps, as does a lone one that moved.
  Press({500, 500}, 100);
  Press({1000, 500}, 101);
  device.Queue(TouchEvent{Kind::Move, 101, {960, 500}});
  Step();
  Release(101);
  Release(100);
  Drag({1000, 500}, {1040, 500}, 1);
  EXPECT_EQ(Heard(), "a.click b.click");
}

TEST_F(PointerTest, AKeyLastsOneFrameAndAShakeStaysOutOfGravity) {
  device.Queue(KeyEvent{Key::VolumeUp});
  device.handset().Shake();
  Step();
  EXPECT_TRUE(Input::WasPressed(Key::VolumeUp));
  EXPECT_FALSE(Input::WasPressed(Key::VolumeDown));
  // Gravity alone is one unit downwards. The shake shows only in the other reading, checked next.
  EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
  EXPECT_GT(glm::length(Input::AccelerationWithShake()), 6);
  Step();
  EXPECT_FALSE(Input::WasPressed(Key::VolumeUp));
}

TEST_F(PointerTest, ThePickListsEverythingFrontFirst) {
  const Vec2 point(500, 500), size(100);
  const Ref<Object> canvas = Box("canvas", point, size);
  // Being a canvas puts this box in front of the stage, though the stage is made after it.
  canvas->AddComponent<Canvas>();
  const Ref<Object> stage = Box("stage", point, size);
  Box("back", point, size, stage);
  // A fully transparent image can still be hit, unlike the inactive, the disabled and the
  // flattened one below.
  Box("clear", point, size, stage)->GetComponent<Image>()->color.a = 0;
  Box("off", point, size, stage)->SetActive(false);
  Box("disabled", point, size, stage)->GetComponent<Image>()->SetEnabled(false);
  Box("flat", point, size, stage)->transform().scale.x = 0;
  // Children come before their parent and later siblings before earlier ones.
  EXPECT_THAT(Picked(point), ElementsAre("canvas", "clear", "back", "stage", "a"));
  EXPECT_THAT(Picked(point, stage), ElementsAre("clear", "back", "stage"));

  // Switches off hits for the stage and everything under it.
  stage->AddComponent<CanvasGroup>()->takesHits = false;
  EXPECT_THAT(Picked(point), ElementsAre("canvas", "a"));
}

TEST_F(PointerTest, ThePickFollowsTurnsMirrorsAndMasks) {
  const Ref<Object> bar = Box("bar", {500, 500}, {800, 20}, a);
  // The bar now runs along the rising diagonal. The point (750, 750) is about 354 from its centre,
  // within its half length of 400, but outside a, which ends at 700.
  bar->transform().SetTurn(45);
  EXPECT_THAT(Picked({750, 750}), ElementsAre("bar"));
  EXPECT_THAT(Picked({250, 750}), IsEmpty());
  // Mirroring the parent lays the bar along the other diagonal.
  a->transform().scale.x = -1;
  EXPECT_THAT(Picked({250, 750}), ElementsAre("bar"));
  // The mask clips the bar to a's own area, 300 to 700, so (250, 750) is lost while (400, 600)
  // still hits both.
  a->AddComponent<Mask>();
  EXPECT_THAT(Picked({250, 750}), IsEmpty());
  EXPECT_THAT(Picked({400, 600}), ElementsAre("bar", "a"));

  // Many points in one walk, each as it is alone, the mask keeping some from its subtree.
  const Vec2 points[] = {{750, 750}, {250, 750}, {400, 600}, {500, 500}, {100, 100}};
  const std::vector<std::vector<Ref<Object>>> each = PickEach(points);
  ASSERT_EQ(each.size(), std::size(points));
  for (size_t i = 0; i < std::size(points); ++i) {
    std::vector<std::string> names;
    for (const Object* hit : each[i]) names.push_back(hit->name());
    EXPECT_EQ(names, Picked(points[i])) << i;
  }
  // Guards against a comparison of nothing but empty lists.
  EXPECT_THAT(each[2], testing::SizeIs(2));
}

}  // namespace
}  // namespace ww
