// The dice games, played through their own stages by a player who reads the faces off the screen.
#include <gmock/gmock.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

class Dice : public testing::TestWithParam<std::uint64_t> {
 protected:
  void Do(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) playtest::Perform(player, line);
  }

  // The face that a still die shows, 0 while it rolls.
  static int FaceOf(std::string_view die) {
    const Ref<Object> object = Find(die);
    if (!object) return 0;
    const std::string name = object->GetComponent<Image>()->sprite.name();
    return name.back() - '0';
  }

  playtest::Player player{{.seed = GetParam()}, fmt::format("seed {}", GetParam())};
};

TEST_P(Dice, PlainRollsShowExactlyOneSixAndAHeldSixBringsTheOther) {
  Do({"game 48"});
  for (int roll = 0; roll < 4; ++roll) {
    const int left = FaceOf("LeftDie"), right = FaceOf("RightDie");
    ASSERT_TRUE((left == 6) != (right == 6)) << left << " and " << right;
    Do({"shake", "wait 1.2", "expect playing within 0"});
  }
  const char* six = FaceOf("LeftDie") == 6 ? "LeftDie" : "RightDie";
  playtest::Perform(player, fmt::format("press {}", six));
  Do({"shake", "wait 1.2", "release", "expect clear"});
  EXPECT_EQ(FaceOf("LeftDie"), 6);
  EXPECT_EQ(FaceOf("RightDie"), 6);
}

// The die shows a face it has not shown yet, and a one only from the third shake to the fifth.
TEST_P(Dice, TheOneComesFromTheThirdShakeToTheFifthAndIsCalled) {
  Do({"game 10048"});
  std::vector<int> faces{FaceOf("Die")};
  while (faces.back() != 1) {
    ASSERT_LT(faces.size(), 6) << "no one by the fifth shake";
    Do({"shake", "wait 1.2"});
    faces.push_back(FaceOf("Die"));
  }
  EXPECT_GE(faces.size(), 4) << "a one before the third shake";
  // Its spot on top is the big red one of the sides, not one more plain spot.
  const auto& spots = Find("Die")->Child("Top")->Children();
  ASSERT_EQ(spots.size(), 1u);
  EXPECT_TRUE(spots[0]->name().starts_with("PipOne")) << spots[0]->name();
  EXPECT_EQ(std::set(faces.begin(), faces.end()).size(), faces.size()) << "a face came twice";
  Do({"tap Answer", "expect clear"});
}

TEST_P(Dice, AShakeDuringARollIsIgnored) {
  // Each second shake comes while the roll of the first is still on.
  Do({"game 10048", "shake", "shake", "wait 1.2", "shake", "shake", "wait 1.2"});
  EXPECT_NE(FaceOf("Die"), 1);
  Do({"tap Answer", "expect fail CheatingDice"});
}

INSTANTIATE_TEST_SUITE_P(Seeds, Dice, testing::Range<std::uint64_t>(1, 21));

}  // namespace
}  // namespace ww
