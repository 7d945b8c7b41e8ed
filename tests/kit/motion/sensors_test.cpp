/*
 * Feeds pinches, tilts, shakes and blows through the test device and checks which keys the sensor
 * scripts fire. The helpers let time run until the gesture is over, so a test can check right
 * after calling them. Listen is also used to throw away reports made during a movement, so that
 * what follows is judged alone.
 */
#include "kit/sensors/sensor_actions.h"
#include "kit/sensors/zoom.h"
#include "tests/kit/motion/motion_fixture.h"

namespace ww {
namespace {

class SensorsTest : public MotionFixture {
 protected:
  // Each notch spreads the fingers by a quarter.
  void Pinch(float notches) {
    device.Queue(WheelEvent{{500, 1200}, notches});
    RunFor(1.5f);
  }
  void Hold(Attitude attitude) {
    device.handset().TurnTo(attitude);
    while (device.handset().IsTurning()) Step();
  }
  void Shake() {
    device.handset().Shake();
    RunFor(1);
  }
};

TEST_F(SensorsTest, APinchFiresEachKeyOnEnteringItsZoneByTheUnboundedRate) {
  Stage(R"({name: Lock}, {name: Photo, at: [720, 1200], size: [200, 100]},
    {name: Area, stretch: true, components: [TELLS(low), TELLS(high), ZoomAction: {
      zoomTarget: Photo, minZoomRate: 0.8, maxZoomRate: 2, needOffObjs: Lock,
      minTargetRate: 0.5, minTargetKey: low, maxTargetRate: 1.8, maxTargetKey: high}]})");
  Pinch(-6);
  At("Lock")->SetActive(false);
  Drag({500, 1200}, {900, 1500});
  // Covers two things at once: the pinch made while Lock was still on, and the drag by one finger
  // after it went off. Neither may change the size.
  EXPECT_EQ(Place("Photo").size(), Vec2(200, 100));

  Pinch(-6);
  // The low key needs a rate of 0.5, but the photo stops shrinking at 0.8. The key can therefore
  // fire only if the rate is judged before it is bounded, while the size shows the bounded one:
  // 200 * 0.8 = 160.
  EXPECT_EQ(Listen(), Heard{"low"});
  EXPECT_EQ(Place("Photo").size(), Vec2(160, 80));
  Pinch(6);
  EXPECT_EQ(Listen(), Heard{"high"});
  EXPECT_EQ(Place("Photo").size(), Vec2(400, 200));
  Pinch(1);
  EXPECT_EQ(Listen(), Heard{});

  // The rate was already in the high zone, so another notch reported nothing. Switching the area
  // off and on makes it report that zone again.
  At("Area")->SetActive(false);
  At("Area")->SetActive(true);
  EXPECT_EQ(Listen(), Heard{"high"});
}

TEST_F(SensorsTest, AFingerThatJoinsAPinchLateDoesNotMakeItJump) {
  Stage(R"({name: Area, stretch: true,
            components: [ZoomAction: {zoomTarget: self, isUseScale: true, maxZoomRate: 9}]})");
  Press({600, 1200}, 0);
  Press({700, 1200}, 1);
  MoveTo({500, 1200}, 0);
  MoveTo({300, 1200}, 0);
  // The first move, to a gap of 200, only sets the measure. The next one widens the gap to 400,
  // and 400 / 200 = 2.
  EXPECT_EQ(Place("Area").scale, Vec2(2));
  MoveTo({800, 1200}, 1);
  MoveTo({1050, 1200}, 1);
  // The other finger's first move sets a new measure at a gap of 500. Going on to 750 multiplies
  // the scale reached so far: 2 * 750 / 500 = 3.
  EXPECT_EQ(Place("Area").scale, Vec2(3));
}

TEST_F(SensorsTest, TheStagePansByOneFingerAndGrowsFromItsMiddleByTwo) {
  Stage("{name: Middle, at: [720, 1280]}");
  Drag({500, 1200}, {900, 1200});
  EXPECT_EQ(Place("Middle").position(), Vec2(720, 1280)) << "this game does not zoom";

  const auto zoom = game().gameParent->GetComponent<ZoomController>();
  zoom->SetEnabled(true);
  zoom->Init(game().gameContent);
  Press({400, 1200}, 0);
  MoveTo({500, 1200}, 0);
  MoveTo({600, 1100}, 0);
  Press({1000, 1100}, 1);
  MoveTo({800, 1100}, 1);
  // The finger's first move starts the pan without shifting anything. The second, by (100, -100),
  // takes Middle from (720, 1280) to (820, 1180), and the second finger's arrival adds nothing.
  EXPECT_EQ(Place("Middle").position(), Vec2(820, 1180));
  MoveTo({700, 1100}, 1);
  // The fingers are now 100 apart after 200, which would halve the stage, but the rate does not go
  // below 1.
  EXPECT_EQ(game().GetZoomRate(), 1);
  MoveTo({1200, 1100}, 1);
  EXPECT_EQ(game().GetZoomRate(), 3);
  EXPECT_EQ(Place("Middle").position(), Vec2(820, 1180));
}

TEST_F(SensorsTest, EachWayOfHoldingThePhoneFiresOnlyItsOwnKey) {
  std::string sensors;
  for (const char* way : EnumNames(DeviceDirection{})) {
    sensors +=
        Format("{components: [TELLS({0}), PitchAction: {direction: {0}, targetKeyID: {0}}]},", way);
  }
  Stage(sensors);
  const std::pair<Attitude, std::string> kCases[] = {{{}, "Up"},
                                                     {{.roll = 180}, "Down"},
                                                     {{.pitch = 90}, "Front"},
                                                     {{.pitch = -90}, "Back"},
                                                     {{.roll = -90}, "Left"},
                                                     {{.roll = 90}, "Right"}};
  for (const auto& [attitude, way] : kCases) {
    Hold(attitude);
    // Drops what was fired while the phone was still turning. In the 12 steps after that, the
    // matching sensor fires twice and the other five stay silent.
    Listen();
    Step(12);
    EXPECT_EQ(Listen(), (Heard{way, way}));
  }
}

TEST_F(SensorsTest, ATiltMustLastAndPassTheGateAndItsEndIsToldOnce) {
  Stage(R"({name: Lid}, {name: Jug, components: [TELLS(pour), PitchAction: {
    direction: Left, targetKeyID: pour, sensorResultDelay: 2, needObjects: Lid,
    target: Ear, targetMethod: Hear, targetParam: stop}]})");
  PitchAction& jug = The<PitchAction>();
  Hold({.roll = -90});
  game().SetGamePause(true);
  RunFor(3);
  game().SetGamePause(false);
  // Three seconds passed in the pause, yet this one second is still short of the delay of 2. Time
  // spent in a pause does not count towards the tilt.
  RunFor(1);
  EXPECT_FALSE(jug.IsPitchOK());
  RunFor(1.2f);
  EXPECT_TRUE(jug.IsPitchOK());
  Hold({});
  RunFor(1);
  // The tilt was accepted, but `pour` was held back because Lid was still on. The end of the tilt
  // is reported all the same.
  EXPECT_EQ(Listen(), Heard{"stop"});

  At("Lid")->SetActive(false);
  At("Jug")->SetActive(false);
  At("Jug")->SetActive(true);
  // With this set, a tilt held a second beyond the delay fires `pour` once, and its end is no
  // longer reported.
  jug.isActionEnd = true;
  Hold({.roll = -90});
  RunFor(3);
  Hold({});
  EXPECT_EQ(Listen(), Heard{"pour"});
}

TEST_F(SensorsTest, OnlyTheFirstShakeFiresEveryActionAndReports) {
  Stage(R"({components: [TELLS(a), TELLS(b), GyroSensor,
    CustomGyroSenorAction: {gyroSensor: self, isShakeResult: true, isClear: true}]})");
  Hold({.roll = 90});
  EXPECT_EQ(Listen(), Heard{});
  Shake();
  EXPECT_EQ(game().ending(), Ending::Fail) << "`endEffect` is the verdict";
  The<CustomGyroSenorAction>().Shake();
  EXPECT_EQ(Listen(), (Heard{"a", "b"}));
}

TEST_F(SensorsTest, OnlyTheFirstBlowOutsideAPauseCounts) {
  Global.isUsableMicrophone = true;
  Stage(R"({components: [TELLS(puff), MicrophoneListener,
                         MicBlowActon: {microphoneListener: self, targetKeyID: puff}]})");
  RunFor(1);
  game().SetGamePause(true);
  device.handset().isBlowing = true;
  RunFor(1);
  EXPECT_EQ(Listen(), Heard{});
  // The blowing goes on from the pause into play, and counts from here. A further second of it
  // still gives a single report.
  game().SetGamePause(false);
  RunFor(1);
  EXPECT_EQ(Listen(), Heard{"puff"});
}

}  // namespace
}  // namespace ww
