// The perspective drags on a bare stage: the figure's anchors are 600 and 1800 high, so 1200 is
// halfway, and the shadow rests on a line at 2000.
#include "minigames/action/perspective/perspective.h"

#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "tests/kit/kit_fixture.h"
#include "tests/support/late_sight.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Perspective : public KitFixture {
 protected:
  void Build(std::string_view twin = "CustomShadowGame") {
    KitFixture::Build(Format(R"(
  - name: Play
    stretch: true
    pivot: bottom-left
    area: true
    components:
      - {0}: {target: Figure, shadow: Shadow, topAnchor: Top, bottomAnchor: Bottom, changeScale: 0.1,
              minScale: 0.5, maxScale: 1.5, minShadowScale: 0.4, maxShadowScale: 1.2}
    children:
      - {name: Top, at: [700, 1800]}
      - {name: Bottom, at: [700, 600]}
      - {name: Shadow, box: ink, size: 160, at: [700, 2000], hits: true, components: [MatchAction]}
      - {name: Figure, box: gold, size: 160, at: [700, 1200], hits: true}
  - name: Target
    box: green
    size: 300
    at: [200, 400]
    components:
      - MatchAction
      - ObjectAction: {keyID: Shadow, target: Inbox, targetMethod: Note, methodValue: Shadow})",
                             twin));
  }

  float FigureScale() { return At("Figure")->transform().scale.x; }
  float ShadowScale() { return At("Shadow")->transform().scale.x; }

  // Presses at `from`, goes to `to`, and there shakes sideways for `frames` drag events before
  // coming to rest on it.
  void Wiggle(Vec2 from, Vec2 to, int frames = 30) {
    Press(from);
    Step();
    MoveTo(to);
    Step();
    for (int i = 0; i < frames; ++i) {
      MoveTo(to + Vec2(i % 2 ? 12 : -12, 0));
      Step();
    }
    MoveTo(to);
    Step();
  }
};

TEST_F(Perspective, TheFigureShrinksAwayFromTheViewerAndGrowsNearItAtEveryDragEvent) {
  struct Case {
    const char* what;
    Vec2 press, to;
    float figure, shadow;
  };
  const Case cases[] = {
      {"held near the top", {700, 1200}, {700, 1700}, 0.5f, 0.4f},
      {"held near the bottom", {700, 1200}, {700, 700}, 1.5f, 1.2f},
      {"held halfway", {700, 1200}, {700, 1200}, 1, 1},
      // Nothing is taken, and the figure still halfway: neither moves nor scales.
      {"pressed on neither", {300, 1500}, {300, 1400}, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Wiggle(c.press, c.to);
    EXPECT_FLOAT_EQ(FigureScale(), c.figure);
    EXPECT_FLOAT_EQ(ShadowScale(), c.shadow);
    Release();
    Step();
  }
}

TEST_F(Perspective, ADragOnNeitherStillScalesByTheFiguresHeight) {
  Build();
  Wiggle({700, 1200}, {700, 1700}, 2);  // The figure goes up, and shrinks a little.
  Release();
  Step();
  const Vec2 figure = PlaceOf("Figure");
  const float before = FigureScale();
  Wiggle({300, 1500}, {300, 1400}, 3);
  EXPECT_EQ(PlaceOf("Figure"), figure);
  EXPECT_LT(FigureScale(), before);
}

TEST_F(Perspective, TheFigureStaysBetweenItsAnchorsAndItsShadowFollowsItSideways) {
  Build();
  Press({700, 1200});
  Step();
  MoveTo({900, 2300});
  Step(2);
  EXPECT_EQ(PlaceOf("Figure"), Vec2(900, 1800));
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(900, 2000));
  MoveTo({400, 100});
  Step(2);
  Release();
  Step();
  EXPECT_EQ(PlaceOf("Figure"), Vec2(400, 600));
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(400, 2000));
}

TEST_F(Perspective, OnlyThePerspectiveTargetScalesTheFigureWhileTheShadowIsDragged) {
  for (const auto& [twin, figure] :
       {std::pair{"CustomShadowGame", 1.0f}, std::pair{"CustomPerspectiveTarget", 1.5f}}) {
    SCOPED_TRACE(twin);
    Build(twin);
    Wiggle({700, 1200}, {700, 700}, 3);  // A little nearer: it grows at each later drag.
    Release();
    Step();
    At("Figure")->transform().scale = Vec2(1);
    Wiggle({700, 2000}, {700, 1900}, 30);
    EXPECT_FLOAT_EQ(FigureScale(), figure);
    Release();
    Step();
  }
}

TEST_F(Perspective, AShadowDroppedOnATargetGivesItsNameThenGoesBackToRest) {
  Build();
  Wiggle({700, 1200}, {500, 1200}, 2);
  Release();
  Step();
  ASSERT_EQ(PlaceOf("Shadow"), Vec2(500, 2000));

  Drag(Vec2(500, 2000), Vec2(900, 900));
  Step();
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(500, 2000));
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());

  Drag(Vec2(500, 2000), Vec2(200, 400));
  Step();
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(500, 2000));
  EXPECT_THAT(TakeNotes(), testing::ElementsAre("Shadow"));
}

// Its rest is recorded when the figure moves; before that it is where the stage put it.
TEST_F(Perspective, AShadowReleasedBeforeTheFigureWasEverDraggedGoesBackWhereItStarted) {
  Build();
  Drag(Vec2(700, 2000), Vec2(1100, 1500));
  Step();
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(700, 2000));
}

// A pinch (the desktop's wheel) is no drag: once a second finger is down, the figure stays and does
// not scale, the shadow goes home and drops on nothing; a lone press afterwards drags again.
TEST_F(Perspective, ASecondFingerEndsTheDragUntilTheFirstLifts) {
  Build();
  Press({700, 1200});
  Step();
  MoveTo({700, 800});
  Step();
  const Vec2 figureAt = PlaceOf("Figure");
  const float figureScale = FigureScale();
  Press({1000, 1000}, 1);
  Step();
  for (int i = 0; i < 10; ++i) {
    MoveTo({100 - 10.0f * i, 700});
    MoveTo({1100 + 10.0f * i, 700}, 1);
    Step();
  }
  EXPECT_EQ(PlaceOf("Figure"), figureAt);
  EXPECT_FLOAT_EQ(FigureScale(), figureScale);
  Release(1);
  Release();
  Step();

  Press({700, 2000});
  Step();
  MoveTo({200, 400});
  Step();
  Press({1000, 1000}, 1);
  Step();
  Release();
  Release(1);
  Step(2);
  EXPECT_EQ(PlaceOf("Shadow"), Vec2(700, 2000));
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());

  Wiggle({700, 800}, {500, 800}, 2);
  Release();
  Step();
  EXPECT_EQ(PlaceOf("Figure"), Vec2(500, 800));
}

// Game 50003 played by someone with a mouse who reacts a quarter of a second late: they see how big
// the cut-out and its shadow are drawn, and where the dog is, as the screen showed them then.
struct ShadowSight {
  Rect cutout, shadow, dog;
};

class LateShadowPlayer : public LateHand<ShadowSight> {
 public:
  using LateHand::LateHand;

  bool Plays() {
    playtest::Perform(player_, "game 50003");
    const Seen start = Look();
    // Down to the lamp's end of the table, then shaken to and fro until it was seen to stop
    // growing for a while.
    player_.Press(Inside(start.cutout));
    Glide(player_.FingerPosition(1) - Vec2(Uniform(-80, 80), Uniform(420, 560)),
          Uniform(0.4f, 0.8f));
    float lastHeight = 0;
    for (int still = 0, stroke = 0; still < 3 && stroke < 40; ++stroke) {
      Glide(player_.FingerPosition(1) + Vec2((stroke % 2 ? 1 : -1) * Uniform(60, 160), 0),
            Uniform(0.12f, 0.3f));
      const float height = Look().cutout.size().y;
      still = height <= lastHeight + 1 ? still + 1 : 0;
      lastHeight = std::max(lastHeight, height);
    }
    player_.Release();
    Rest(0.2f, 0.5f);
    const Seen then = Look();
    player_.Press(Inside(then.shadow));
    Glide(Inside(then.dog), Uniform(0.5f, 1));
    Rest(0.05f, 0.2f);
    player_.Release();
    player_.Wait(4);
    return CurrentGame()->ending() == Ending::Clear;
  }

  bool WinsIdle() {
    playtest::Perform(player_, "game 50003");
    player_.Wait(30);
    return CurrentGame()->ending() == Ending::Clear;
  }

 private:
  using Seen = ShadowSight;

  static Rect BoundsOf(std::string_view name) {
    const Ref<Object> object = Find(name);
    return object ? object->transform().WorldBounds() : Rect{};
  }
  Seen Screen() const override {
    return {BoundsOf("Cutout"), BoundsOf("CatShadow"), BoundsOf("Dog")};
  }
  Vec2 Inside(const Rect& box) {
    const Vec2 margin = box.size() * 0.3f;
    return {Uniform(box.min.x + margin.x, box.max.x - margin.x),
            Uniform(box.min.y + margin.y, box.max.y - margin.y)};
  }
};

TEST(LateShadowPlayer, UsuallyScaresTheDogAndDoingNothingNeverWins) {
  EXPECT_GE(
      WinsOfTwenty("game 50003", [](std::uint64_t seed) { return LateShadowPlayer(seed).Plays(); }),
      16);
  EXPECT_FALSE(LateShadowPlayer(1).WinsIdle());
}

}  // namespace
}  // namespace ww
