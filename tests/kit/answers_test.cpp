/*
 * Checks the verdicts of single games, which are looked up by game id. Each case builds a small
 * stage with Stage, reports one event to game(), such as an answer, touch, cut, drop or time-out,
 * and reads Outcome. That text is "clear", "fail" with a reason, or empty while the game goes on.
 * Some verdicts also depend on which named objects are on, so the object list is part of the
 * input.
 */
#include "kit/results/reporters.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;

class Answers : public KitFixture {
 protected:
  // Plain objects by name; "-Name" is off.
  void Stage(int gameId, const std::string& names = "") {
    std::string children;
    for (const std::string& name : Split(names, ' ')) {
      // An empty list of names must not produce an object without a name, and name[0] below needs
      // at least one character.
      if (name.empty()) continue;
      const bool isOn = name[0] != '-';
      // substr(!isOn) skips one character, the minus, when the object is off and none when it is
      // on.
      children += fmt::format("\n  - {{name: {}, active: {}}}", name.substr(!isOn), isOn);
    }
    Build(children, gameId);
  }

  // Stands for what lies under a dropped item: a single object, listed by its own name.
  static NameMap Under(const std::string& name) { return {{name, name}}; }
};

TEST_F(Answers, AReportedNameFindsItsRow) {
  const struct {
    int game;
    const char *objects, *reported, *outcome;
  } cases[] = {
      {6, "", "Cat", ""},
      {13, "", "AnswerEnd4", "clear"},
      {13, "", "Anything", "fail WrongPosture"},
      {58, "Nick OKCircle OKLine1 OKLine2 OKLine3", "AngryMom", "fail DontTrickery"},
      {58, "OKCircle OKLine1 OKLine2 OKLine3", "AngryMom", "fail HighScore"},
      {58, "OKCircle OKLine1 -OKLine2 OKLine3", "AngryMom", "fail SorryJames"},
      {70, "-NollaMove MaskMove", "NollaBlock", "fail MaskBlocked"},
      {70, "NollaMove", "NollaBlock", ""},
      {10013, "Day", "Anything", "fail FailExercise"},
      {10073, "Card2", "Card2", "fail IsThisCat"},
      {10073, "", "Card2", ""},
      {10075, "", "BigWetPeafowl2", "fail Rain"},
      {10075, "", "Peafowl2", "fail PeafowlAngry"},
      {10078, "", "CarrotMask3", "fail Carrot"},
      {10078, "", "BigCarrotMask", ""},
  };
  // The same report can end differently by what is on the stage. In game 58 AngryMom gives
  // DontTrickery while Nick is there; without him it gives HighScore with the circle and all lines
  // on, and SorryJames when one line is off.
  for (const auto& test : cases) {
    Stage(test.game, test.objects);
    game().PlayActionResult(test.reported);
    EXPECT_EQ(Outcome(), test.outcome) << test.game << " " << test.objects;
  }
}

TEST_F(Answers, AGameWithoutAVerdictRowGetsTheUsualOne) {
  // A correct answer normally clears and a wrong one fails with no reason, hence the blank after
  // "fail". Games 2 and 10100 have rows of their own: one ignores a wrong answer, the other fails
  // even a correct one.
  const std::tuple<int, bool, const char*> cases[] = {
      {3, true, "clear"}, {3, false, "fail "}, {2, false, ""}, {10100, true, "fail GraffitiFace"}};
  for (const auto& [id, isCorrect, outcome] : cases) {
    Stage(id);
    game().CustomResult(isCorrect);
    EXPECT_EQ(Outcome(), outcome) << id;
  }
}

TEST_F(Answers, TheLastTouchOrCutDecides) {
  Stage(12, "Screen");
  game().SelectObjectResult(At("Screen"));
  // The slide between the touches gives no verdict; the second touch is the one that ends the
  // game.
  game().SlideObjResult("Screen", Direction::Left, 100);
  EXPECT_EQ(Outcome(), "");
  game().SelectObjectResult(At("Screen"));
  EXPECT_EQ(Outcome(), "fail EndChance");

  for (const auto& [last, outcome] : {std::pair{"Cut_VR", "clear"}, {"Cut_VL", "fail CutFish"}}) {
    Stage(3);
    // The first three cuts are the same in both runs, so the last one alone makes the difference.
    for (const char* line : {"Cut_UL", "Cut_UL", "Cut_DL", last}) game().CutLineResult(line);
    EXPECT_EQ(Outcome(), outcome);
  }
}

TEST_F(Answers, EachShakeBringsTheNextItemOutOfTheChest) {
  // Campfire is already on, so its turn is skipped: the first shake brings out the pistol and the
  // second goes straight to the weapons.
  Stage(10002, "-Pistol -PistolAni Campfire -CampfireAni -Weapons -WeaponsAni -Candy -CandyAni");
  game().ShakeResult();
  game().ShakeResult();
  EXPECT_THAT(OnAmong({"PistolAni", "CampfireAni", "WeaponsAni", "CandyAni"}),
              ElementsAre("PistolAni", "WeaponsAni"));
}

TEST_F(Answers, ADropTellsWhetherItsItemWasUsed) {
  // isUsed is the returned value and isBlocked the state of the screen afterwards. They are
  // independent: Fish on Cat fails the game although the item is not used, and Oil blocks the
  // screen without any verdict.
  const struct {
    int game;
    const char *objects, *item, *target, *outcome;
    bool isUsed, isBlocked;
  } cases[] = {
      {2, "", "Pistol", "Dinosour", "fail Pistol", true, true},
      {2, "", "Pistol", "Tree", "", false, false},
      {31, "", "Fish", "Cat", "fail TryIt", false, true},
      {27, "", "Oil", "FireArea2", "", false, true},
      {27, "", "FireExt", "FireArea2", "", false, false},
      {10026, "-TrapOn Trap", "Chair", "DoorFrontArea", "", true, false},
      {10026, "TrapOn", "Chair", "DoorFrontArea", "", false, false},
      {10026, "-TrapOn", "Key", "DoorArea", "fail DoorBlocked", true, true},
  };
  for (const auto& test : cases) {
    // Names the row in the message of whichever of the three checks fails.
    SCOPED_TRACE(fmt::format("{} {} {}", test.game, test.item, test.objects));
    Stage(test.game, test.objects);
    EXPECT_EQ(game().UseItemContactResult(test.item, Under(test.target)), test.isUsed);
    EXPECT_EQ(Outcome(), test.outcome);
    EXPECT_EQ(game().IsScreenBlocked(), test.isBlocked);
  }
}

TEST_F(Answers, AStrayContactDoesNotLockTheScreen) {
  Stage(4);
  game().ContactResult("Cat", "Wall");
  EXPECT_FALSE(game().IsScreenBlocked());
  // The same stage still accepts the contact that counts, so the stray one changed nothing.
  game().ContactResult("Cat", "Back2");
  EXPECT_EQ(Outcome(), "fail FoundByThieves2");
}

TEST_F(Answers, TheGuardFindsAManWhoIsNotWellHidden) {
  for (const auto& [objects, shown] : {std::pair{"ManHide -MiddleBg", "GuardSuccess"},
                                       {"ManHide MiddleBg", "GuardFail"},
                                       {"-ManHide -MiddleBg", "GuardFail"}}) {
    // Both results start off, so the one found on was switched on by the time-out. Success needs
    // ManHide on and MiddleBg off.
    Stage(10074, std::string("-GuardSuccess -GuardFail ") + objects);
    game().TimeOutResult();
    EXPECT_THAT(OnAmong({"GuardSuccess", "GuardFail"}), ElementsAre(shown));
  }
}

// The rows then see the first of two objects with one name, and the stage goes on.
TEST_F(Answers, ANameListedTwiceKeepsItsFirstObject) {
  // The first OKLine2 is off and the second on. Keeping the first gives SorryJames below; taking
  // the second would give HighScore.
  Stage(58, "OKCircle OKLine1 -OKLine2 OKLine2 OKLine3");
  const auto setter = stage->AddComponent<ClearTargetSetter>();
  for (const auto& child : stage->Children()) setter->checkObjects.push_back(child);
  game().clearTargets = setter->GetClearTarget();
  EXPECT_FALSE(game().clearTargets.at("OKLine2")->IsActive());
  game().PlayActionResult("AngryMom");
  EXPECT_EQ(Outcome(), "fail SorryJames");
}

}  // namespace
}  // namespace ww
