/*
 * Sends drags, wheel notches and direct calls to a ScrollView and measures how far its content has
 * moved. The fixture puts a tall content inside a frame and shows its top, and each test starts
 * from there. Screen y grows upwards, so a finger moving up takes the list onward, while one
 * moving down from the start pulls it past its edge.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "tests/ui/ui_fixture.h"

namespace ww {
namespace {

// Counts the moves it is asked for and makes none, so content that stays put shows that dragging,
// the wheel and SetNormalizedY go through MoveContent.
class FrozenScrollView final : public ScrollView {
 public:
  int requests = 0;

 private:
  void MoveContent(Vec2) override { ++requests; }
};
WW_COMPONENT(FrozenScrollView);

// A list that shows its top, and can travel 4000 from there.
class ScrollViewTest : public UiFixture {
 protected:
  ScrollViewTest() {
    content->transform().pivot = {0.5f, 1};
    view->content = content;
    view->SetNormalizedY(1);
    Step();
  }

  // The pivot is the content's top edge and 1500 is the frame's, 1000 + 1000 / 2. A negative
  // result means a gap above the list.
  float Travel() const { return content->transform().position().y - 1500; }

  Ref<Object> frame = Box("frame", {700, 1000}, {1000, 1000});
  Ref<Object> content = Box("content", {700, 1000}, {1000, 5000}, frame);
  Ref<ScrollView> view = frame->AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsADragAlongItsAxisInsteadOfClicking) {
  const Ref<Button> button = content->AddComponent<Button>();
  const int& clicks = Count(*button, button->onClick);
  Press({700, 800});
  MoveTo({900, 1200});
  // Holding still lets the finger's speed die away, so the release adds no glide to the 400
  // dragged: 1500 + 400 = 1900, and 1 - 400 / 4000 = 0.9.
  RunFor(0.5f);
  EXPECT_EQ(button->DrawnScale(), 1);
  Release();
  RunFor(1);
  EXPECT_THAT(content->transform().position(), IsAt(700, 1900));
  EXPECT_NEAR(view->normalizedPosition().y, 0.9f, 1e-5f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollViewTest, GlidesAfterAFlickUntilItRestsOrIsTouched) {
  Drag({700, 800}, {700, 1200});
  RunFor(3);
  // The finger itself covered 400, so more than 500 must come from the glide.
  EXPECT_GT(Travel(), 900);
  EXPECT_EQ(view->velocity(), Vec2(0));

  Drag({700, 800}, {700, 1200});
  const float caught = Travel();
  Press({700, 800});
  RunFor(1);
  EXPECT_EQ(Travel(), caught);
}

TEST_F(ScrollViewTest, AnEdgeGivesWayAndSpringsBack) {
  Press({700, 1400});
  MoveTo({700, 1000});
  EXPECT_THAT(Travel(), testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  // Offsets count from the press at 1400, so the resistance met at the edge leaves no error
  // behind: 1450 - 1400 = 50.
  MoveTo({700, 1450});
  EXPECT_NEAR(Travel(), 50, 0.01f);
  MoveTo({700, 1000});
  Release();
  RunFor(1);
  EXPECT_EQ(Travel(), 0);

  view->elastic = false;
  Drag({700, 1400}, {700, 1000});
  EXPECT_EQ(Travel(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEdgesOrElsePinches) {
  // The 3 notches push against the top and are lost there, so the 2 that follow count in full.
  for (float notches : {3, -2}) device.Queue(WheelEvent{{700, 1000}, notches});
  RunFor(1);
  EXPECT_NEAR(Travel(), 2 * view->wheelStep, 0.01f);

  view->wheelStep = 0;
  device.Queue(WheelEvent{{700, 1000}, 1});
  Step(2);
  EXPECT_EQ(Input::Touches().size(), 2);
}

TEST_F(ScrollViewTest, APositionGoesByTheFreshLayoutAndTheScale) {
  content->AddComponent<Column>()->fit = {.y = true};
  for (int i = 0; i < 3; ++i) Box("row", {0, 0}, {1000, 2000}, content);
  content->transform().scale = Vec2(0.5f);
  // Three rows of 2000 at half scale make 3000, and the frame shows 1000 of them. No step runs
  // first, so the call itself must bring the layout up to date.
  view->SetNormalizedY(0);
  EXPECT_EQ(Travel(), 2000);

  content->transform().scale = Vec2(0.1f);
  RunFor(1);
  EXPECT_EQ(Travel(), 0) << "short content rests at its pivot's side";
}

TEST_F(ScrollViewTest, ADragThatWasPassedOnAndNeverEndedDoesNotHoldTheList) {
  const PointerEvent pull{.movement = {0, -300}};
  view->OnBeginDrag(pull);
  view->OnDrag(pull);
  EXPECT_LT(Travel(), 0);
  RunFor(1);
  EXPECT_EQ(Travel(), 0);
}

TEST_F(ScrollViewTest, ASubclassCanTakeOverEveryMove) {
  // Both views sit on the same frame, so the fixture's own must not move the content here.
  view->SetEnabled(false);
  const Ref<FrozenScrollView> frozen = frame->AddComponent<FrozenScrollView>();
  frozen->content = content;
  Drag({700, 800}, {700, 1200});
  EXPECT_GE(frozen->requests, 10);
  device.Queue(WheelEvent{{700, 1000}, -1});
  RunFor(1);
  frozen->SetNormalizedY(0);
  EXPECT_EQ(Travel(), 0);
}

}  // namespace
}  // namespace ww
