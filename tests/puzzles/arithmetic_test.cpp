/*
 * Builds a small board from text for each arithmetic problem type, draws random sums on it and
 * checks which box counts as the answer. A test reads the question off its label, works out the
 * values it expects and compares them with the numbers on the boxes, their hinges and the
 * creator's mathAnswer. In some problems the hinge marks the answer while the true sum sits on
 * another box, so the two are checked against each other. Later tests drop the cat on a box and
 * follow the pusher, the time bar and the notes, then feed in boards and texts that must be
 * refused.
 */
#include "minigames/puzzle/arithmetic/arithmetic.h"

#include <regex>

#include "base/global.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/timers/gauges.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A panel, its boxes in a row, the cat above them and the pusher above the cat. `{0}` is the
// problem type, `{1}` the list of boxes, `{2}` their number and `{3}`, `{4}` the notes of their
// keys. The panel starts off, so that
// the test can pick the game before the problem is drawn.
constexpr const char* kBoard = R"(
  - name: Cat
    at: [700, 1500]
    size: 200
    image: Props/fish
    drag: stay
    children: [{name: Feet, at: [0, -100]}]
  - {name: Waiting, at: [700, 700]}
  - {name: Squashed, image: Props/dog, active: false}
  - name: Pusher
    at: [700, 2100]
    components: [CatPusher: {targetCat: Cat, pushedCatImg: Props/dog}]
  - name: Bar
    components: [ObjectLimitTimeMover: {limitTime: 60, targetPos: [0, 0]}]
  - {name: Key, at: [200, 300], size: 140, box: gold}
  - name: PanelGroup
    active: false
    components:
      - MathProblemCreator:
          {problem: {0}, questionTxt: Question, questionATxt: A, questionBTxt: B, questionCTxt: C,
           answerItems: [{1}], key: Key}
    children:
      - {name: $label, for: {label: [Question, A, B, C]}, text: ""}
  - name: Box$index
    for: {i: {2}}
    at: [$(250 + 300 * index), 600]
    size: 200
    box: white
    components:
      [MathProblemItem: {answerTxt: Value, hinges: Hinge, catTrigerPos: Feet, timeMoverObj: Bar,
                         catWaitingPos: Waiting, catPusher: Pusher, cat: Cat, moveCatImg: Props/key,
                         correctTargetKey: right, wrongTargetKey: wrong},
       MatchAction, EventTargetAction: {keyID: Cat},
       ObjectAction: {keyID: Cat, target: self, targetMethod: ReportAnswer}, {3}, {4}]
    children:
      - {name: Value, text: ""}
      - {name: Hinge, active: false})";

struct Box {
  float value;
  bool hasHinge;
};

// The arguments follow the placeholders {0} to {4}. The last two make the keys "right" and "wrong"
// leave a note, which is how a test learns a box's verdict through TakeNotes.
std::string Board(const char* type, const std::string& list, int boxes) {
  return Format(kBoard, type, list, std::to_string(boxes), Noting("right"), Noting("wrong"));
}

class Arithmetic : public KitFixture {
 protected:
  // Draws a problem of that type for that game.
  void Draw(const char* type, int boxes, int gameId) {
    std::string list;
    // Three boxes give "Box0, Box1, Box2", the names that the $index template in kBoard makes.
    for (int i = 0; i < boxes; ++i) list += (i ? ", Box" : "Box") + std::to_string(i);
    Build(Board(type, list, boxes), gameId);
    Global.currentGameID = gameId;
    At("PanelGroup")->SetActive(true);
    Step();
  }

  MathProblemCreator& creator() const {
    return *At("PanelGroup")->GetComponent<MathProblemCreator>();
  }
  // Goes through answerItems because a drawn box bears its answer as its name, which Boxes()
  // checks, so "Box0" no longer finds it.
  MathProblemItem& box(int i) const { return *creator().answerItems.at(i); }
  std::vector<Box> Boxes() const {
    std::vector<Box> boxes;
    for (const auto& item : creator().answerItems) {
      EXPECT_EQ(item->name(), item->GetAnswer());
      boxes.push_back({std::stof(item->GetAnswer()), item->hinges->IsActive()});
    }
    return boxes;
  }
  // The numbers of the question, which must read as the pattern.
  std::vector<float> Question(const std::string& pattern) const {
    // Bound to the label's own string, because match keeps iterators into the text it was run on.
    const std::string& text = At("Question")->GetComponent<Label>()->text;
    std::smatch match;
    EXPECT_TRUE(std::regex_match(text, match, std::regex(pattern))) << text;
    std::vector<float> numbers;
    // Group 0 is the whole text, so the numbers start at group 1: "2 + 3 X 4 =" gives 2, 3 and 4.
    for (size_t i = 1; i < match.size(); ++i) numbers.push_back(std::stof(match[i]));
    return numbers;
  }
  // Expects exactly one hinge before it returns the first hinged value, so a call also serves as
  // that check when the result is dropped.
  static float Hinged(const std::vector<Box>& boxes) {
    EXPECT_EQ(std::ranges::count(boxes, true, &Box::hasHinge), 1);
    return std::ranges::find(boxes, true, &Box::hasHinge)->value;
  }
};

// One draw could pass by luck, so the tests of random sums repeat it.
constexpr int kDraws = 30;

TEST_F(Arithmetic, NumbersShowWithoutAPoint) {
  EXPECT_EQ(NumberText(7), "7");
  // 998001 is 999 times 999, the largest product that operands below 1000 can give. It is well
  // under 2^24, so a float holds it exactly.
  EXPECT_EQ(NumberText(998001), "998001");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberText(2.5f), "2.5");
}

TEST_F(Arithmetic, OnlyTheHingedBoxHoldsTheProductFirst) {
  for (int draw = 0; draw < kDraws; ++draw) {
    Draw("oPoMo", 2, 16);
    const auto q = Question(R"((\d) \+ (\d) X (\d) =)");
    const auto boxes = Boxes();
    // For "2 + 3 X 4 =" the hinged box holds 14, and the other box holds 20, the result of adding
    // first.
    EXPECT_EQ(Hinged(boxes), q[0] + q[1] * q[2]);
    EXPECT_EQ(creator().mathAnswer, q[0] + q[1] * q[2]);
    for (const Box& other : boxes) {
      if (!other.hasHinge) {
        EXPECT_EQ(other.value, (q[0] + q[1]) * q[2]);
      }
    }
    // These lower bounds keep the two boxes apart. Their values differ by q[0] * (q[2] - 1), which
    // would be zero if q[0] were 0 or q[2] were 1.
    EXPECT_TRUE(q[0] >= 1 && q[1] >= 2 && q[2] >= 2);
  }
}

TEST_F(Arithmetic, TheHardOrderShowsItsOperandsApart) {
  Draw("oPoMo", 2, 10016);
  std::vector<float> operands;
  for (const char* label : {"A", "B", "C"}) {
    operands.push_back(std::stof(At(label)->GetComponent<Label>()->text));
  }
  EXPECT_EQ(Hinged(Boxes()), operands[0] + operands[1] * operands[2]);
  EXPECT_EQ(At("Question")->GetComponent<Label>()->text, "");
}

// Here the hinge sits on a number that is not the result. For "2 + 3 X 4 =" the true 14 is on one
// box, and the two traps lie between 16 and 105, which is the product 6 plus 10 to 99.
TEST_F(Arithmetic, TheHingeLeavesTheTrueSumForATrap) {
  for (int draw = 0; draw < kDraws; ++draw) {
    Draw("oPnoMdoHinge", 3, 16);
    const auto q = Question(R"((\d) \+ (\d) X (\d) =)");
    const auto boxes = Boxes();
    const float product = q[0] * q[1], hinged = Hinged(boxes);
    // The trap range can include the true sum: "1 + 5 X 9 =" makes 46, and its traps run from 15
    // to 104. A count of one shows that no trap repeated it.
    EXPECT_EQ(std::ranges::count(boxes, q[0] + q[1] * q[2], &Box::value), 1);
    std::vector<float> traps;
    for (const Box& box : boxes) {
      if (box.value != q[0] + q[1] * q[2]) traps.push_back(box.value);
    }
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_NE(traps[0], traps[1]);
    for (float trap : traps) EXPECT_TRUE(trap >= product + 10 && trap <= product + 99) << trap;
    EXPECT_NE(hinged, q[0] + q[1] * q[2]);
    // The traps differ from each other and from the true sum, so a value stands for a single box
    // and CheckAnswer must accept just the hinged one.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(creator().CheckAnswer(boxes[i].value), boxes[i].hasHinge);
  }
}

TEST_F(Arithmetic, TheTrueSumSitsOnABoxWithoutTheHinge) {
  for (int draw = 0; draw < kDraws; ++draw) {
    // Runs through 2, 3 and 4 boxes, ten draws of each.
    const int boxes = 2 + draw % 3;
    Draw("oPoHinge", boxes, 33);
    const auto q = Question(R"((\d+) \+ (\d+) =)");
    const float x = q[0] / q[1], r = q[1];
    const auto shown = Boxes();
    const float hinged = Hinged(shown);
    // The hinged number comes from multiplying or dividing the operands, or is one more than that.
    // For "12 + 3 =", x is 4 and r is 3, so it is 36, 4, 37 or 5, while the true sum 15 needs a
    // box without a hinge.
    EXPECT_THAT((std::vector<float>{x * r * r, x, x * r * r + 1, x + 1}),
                testing::Contains(hinged));
    const auto sum = std::ranges::find(shown, q[0] + r, &Box::value);
    ASSERT_NE(sum, shown.end());
    EXPECT_FALSE(sum->hasHinge);
    EXPECT_EQ(creator().mathAnswer, hinged);
  }
}

TEST_F(Arithmetic, TheHugeProductHasItsOperandsApart) {
  for (int draw = 0; draw < 4; ++draw) {
    Draw("oPoHinge", 3, 10033);
    const float a = std::stof(At("A")->GetComponent<Label>()->text);
    const float b = std::stof(At("B")->GetComponent<Label>()->text);
    EXPECT_TRUE(a >= 101 && a < 1000 && b >= 102 && b < 1000);
    const auto shown = Boxes();
    // The boxes stay within 50 of the product, so a rough estimate does not tell them apart. The
    // exact product is there too, but without the hinge.
    for (const Box& box : shown) EXPECT_LE(std::abs(box.value - a * b), 50);
    EXPECT_TRUE(std::ranges::any_of(
        shown, [&](const Box& box) { return box.value == a * b && !box.hasHinge; }));
    // Called for its check that one hinge shows.
    Hinged(shown);
  }
}

TEST_F(Arithmetic, TakingADigitAwayIsTheAnswer) {
  for (int draw = 0; draw < kDraws; ++draw) {
    Draw("oCompare", 4, 109);
    const std::string text = At("Question")->GetComponent<Label>()->text;
    std::smatch match;
    ASSERT_TRUE(std::regex_match(text, match, std::regex(R"(([1-9]\d\d) - (\d) = )"))) << text;
    std::string digits = match[1], without = digits;
    const auto at = digits.find(match[2].str());
    ASSERT_NE(at, std::string::npos);
    const auto shown = Boxes();
    // With a hinge on every box, the hinge tells the player nothing in this type.
    EXPECT_TRUE(std::ranges::all_of(shown, &Box::hasHinge));
    // The digit may stand twice; the box that counts drops one of its places.
    bool found = false;
    for (size_t i = 0; i < digits.size(); ++i) {
      if (digits[i] != match[2].str()[0]) continue;
      std::string cut = digits;
      cut.erase(i, 1);
      // For "575 - 5 = " both 75 and 57 are accepted. A cut that starts with a zero is read as a
      // number, so "507" without its 5 counts as 7.
      found |= creator().mathAnswer == std::stof(cut);
    }
    EXPECT_TRUE(found) << digits << " " << creator().mathAnswer;
    EXPECT_EQ(std::ranges::count(shown, creator().mathAnswer, &Box::value) >= 1, true);
    // The plain subtraction must be on offer as a trap: "507 - 7 = " has a box with 500, while the
    // answer is 50.
    const float subtracted = std::stof(digits) - std::stof(match[2].str());
    EXPECT_TRUE(
        std::ranges::any_of(shown, [&](const Box& box) { return box.value == subtracted; }));
  }
}

TEST_F(Arithmetic, TheKeyGoesBackWhenTheStageTimeRunsOut) {
  Draw("oCompare", 4, 109);
  const Vec2 start = At("Key")->transform().anchoredPosition;
  At("Key")->transform().anchoredPosition = {900, 900};
  game().TimeOutResult();
  EXPECT_EQ(At("Key")->transform().anchoredPosition, start);
  EXPECT_TRUE(game().IsScreenBlocked());
}

TEST_F(Arithmetic, ARightDropStopsThePusherAndSettlesBeforeItCounts) {
  Draw("oPoMo", 2, 16);
  const int right = box(0).hinges->IsActive() ? 0 : 1;
  Drag(At("Cat"), CentreOf(&box(right).object()));
  EXPECT_TRUE(box(right).isCorrect);
  EXPECT_FALSE(At("Pusher")->GetComponent<CatPusher>()->IsEnabled());
  // A wrong drop sets this to "wrong" instead, as EveryOtherDropIsWrong checks.
  EXPECT_EQ(At("Bar")->GetComponent<ObjectLimitTimeMover>()->failState, "timeout");
  EXPECT_EQ(At("Cat")->GetComponent<Image>()->sprite.name(), "key");
  EXPECT_EQ(At("Cat")->transform().size(), Vec2(288.4f, 392));
  EXPECT_TRUE(game().IsScreenBlocked());
  box(right).ReportAnswer();  // A second drop while it settles starts nothing more.
  RunFor(1);
  EXPECT_TRUE(box(right).isClosed);
  EXPECT_THAT(TakeNotes(), ElementsAre("right"));
  EXPECT_TRUE(game().IsGamePause());
  EXPECT_EQ(Outcome(), "");  // The right key's clip clears the stage, not the report.
}

// Switched off while the cat settles, a box settles it once it is back on.
TEST_F(Arithmetic, ABoxSwitchedOffAndOnAgainStillSettlesTheCat) {
  Draw("oPoMo", 2, 16);
  box(0).ReportAnswer();
  box(0).object().SetActive(false);
  RunFor(0.5f);
  EXPECT_THAT(TakeNotes(), IsEmpty());
  box(0).object().SetActive(true);
  RunFor(0.5f);
  EXPECT_TRUE(box(0).isClosed);
  // Box 0 may be the right or the wrong one in this draw, so the number of notes is checked and
  // not which note it is.
  EXPECT_EQ(TakeNotes().size(), 1u);
}

TEST_F(Arithmetic, EveryOtherDropIsWrong) {
  const struct {
    int game;
    // In game 16 the box without the hinge loses. In game 10016 both boxes lose, so dropping the
    // cat on a box is no way to win there.
    bool hinged;
  } kDrops[] = {{16, false}, {10016, true}, {10016, false}};
  for (const auto& [gameId, hinged] : kDrops) {
    Draw("oPoMo", 2, gameId);
    const int chosen = box(0).hinges->IsActive() == hinged ? 0 : 1;
    box(chosen).ReportAnswer();
    RunFor(1);
    EXPECT_FALSE(box(chosen).isCorrect);
    EXPECT_TRUE(At("Pusher")->GetComponent<CatPusher>()->IsEnabled());
    EXPECT_EQ(At("Bar")->GetComponent<ObjectLimitTimeMover>()->failState, "wrong");
    EXPECT_THAT(TakeNotes(), ElementsAre("wrong")) << gameId;
    EXPECT_FALSE(game().IsGamePause());
  }
}

TEST_F(Arithmetic, ThePusherHoldsTheCatUnderItAndSquashesItOnce) {
  Draw("oPoMo", 2, 16);
  const Vec2 cat = PlaceOf("Cat");
  Step(2);
  EXPECT_EQ(PlaceOf("Cat"), cat);  // Below the pusher, the cat is left alone.
  EXPECT_FALSE(At("Pusher")->GetComponent<CatPusher>()->isPushed);
  // The pusher now stands lower than the cat, and off to its side at x 300. The cat is held down
  // to the pusher's height of 1200 but keeps its own x, so height alone decides.
  At("Pusher")->transform().SetPosition({300, 1200});
  Step();
  EXPECT_EQ(PlaceOf("Cat"), Vec2(cat.x, 1200));
  EXPECT_EQ(At("Cat")->GetComponent<Image>()->sprite.name(), "dog");
  EXPECT_EQ(At("Cat")->transform().size(), Vec2(292, 468));
  At("Cat")->GetComponent<Image>()->sprite = At("Squashed")->GetComponent<Image>()->sprite;
  // A size that a squash would overwrite. It survives the next push, which shows that the cat is
  // still moved down but squashed no second time.
  At("Cat")->transform().SetSize({100, 100});
  At("Pusher")->transform().SetPosition({300, 1000});
  Step();
  EXPECT_EQ(PlaceOf("Cat").y, 1000);
  EXPECT_EQ(At("Cat")->transform().size(), Vec2(100, 100));
}

TEST_F(Arithmetic, TemplatesThatCannotBeWonAreRefused) {
  const struct {
    const char* type;
    int boxes;
  } kBad[] = {{"oPnoMdoHinge", 2}, {"oPoHinge", 1}, {"oPoHinge", 5}, {"oCompare", 3}};
  for (const auto& bad : kBad) {
    EXPECT_THAT([&] { Draw(bad.type, bad.boxes, 16); },
                testing::ThrowsMessage<std::exception>(HasSubstr("answerItems")))
        << bad.type << " " << bad.boxes;
  }
  // A cat that only ever halves its way down never settles if this point is above its pivot.
  std::string board = Board("oPoMo", "Box0, Box1", 2);
  board.replace(board.find("at: [0, -100]"), 13, "at: [0, 100]");
  EXPECT_THAT([&] { Build(board, 16); },
              testing::ThrowsMessage<std::exception>(HasSubstr("catTrigerPos")));
}

// Boxes added after the check: the draw ends when nothing is left to draw, and says so.
TEST_F(Arithmetic, ADrawWithTooFewOrTooManyBoxesEnds) {
  const struct {
    const char* type;
    int boxes;
  } kOdd[] = {{"oPnoMdoHinge", 1}, {"oPoHinge", 6}, {"oCompare", 1}, {"oCompare", 6}};
  for (const auto& [type, boxes] : kOdd) {
    // A count that passes the check at build time. The list is changed afterwards, while the panel
    // is still off, which Draw() would not allow since it switches the panel on itself.
    const int made = std::string_view(type) == "oCompare" ? 4 : 3;
    Build(Board(type, made == 4 ? "Box0, Box1, Box2, Box3" : "Box0, Box1, Box2", made), 16);
    auto& items = At("PanelGroup")->GetComponent<MathProblemCreator>()->answerItems;
    while (std::ssize(items) < boxes) items.push_back(items.front());
    // Cuts the list down to one box, or leaves it as padded: for 6 boxes the first one has been
    // added again until the list is long enough.
    items.resize(boxes);
    At("PanelGroup")->SetActive(true);
    Step();
    EXPECT_THAT(TakeErrors(), testing::Not(IsEmpty())) << type << " " << boxes;
    for (const auto& item : items) EXPECT_FALSE(item->GetAnswer().empty()) << type;
  }
}

TEST_F(Arithmetic, TextsThatAreNotDigitsAreLoggedAndChangeNothing) {
  Draw("oCompare", 4, 109);
  const std::string before = At("Question")->GetComponent<Label>()->text;
  const float answer = creator().mathAnswer;
  for (const char* digits : {"", "7", "5a1"}) {
    creator().MakeQuestion(digits);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MakeQuestion"))) << digits;
  }
  // Each row spoils one argument: a removed character that is no digit, an empty correct text,
  // then a number with a dash in it.
  for (const auto& [correct, digits, removed] :
       {std::tuple{"57", "507", 'x'}, {"", "507", '0'}, {"57", "5-7", '0'}}) {
    creator().CreateMultipleChoices(correct, digits, removed);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CreateMultipleChoices"))) << digits;
  }
  EXPECT_EQ(At("Question")->GetComponent<Label>()->text, before);
  EXPECT_EQ(creator().mathAnswer, answer);
  EXPECT_EQ(Boxes().size(), 4u);
}

}  // namespace
}  // namespace ww
