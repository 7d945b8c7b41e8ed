/*
 * Stages small scenes from text, lets objects glide, follow, walk or fall in them, and checks
 * where they end up and what they report. A test calls Stage first, acts by tapping, dragging or
 * letting time run, then reads places with Place and reports with Listen. Listen empties what it
 * returns, so a second call shows just what came later. Expected values are worked out from the
 * numbers in the scene text, so the two must be changed together.
 */
#include <set>

#include "engine/animation/animator.h"
#include "engine/physics/colliders_3d.h"
#include "engine/ui/graphic.h"
#include "kit/ambient/crowds.h"
#include "kit/authoring/wall_collider_generator.h"
#include "kit/movers/glides.h"
#include "tests/kit/motion/motion_fixture.h"

namespace ww {
namespace {

using MoversTest = MotionFixture;

TEST_F(MoversTest, AGlideEndsExactlyWhereItsGoalWasAndSaysSoOnce) {
  for (const char* glider : {"MoveHelper", "FocusHelper"}) {
    Stage(Format(R"({name: Goal, at: [1200, 900]}, {name: Ball, at: [200, 900], size: 200,
      onClick: Move, components: [{0}: {moveTarget: self, toPos: Goal, target: Ear,
                                        stringCallback: Hear}]})",
                 glider));
    Tap(At("Ball"));
    // The goal is moved once the glide has begun. The ball must still end at (1200, 900), so the
    // end is fixed at the start and not read again on the way.
    Place("Goal").SetPosition({0, 0});
    RunFor(1);
    EXPECT_TRUE(The<Glider>().IsMoving());
    RunFor(1);
    EXPECT_FALSE(The<Glider>().IsMoving());
    EXPECT_EQ(Place("Ball").position(), Vec2(1200, 900));
    EXPECT_EQ(Listen(), Heard{""});
  }
}

TEST_F(MoversTest, AClipOrASetterStartsAGlide) {
  Stage(R"({name: Goal, at: [1200, 900]}, {name: Ball, at: [200, 900],
     components: [MoveHelper: {moveTarget: self, toPos: Goal, target: Ear, stringCallback: Hear}],
     clip: {0.1: {Ball.MoveHelper.isAnimationMoveTrigger: true}}},
    {name: Cannon, at: [200, 200], size: 200, onClick: StartMoveHelper_UseLink,
     components: [MoveHelperPosSetter: {copyPos: self, linkedMoveHelper: Ball}]})");
  RunFor(3);
  EXPECT_EQ(Listen(), Heard{""});
  Tap(At("Cannon"));
  // The ball had come to rest at y 900. Being below 400 right after the tap means it was first put
  // at the cannon, at y 200, and set out from there.
  EXPECT_LT(Place("Ball").position().y, 400);
  RunFor(3);
  EXPECT_EQ(Listen(), Heard{""});
}

TEST_F(MoversTest, ATrackerAdvancesAsItsWaypointsAreTappedAway) {
  Stage(R"({for: {i: 3}, name: Floor$i,
            children: [{name: Box$i, at: [$(300 + 400 * i), 900], size: 200, tap: {hide: self}}]},
    {name: Mouse, components: [ObjectTracker: {detectTargets: [Box0, Box1, Box2], target: Ear,
                                               methodName: Hear, methodValue: home}]})");
  RunFor(1);
  EXPECT_EQ(Place("Mouse").position(), Vec2(0));
  Tap(At("Box2"));
  RunFor(2);
  EXPECT_NEAR(Place("Mouse").position().x, 1100, 1);
  EXPECT_EQ(At("Mouse")->parent()->name(), "Floor2");
  // Two boxes go in quick succession, so the mouse passes over Box1 and ends at Box0, at x 300.
  // The report comes once the last box is gone, before the mouse arrives, and is not repeated on
  // arrival.
  Tap(At("Box1"));
  Tap(At("Box0"));
  EXPECT_EQ(Listen(), Heard{"home"});
  RunFor(2);
  EXPECT_EQ(Place("Mouse").position(), Vec2(300, 900));
  EXPECT_EQ(Listen(), Heard{});
}

TEST_F(MoversTest, FollowersTurnStretchAndMoveWithADraggedObject) {
  Stage(R"({name: Kite, at: [700, 500], size: 200, drag: stay},
    {name: Tail, components: [ObjectPositionSyncer: {targetPos: Kite}]},
    {name: Rope, at: [700, 300], components: [ObjectSightTracker: {target: Kite, defaultAngle: -90},
       ObjectScaleFromDistanceSyncer: {target: Kite, type: Height}]},
    {name: Knot, at: [700, 500],
     components: [ObjectScaleFromDistanceSyncer: {target: Kite, type: Both}]})");
  RunFor(0.3f);
  // Knot starts on top of Kite, and a distance of 0 gives no ratio to scale by, so the scale has
  // to stay 1.
  EXPECT_EQ(Place("Knot").scale, Vec2(1)) << "a first distance of 0";
  Drag(At("Kite"), {300, 300});
  EXPECT_EQ(Place("Tail").position(), Vec2(300, 300));
  RunFor(0.2f);
  // Kite is now straight left of Rope, at 180 degrees, and the default angle of -90 brings that to
  // 90. The distance went from 200 to 400, so the height doubles while the width stays.
  EXPECT_FLOAT_EQ(Place("Rope").turn(), 90);
  EXPECT_EQ(Place("Rope").scale, Vec2(1, 2));
}

TEST_F(MoversTest, ObjectsAreDealtToDifferentPlacesInEveryWay) {
  std::set<std::pair<float, float>> deals;
  // Three places for two objects give 3 * 2 = 6 ordered deals. If they are equally likely, a given
  // deal is missing after 40 rounds with a chance of (5/6)^40, under 0.1 percent.
  for (int round = 0; round < 40; ++round) {
    Stage(R"({name: A}, {name: B}, {for: {i: 3}, name: P$i, at: [$(100 * i), 0]},
      {components: [RandomPositionSetter: {objects: [A, B], randomPositions: [P0, P1, P2],
                                           offset: [5, 0]}]})");
    deals.emplace(Place("A").position().x, Place("B").position().x);
  }
  EXPECT_EQ(deals,
            (decltype(deals){{5, 105}, {5, 205}, {105, 5}, {105, 205}, {205, 5}, {205, 105}}));
}

TEST_F(MoversTest, WalkersCrossFacingTheirWayInDepthOrderWithinBothLimits) {
  Stage(R"({name: TopLeft, at: [100, 900]}, {name: BotRight, at: [1300, 300]},
    {name: Man, active: false, size: 200, components: [AutoObjMarker, ObjWalker: {minSpeed: 10}]},
    {name: Crowd, components: [AutoObjCreator: {prefObj: Man, pointTopLeft: TopLeft,
      pointBotRight: BotRight, timeGapMin: 0.1, timeGapMax: 0.2, objMax: 3, genLimit: 9,
      isLayerSort: true}]})");
  size_t most = 0;
  std::set<float> facings, lanes;
  for (int frame = 0; frame < 12 * kStepsPerSecond; ++frame) {
    Step();
    const Objects men = At("Crowd")->Children();
    most = std::max(most, men.size());
    float behind = 900;
    for (const auto& man : men) {
      const Transform& place = man->transform();
      // Compares this walker's height with the one before it in the list, then leaves `behind`
      // equal to this walker's height, which the lane check below relies on.
      ASSERT_LE(place.position().y, std::exchange(behind, place.position().y));
      ASSERT_NEAR(place.size().y, 195, 5);
      // A height not seen before stands for a new walker, since a walker keeps its lane. A step of
      // 10 leads from 100 to 110 or from 1300 to 1290, and a negative x scale goes with walking
      // right.
      if (lanes.insert(behind).second) {
        // First seen at the end of the frame that made it, one step in from its limit.
        EXPECT_EQ(place.position().x, place.scale.x < 0 ? 110 : 1290);
        facings.insert(place.scale.x);
      }
    }
  }
  EXPECT_EQ(most, 3u);
  EXPECT_EQ(lanes.size(), 10u);
  EXPECT_EQ(facings.size(), 2u);
  EXPECT_EQ(At("Crowd")->childCount(), 0);
}

TEST_F(MoversTest, CloudsWrapAndFollowABalloonUpToTheirLimit) {
  Stage(R"({name: Balloon, at: [700, 500], size: 200, drag: stay}, {name: Limit, at: [0, 1200]},
    {name: Sky, children: [{name: Far}, {name: Near}], components: [FlowCloudsSetter: {
      targetPos: Balloon, limitPos: Limit, speed: 2, backCloud: Far, frontCloud: Near,
      frontSpeedRate: 4, frontRefeat: 100}]})");
  Drag(At("Balloon"), {700, 900});
  EXPECT_EQ(Place("Sky").position().y, 900);
  Drag(At("Balloon"), {700, 1800});
  EXPECT_EQ(Place("Sky").position().y, 1200);
  EXPECT_LT(Place("Far").position().x, -25);
  // Far being below -25 puts four times its x past -100, so Near has wrapped at least once. fmod
  // keeps the sign: a Far of -30 gives -120, and Near is at -20.
  EXPECT_EQ(Place("Near").position().x, std::fmod(4 * Place("Far").position().x, 100.0f));
}

TEST_F(MoversTest, RainFallsPastOtherThingsAndSplashesOnThePlayerBySide) {
  Stage(
      R"({name: Roof, at: [720, 1500], size: [1400, 50], components: [BoxCollider2D, Rigidbody2D]},
    {name: Box, tag: Player, at: [720, 1000], size: [600, 100],
     components: [BoxCollider2D, Rigidbody2D]},
    {at: [720, 1280], components: [CustomRainsController], children: [
      {name: Drop, active: false, size: 20, alpha: 1,
       components: [CircleCollider2D: {isTrigger: true}, RainHitTheObject],
       clips: {Rain_Idle: {turn: 0}, Rain_Left: {0.2: {call: Init}},
               Rain_Middle: {0.2: {call: Init}}, Rain_Right: {0.2: {call: Init}}}}]})");
  EXPECT_FALSE(Shows("Drop"));
  std::set<std::string> seen;
  for (int frame = 0; frame < 60 * kStepsPerSecond; ++frame) {
    Step();
    const std::string state = The<Animator>().CurrentState().name;
    const Vec2 at = Place("Drop").position();
    if (The<CanvasGroup>().alpha == 0) seen.insert("gone");
    if (state.empty() || state == "Rain_Idle") continue;
    seen.insert(state);
    // Box is centred on x 720, and a hit within 75 of that counts as the middle. The height
    // checked next is near the top of Box at 1050, which rules out splashes on Roof at 1500.
    ASSERT_EQ(state, at.x < 645 ? "Rain_Left" : at.x > 795 ? "Rain_Right" : "Rain_Middle");
    ASSERT_NEAR(at.y, 1045, 30);
  }
  EXPECT_THAT(seen, testing::ElementsAre("Rain_Left", "Rain_Middle", "Rain_Right", "gone"));
}

TEST_F(MoversTest, AWallIsRebuiltAlongItsLineAndFollowsItsMeasures) {
  Stage(R"({name: Wall, components: [WallColliderGenerator,
                                     LineRenderer3D: {points: [[0, 0, 0], [4, 0, 0], [4, 0, 6]]}]})");
  const Ref<Object> wall = At("Wall");
  // Building three times must still leave one wall: two boxes for the two stretches of the line
  // and three capsules for its three points.
  for (const char* step : {"OnEnableCallback", "CreateCollider", "CreateCollider"})
    wall->Send(step);
  The<WallColliderGenerator>().radious = 1;
  wall->Send("UpdateHeightRadius");
  Step();
  ASSERT_EQ(wall->childCount(), 2);
  ASSERT_EQ(wall->GetComponents<CapsuleCollider3D>().size(), 3u);
  EXPECT_EQ(The<CapsuleCollider3D>().radius, 1);
  EXPECT_EQ(The<LineRenderer3D>().endWidth, 2);
  const auto box = wall->Child(1)->GetComponent<BoxCollider3D>();
  // The second stretch runs from (4, 0, 0) to (4, 0, 6), so its middle is (4, 0, 3) and its length
  // 6. The width of 2 is twice the radius.
  EXPECT_EQ(box->centre, Vec3(4, 0, 3));
  EXPECT_EQ(box->size, Vec3(2, 1, 6));
  EXPECT_EQ(The<BoxCollider3D>().forward, Vec3(1, 0, 0));
}

}  // namespace
}  // namespace ww
