/*
 * Drives a simulated handset step by step and checks the gravity, shake, rotation and touches it
 * gives. A test orders a turn, a shake or a pinch, then calls the fixture's Step, which lets the
 * handset carry the order out and records what a sensor would feel, the angle turned and the touch
 * events. The assertions read these records or the handset's motion. The records grow for a whole
 * test, so the pinch tests clear the events before each case.
 */
#include "platform/handset.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

class HandsetTest : public testing::Test {
 protected:
  void Step(int steps) {
    for (int i = 0; i < steps; ++i) {
      handset.Step(events);
      const Vec3 felt = handset.motion().gravity + handset.motion().shake;
      sums.push_back(felt.x + felt.y + felt.z);
      // The rate is per second, so a step's share of it is an angle. The shares add up to the
      // whole turn, in radians.
      turned += handset.motion().rotationRate / float{kStepsPerSecond};
    }
  }

  // The most that a shake detector, sampling every 0.05 s from step `phase` on, would see.
  float LargestChange(std::size_t phase) const {
    // Samples lie three steps apart, so phases 0, 1 and 2 cover every alignment. With no more than
    // phase + 3 sums there is nothing to compare and the result is 0.
    float largest = 0;
    for (std::size_t i = phase + 3; i < sums.size(); i += 3) {
      largest = std::max(largest, std::abs(sums[i] - sums[i - 3]));
    }
    return largest;
  }

  Handset handset;
  std::vector<DeviceEvent> events;
  std::vector<float> sums;
  Vec3 turned{0};
};

TEST_F(HandsetTest, EachWayOfHoldingItGivesItsGravityAndNoTurnIsAShake) {
  const std::pair<Attitude, Vec3> cases[] = {
      {{.roll = 90}, {1, 0, 0}},   {{.roll = -90}, {-1, 0, 0}},  {{.roll = 180}, {0, 1, 0}},
      {{.pitch = 90}, {0, 0, -1}}, {{.pitch = -90}, {0, 0, 1}},  {{270, 90, 0}, {-1, 0, 0}},
      {{.yaw = 120}, {0, -1, 0}},  {{180, 180, 180}, {0, -1, 0}}};
  for (const auto& [attitude, gravity] : cases) {
    handset.TurnTo(attitude);
    Step(60);
    EXPECT_FALSE(handset.IsTurning());
    EXPECT_EQ(handset.motion().gravity, gravity) << attitude.roll << ' ' << attitude.pitch;
    EXPECT_EQ(handset.motion().rotationRate, Vec3{0});
  }

  handset.TurnTo({135, -45, 0});
  Step(60);
  // This acts at once: gravity is upright before any further step.
  handset.StandUpright();
  EXPECT_EQ(handset.motion().gravity, Vec3(0, -1, 0));
  Step(60);
  EXPECT_EQ(handset.motion().shake, Vec3{0});
  // The sums hold all 600 steps of the test, so the limit covers the turns and the sudden return
  // to upright alike.
  for (int phase : {0, 1, 2}) EXPECT_LT(LargestChange(phase), 1.5f);
}

TEST_F(HandsetTest, RotationRateAddsUpToTheTurnAndYawReadsFromZeroTo360) {
  handset.TurnBy({.roll = -90});
  Step(30);
  EXPECT_NEAR(turned.z, M_PI / 2, 1e-4);

  handset.StandUpright();
  handset.TurnBy({.yaw = -100});
  Step(30);
  EXPECT_NEAR(turned.y, -100 * M_PI / 180, 1e-4);
  // Yaw is wrapped, not negative: 360 - 100 = 260.
  EXPECT_EQ(handset.motion().yaw, 260);
}

TEST_F(HandsetTest, AShakeIsSeenWheneverItIsSampledAndLeavesGravityAlone) {
  // Still steps come first, so that the shaken samples have something at rest to differ from.
  Step(4);
  handset.Shake();
  Step(6);
  EXPECT_EQ(handset.motion().gravity, Vec3(0, -1, 0));
  for (int phase : {0, 1, 2}) EXPECT_GT(LargestChange(phase), 6);
  Step(Handset::kShakeSteps);
  EXPECT_EQ(handset.motion().shake, Vec3{0});
}

TEST_F(HandsetTest, APinchIsTwoTouchesFromThePointerThatScaleByEachNotch) {
  const Vec2 pointer{900, 1000};
  for (float notches : {2.0f, -3.0f, 12.0f, -20.0f}) {
    events.clear();
    handset.Pinch(pointer, notches);
    Step(150);
    EXPECT_FALSE(handset.IsPinching());
    EXPECT_EQ(std::get<TouchEvent>(events.at(0)).position, pointer);

    // A long pinch is several gestures, whose scales multiply.
    float scale = 1;
    int down = 0;
    for (std::size_t i = 0; i < events.size(); i += 2) {
      const auto &first = std::get<TouchEvent>(events[i]),
                 &second = std::get<TouchEvent>(events.at(i + 1));
      ASSERT_NE(first.finger, second.finger);
      const float distance = glm::distance(first.position, second.position);
      // Dividing by the distance at the start and multiplying by that at the end leaves end /
      // start for each gesture. Two gestures from 320 to 400 would give 1.25 * 1.25 = 1.5625.
      if (first.kind == TouchEvent::Kind::Down) scale /= distance, ++down;
      if (first.kind == TouchEvent::Kind::Up) scale *= distance, --down;
    }
    EXPECT_EQ(down, 0);
    EXPECT_NEAR(scale / std::pow(Handset::kPinchPerNotch, notches), 1, 0.02) << notches;
  }
}

TEST_F(HandsetTest, AnUprightPinchPutsItsFingersOneAboveTheOtherOnTheScreensSide) {
  for (const Vec2 pointer : {Vec2{300, 400}, Vec2{1100, 2300}}) {
    events.clear();
    handset.Pinch(pointer, 2, true);
    Step(150);
    // For a pointer at y = 400 the midpoint is 560; near the far edge it lies 160 the other way.
    const float inward = pointer.y < kScreenSize.y / 2 ? 1 : -1;
    float spread = 0;
    for (std::size_t i = 0; i < events.size(); i += 2) {
      const auto &first = std::get<TouchEvent>(events[i]),
                 &second = std::get<TouchEvent>(events.at(i + 1));
      EXPECT_EQ(first.position.x, pointer.x);
      EXPECT_EQ(second.position.x, pointer.x);
      // They spread about a point inward of the pointer, so that both stay on the screen.
      EXPECT_NEAR((first.position.y + second.position.y) / 2, pointer.y + inward * 160, 0.01f);
      spread = std::abs(second.position.y - first.position.y);
    }
    // The loop leaves the last pair's spread. One finger starts on the pointer, 160 from the
    // midpoint, so the spread starts at 320.
    EXPECT_NEAR(spread, 320 * std::pow(Handset::kPinchPerNotch, 2), 1);
  }
}

}  // namespace
}  // namespace ww
