/*
 * Plays the scripts that judge an answer and checks the verdict they give. A test builds its scene
 * with Build, drags, taps or sends a call by name, and then reads Outcome, or the helper objects
 * that a fired key switches on. Outcomes are checked before the deciding act as well as after it,
 * so that a script which reports too early is caught too.
 */
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "kit/wiring.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using AnswerScripts = KitFixture;

// By its rows, the report of "CatAni" clears.
constexpr int kCatAniGame = 28;

TEST_F(AnswerScripts, ThreeIsRightOnlyAfterEverythingWasKeptAway) {
  // Of the three tries, one does everything right, one types a space after the 3, and one cuts the
  // last stay short. The typed text has to match exactly.
  const struct {
    float lastStay;
    const char *typed, *outcome;
  } kTries[] = {{3.1f, "3", "clear"}, {3.1f, "3 ", "fail"}, {1, "3", "fail"}};
  for (const auto& [lastStay, typed, outcome] : kTries) {
    Build(R"(
  - {name: Hat, at: [400, 900], image: Props/key, drag: stay}
  - {name: Seen, active: false}
  - {name: Field, components: [InputField: {label: Text}], children: [{name: Text, text: ""}]}
  - name: Judge
    components:
      - CheckDistance: {objs: Hat, targetKeys: away, inputer: Field}
      - EventTargetAction: {keyID: away, onObjects: Seen})");
    Drag(At("Hat"), {800, 900});
    RunFor(2.5f);
    Drag(At("Hat"), {450, 900});
    Drag(At("Hat"), {800, 900});
    RunFor(lastStay);
    // The first stay of 2.5 s and a last one of 1 s come to 3.5 s together, yet `away` must not
    // fire. The trip back to 450 starts the count again, so one stay has to last over 3 s by
    // itself.
    EXPECT_EQ(At("Seen")->IsActive(), lastStay > 3);
    // Coming back after the key has fired does not undo it: the first try still clears.
    Drag(At("Hat"), {400, 900});
    At("Field")->GetComponent<InputField>()->SetText(typed);
    At("Judge")->Send("ClickInputButton");
    EXPECT_THAT(Outcome(), StartsWith(outcome));
  }
}

// Two pens, whose checkers watch the light; `{0}` is their collider, `{1}` what they watch.
constexpr const char* kPens = R"(
  - name: Light
    at: [700, 1500]
    size: 400
    components:
      - BoxCollider2D: {isTrigger: true}
      - CheckLightAreaSetter:
          {colliderRed: RedPen, colliderBlack: BlackPen, redLight: Red, blackLight: Black, redMaker: Face,
           blackMaker: Face, checkTimeGap: 5, checkTimeLimit: 15, isActive: true}
  - name: $pen
    for: {pen: [RedPen, BlackPen]}
    at: [$(300 + 600 * index), 600]
    image: Props/key
    drag: stay
    components:
      - {0}
      - Rigidbody2D
      - ContactColiderChecker:
          {checkTarget: {1}, target: Light, methodName: ContactPenChecker, isDelay: true, delaySeconds: 0.5}
  - {name: $part, for: {part: [Red, Black, Face]}, active: false})";

TEST_F(AnswerScripts, APenHeldInTheLightLightsItsLampAndBlackGoesFirst) {
  for (const bool hasBlack : {false, true}) {
    Build(Format(kPens, "CircleCollider2D", "Light"));
    Drag(At("RedPen"), {600, 1500});
    if (hasBlack) Drag(At("BlackPen"), {820, 1500});
    RunFor(0.5f);
    // The pens lie inside the light, which reaches from x 500 to 900, but their checkers wait 0.5
    // s before they tell it. No lamp may be on this early.
    EXPECT_THAT(OnAmong({"Red", "Black"}), IsEmpty());
    RunFor(1.5f);
    // With both pens in the light, the black lamp comes on and the red one stays off.
    EXPECT_THAT(OnAmong({"Red", "Black"}), ElementsAre(hasBlack ? "Black" : "Red"));
  }
  // Face serves as the maker for both colours here. Asking while it is off gives no verdict, and
  // asking once it is on gives a fail.
  At("Light")->Send("CheckGrffitiFace");
  EXPECT_EQ(Outcome(), "");
  At("Face")->SetActive(true);
  At("Light")->Send("CheckGrffitiFace");
  EXPECT_THAT(Outcome(), StartsWith("fail"));
}

TEST_F(AnswerScripts, ThePensMustBeAskableAgainAndAgain) {
  // Each pen's collider, and what it watches.
  for (const auto& pen : {std::pair("BoxCollider2D", "Light"), {"CircleCollider2D", "Red"}}) {
    // The first pair gives the pens a box in place of the circle. The second keeps the circle but
    // watches Red, which has no collider. Either way building the scene has to throw, with the
    // pen's name in the message so that the faulty row can be found.
    EXPECT_THAT([&] { Build(Format(kPens, pen.first, pen.second)); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("RedPen")));
  }
}

TEST_F(AnswerScripts, TheCloseButtonSticksOnlyOnItsSlot) {
  Build(R"(
  - {name: Closed, active: false}
  - name: Panel
    at: [700, 1200]
    size: [800, 600]
    children:
      - {name: Slot, at: [370, 270], size: 140, components: [XButtonAction]}
      - name: X
        image: Props/key
        components:
          - ActionObj: {clickKey: none}
          - XButtonAction: {isButton: true, BgPanel: Panel}
          - PointerBinding: {onEndDrag: XButtonDragEnd}
          - EventTargetAction: {keyID: Correct, onObjects: Closed})");
  Drag(At("X"), {400, 1000});
  EXPECT_EQ(PlaceOf("X"), Vec2(400, 1000));
  Drag(At("X"), PlaceOf("Slot") + Vec2(30, 30));
  Drag(At("X"), {400, 1000});
  // Slot is at (700 + 370, 1200 + 270) = (1070, 1470), and X settles 3 to the right of and above
  // that, not where it was dropped at (1100, 1500). The drag to (400, 1000), which worked before,
  // no longer moves it.
  EXPECT_EQ(PlaceOf("X"), Vec2(1073, 1473));
  At("X")->Send("XButtonClick");
  EXPECT_TRUE(At("Closed")->IsActive() && game().IsScreenBlocked() && game().IsGamePause());
}

TEST_F(AnswerScripts, TheRoundButtonTurnsAndReportsItsName) {
  // The script reports the name of the object it sits on, so this one has to be called CatAni for
  // the game to clear.
  Build(R"(
  - {name: CatAni, at: [700, 900], image: Props/key, onClick: OButtonClick, components: [OButtonAction]})",
        kCatAniGame);
  Tap(At("CatAni"));
  EXPECT_EQ(At("CatAni")->transform().turn(), 90);
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(AnswerScripts, ThePelicanReportsWhenBothCatsAreOut) {
  Build(R"(
  - name: CatAni
    image: Props/dog
    components:
      - PelicanAction: {pelicanImage: self, PelicanLaugh: Props/fish, Cat: Cat, CatOK: CatOK, Cat2: Cat2,
                        Cat3: Cat3, InCat2: InCat2, InCat3: InCat3}
  - {name: $cat, for: {cat: [Cat, InCat2, InCat3]}}
  - {name: $cat, for: {cat: [CatOK, Cat2, Cat3]}, active: false})",
        kCatAniGame);
  const std::vector<std::string> cats{"Cat", "CatOK", "Cat2", "Cat3", "InCat2", "InCat3"};
  At("CatAni")->Send("Laugh");
  EXPECT_EQ(At("CatAni")->GetComponent<Image>()->sprite.name(), "fish");
  for (const char* cat : {"Cat3", "Dog"}) SendValue(At("CatAni"), "CheckClear", cat);
  // Cat3 is now out and InCat3 gone, while `Dog`, which names none of the cats, changed nothing.
  // One cat is not enough for a verdict.
  EXPECT_THAT(OnAmong(cats), ElementsAre("Cat", "Cat3", "InCat2"));
  EXPECT_EQ(Outcome(), "");
  SendValue(At("CatAni"), "CheckClear", "Cat2");
  EXPECT_THAT(OnAmong(cats), ElementsAre("CatOK", "Cat2", "Cat3"));
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(AnswerScripts, TheSliderClearsOnlyAtItsEnd) {
  Build(R"(
  - {name: Wall, at: [700, 900], size: [1000, 200], box: ink,
     components: [WallSliderAction, Slider: {onValueChanged: OnValueChanged}]})");
  Drag(Vec2(250, 900), {1180, 900});
  EXPECT_EQ(Outcome(), "");
  // The bar ends at x 700 + 500 = 1200. Stopping at 1180 is not the end yet, while pulling on past
  // the edge to 1300 gives the full value.
  Drag(Vec2(1180, 900), {1300, 900});
  EXPECT_EQ(Outcome(), "clear");
}

}  // namespace
}  // namespace ww
