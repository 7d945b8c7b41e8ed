// The scope view and the magnifying glass on a small stage of their own, played by a finger.
#include <gmock/gmock.h>

#include "base/global.h"
#include "engine/ui/graphic.h"
#include "minigames/action/sight/scope_views.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

// The scope's play area runs from (320, 1280) to (1120, 2080) about its centre (720, 1680). The
// glass lies at anchored (0, -700) from the screen's middle, below the line where it rests.
constexpr char kViews[] = R"(
  - name: Room
    area: true
    size: [1000, 1000]
    at: [720, 1680]
    components:
      - CustomSightScale:
          screen: Picture
          detective: Detective
          topLeftAnchor: RoomTopLeft
          bottomRightAnchor: RoomBottomRight
          scopeScreenRate: 0.5
          zoomRate: 2
    children:
      - {name: Picture, box: cream, size: [1000, 1000]}
  - {name: RoomTopLeft, at: [320, 2080]}
  - {name: RoomBottomRight, at: [1120, 1280]}
  - {name: Detective, box: ink, size: [60, 200], at: [200, 1000]}
  - {name: TableTopLeft, at: [100, 1400]}
  - {name: TableBottomRight, at: [1340, 100]}
  - {name: Won, box: green, size: 100, at: [100, 2300], active: false}
  - name: Holder
    anchor: centre
    children:
      - name: Glass
        oval: white
        size: 300
        at: [0, -700]
        mask: true
        alpha: 1
        components:
          - CustomSightScaleGlasses:
              screen: Inside
              topLeftAnchor: TableTopLeft
              bottomRightAnchor: TableBottomRight
              scopeScreenRateX: 2
              scopeScreenRateY: 2
              yOffset: 100
              ClearAni: Won
        children:
          - {name: Inside, box: gold, size: [2000, 2000]}
)";

class Views : public StageFixture {
 protected:
  void Build() {
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    stage = Spawn("stretch: true\npivot: bottom-left\nchildren:\n" + std::string(kViews),
                  game().gameContent);
    Global.currentGameID = game().gameID = 104;
    Step(2);
  }

  Ref<Object> At(std::string_view name) const { return FindNearest(*stage, name).at(0); }
  Transform& Layer() const { return At("Picture")->transform(); }
  Transform& Glass() const { return At("Glass")->transform(); }
  Transform& Inside() const { return At("Inside")->transform(); }
  int Touches() {
    return static_cast<int>(std::ranges::count_if(device.speaker().sounds, [](const auto& sound) {
      return sound.file.stem() == "2. touch";
    }));
  }

  Ref<Object> stage;
};

TEST_F(Views, TheScopeZoomsTowardTheFingerAndTheDetectiveFacesIt) {
  Build();
  // 200 right of the centre, and 400 above it: the pan runs against the finger.
  Press({920, 2080 - 1});
  Step(30);
  EXPECT_NEAR(Layer().scale.x, 2, 0.01f);
  EXPECT_NEAR(Layer().anchoredPosition.x, 0.5f * -720 * 200 / 400, 1);
  EXPECT_NEAR(Layer().anchoredPosition.y, 0.5f * 1280 * 399 / -400, 1);
  const Vec2 detective = At("Detective")->transform().position();
  EXPECT_NEAR(At("Detective")->transform().turn(),
              WrapDegrees(CustomSightScale::GetAngle(detective, {920, 2079}) - 90), 0.5f);
  MoveTo({520, 1680});
  Step(30);
  EXPECT_NEAR(Layer().anchoredPosition.x, 0.5f * -720 * -200 / 400, 1) << "a drag pans on";
  // A release anywhere ends it, and the picture glides back at a quarter a frame.
  MoveTo({1300, 600});
  Release();
  const float before = Layer().scale.x;
  Step(1);
  EXPECT_NEAR(Layer().scale.x - 1, (before - 1) * 0.75f, 0.01f);
  Step(40);
  EXPECT_NEAR(Layer().scale.x, 1, 0.001f);
  EXPECT_NEAR(Layer().anchoredPosition.x, 0, 0.1f);
}

TEST_F(Views, APressOutsideTheAreaStillZoomsTowardTheLastAimAndABlockedOneDoesNothing) {
  Build();
  const int touches = Touches();
  // On the view but outside its strict area.
  Press({1180, 1680});
  // The press's own quarter step, then that frame's.
  EXPECT_NEAR(Layer().scale.x, 2 - 0.75f * 0.75f, 0.01f);
  Step(30);
  EXPECT_NEAR(Layer().scale.x, 2, 0.01f);
  EXPECT_NEAR(Layer().anchoredPosition.x, 0, 0.01f) << "toward the old target, the centre";
  EXPECT_EQ(Touches(), touches + 1);
  Release();
  Step(40);

  game().ScreenBlock();
  Press({920, 1880});
  Step(10);
  EXPECT_NEAR(Layer().scale.x, 1, 0.001f);
  EXPECT_EQ(Touches(), touches + 1) << "not even the sound";
  Release();
}

TEST_F(Views, TheGlassKeepsItsGripAndShowsWhatLiesUnderIt) {
  Build();
  const Vec2 start = Glass().position();
  // Taken by its edge: the glass does not jump under the finger.
  Press(start + Vec2(100, 0));
  MoveTo(start + Vec2(100, 300));
  MoveTo(start + Vec2(150, 500));
  Release();
  EXPECT_EQ(Glass().position(), start + Vec2(50, 500));
  Step(40);
  const Vec2 glass = Glass().anchoredPosition;
  EXPECT_NEAR(Inside().anchoredPosition.x, -2 * glass.x, 0.5f);
  EXPECT_NEAR(Inside().anchoredPosition.y, -2 * (glass.y + 100), 0.5f);

  // Out of the area, it still follows the finger but keeps the last view.
  const Vec2 view = Inside().anchoredPosition;
  Press(Glass().position());
  MoveTo({720, 1500});
  Release();
  Step(40);
  EXPECT_EQ(Glass().position(), Vec2(720, 1500));
  EXPECT_NEAR(glm::distance(Inside().anchoredPosition, view), 0, 0.5f);

  // Set down low, it shows its resting view whatever it aimed at.
  Press(Glass().position());
  MoveTo({400, 1280 - 700});
  Release();
  Step(40);
  EXPECT_LT(Glass().anchoredPosition.y, -578);
  EXPECT_NEAR(Inside().anchoredPosition.x, 0, 0.5f);
  EXPECT_NEAR(Inside().anchoredPosition.y, 580, 0.5f);
}

TEST_F(Views, TheGlassFadesOnceTheClearShowsAndThenStopsFollowing) {
  Build();
  At("Won")->SetActive(true);
  RunFor(0.33f);
  const float alpha = At("Glass")->GetComponent<CanvasGroup>()->alpha;
  EXPECT_NEAR(alpha, 0.5f, 0.05f);
  RunFor(0.4f);
  EXPECT_EQ(At("Glass")->GetComponent<CanvasGroup>()->alpha, 0);
  Inside().anchoredPosition = Vec2(10, 10);
  Step(5);
  EXPECT_EQ(Inside().anchoredPosition, Vec2(10, 10)) << "its routine has ended";
}

}  // namespace
}  // namespace ww
