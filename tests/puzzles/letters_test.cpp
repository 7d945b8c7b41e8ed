// The letter tiles: taps turn them, drags carry them, and each release reads them left to right.
#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "minigames/puzzle/letters/close_open_word.h"
#include "tests/stage/stage_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum CloseOpenWordDirection;

// "olc" spelt with the c upside down just above the l: o at 200, l at 400, c at 421 and 21 up.
// The answer area runs from x 100 to 1300 and from y 500 to 1500.
constexpr Vec2 kO{200, 1000}, kL{400, 1000}, kC{421, 1021};

// The keys that the game fires switch on the marker of their name, which TakeKeys reads and resets.
class Letters : public StageFixture {
 public:
  void BuildWord(const std::string& directions = "[Down, Vertical, All]",
                 const std::string& wrongKey = "wrong", const std::string& facing = "Up") {
    Enter(kItemGame);
    Step(3);
    for (const auto& child : game().gameContent->Children()) child->SetActive(false);
    stage = Spawn(Format(R"(
      stretch: true
      pivot: bottom-left
      children:
        - name: Game
          components:
            - CloseOpenWordGame: {items: [C, L, O], inputTL: TL, inputBR: BR, goalWords: olc,
                                  goalWordDirections: {0}, correctKey: right, wrongKey: '{1}',
                                  litColor: green}
            - EventTargetAction: {keyID: right, onObjects: Right}
            - EventTargetAction: {keyID: wrong, onObjects: Wrong}
            - EventTargetAction: {onObjects: Empty}
        - {name: TL, at: [100, 1500]}
        - {name: BR, at: [1300, 500]}
        - {name: C, at: [900, 800], size: 160,
           components: [CloseOpenWordItem: {wordID: c, wordGame: Game, direction: {2}}]}
        - {name: L, at: [600, 800], size: 160,
           components: [CloseOpenWordItem: {wordID: l, wordGame: Game}]}
        - {name: O, at: [300, 800], size: 160,
           components: [CloseOpenWordItem: {wordID: o, wordGame: Game}]}
        - {name: Right, active: false}
        - {name: Wrong, active: false}
        - {name: Empty, active: false})",
                         directions, wrongKey, facing),
                  game().gameContent);
    Step(2);
  }

  Ref<Object> At(std::string_view name) const { return FindNearest(*stage, name).at(0); }
  Vec2 PlaceOf(std::string_view name) const { return At(name)->transform().position(); }
  // The keys fired since the last look.
  std::vector<std::string> TakeKeys() const {
    std::vector<std::string> keys;
    for (const char* key : {"Right", "Wrong", "Empty"}) {
      if (At(key)->IsActive()) keys.emplace_back(key);
      At(key)->SetActive(false);
    }
    return keys;
  }

  CloseOpenWordItem& Tile(std::string_view name) const {
    return *At(name)->GetComponent<CloseOpenWordItem>();
  }
  CloseOpenWordGame& Word() const { return *At("Game")->GetComponent<CloseOpenWordGame>(); }

  void Turn(std::string_view name, int quarters) {
    for (int i = 0; i < quarters; ++i) Tile(name).ChangeDirection();
  }
  void Put(std::string_view name, Vec2 at) const { At(name)->transform().SetPosition(at); }
  // The solved board, with the c turned upside down.
  void Solve() {
    Put("O", kO);
    Put("L", kL);
    Put("C", kC);
    Turn("C", 2);
  }

  Ref<Object> stage;
};

TEST_F(Letters, APressThatHardlyMovesTurnsTheTileAQuarterClockwise) {
  BuildWord();
  const Vec2 c = PlaceOf("C");
  const struct {
    std::vector<Vec2> way;  // After the press, before the release.
    bool turns;
  } cases[] = {
      {{}, true},
      {{c + Vec2(19, 0)}, true},
      {{c + Vec2(20, 0)}, false},
      {{c + Vec2(0, -20), c + Vec2(0, -5)}, false},  // Back near its start, but it went too far.
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.way.size());
    const CloseOpenWordDirection before = Tile("C").GetDirection();
    Press(c);
    for (const Vec2 p : test.way) MoveTo(p);
    const Vec2 released = test.way.empty() ? c : test.way.back();
    Release();
    EXPECT_EQ(Tile("C").GetDirection() != before, test.turns);
    // It stays where the finger left it, whether it turned or not.
    EXPECT_EQ(PlaceOf("C"), released);
    Put("C", c);
  }
}

// From the way that the template sets, which it shows from the start.
TEST_F(Letters, FourTurnsComeBackToWhereTheyBegan) {
  BuildWord("[Down, Vertical, All]", "wrong", "Left");
  EXPECT_NEAR(WrapDegrees(At("C")->transform().turn() + 270), 0, 0.01f);
  const std::pair<CloseOpenWordDirection, float> steps[] = {
      {Up, 0}, {Right, -90}, {Down, -180}, {Left, -270}};
  for (const auto& [direction, degrees] : steps) {
    Tap(PlaceOf("C"));
    EXPECT_EQ(Tile("C").GetDirection(), direction);
    EXPECT_NEAR(WrapDegrees(At("C")->transform().turn() - degrees), 0, 0.01f);
  }
}

TEST_F(Letters, ADragCarriesTheTileByWhereItWasTaken) {
  BuildWord();
  Press(PlaceOf("O") + Vec2(30, 10));
  MoveTo({730, 1310});
  EXPECT_EQ(PlaceOf("O"), Vec2(700, 1300));
  Release();
  EXPECT_EQ(PlaceOf("O"), Vec2(700, 1300));
  EXPECT_EQ(Tile("O").GetDirection(), Up);
  // Each release answers: here the tiles read "loc".
  EXPECT_THAT(TakeKeys(), ElementsAre("Wrong"));
  EXPECT_EQ(Word().GetWords(), "loc");
}

TEST_F(Letters, ReadsTheWordAndJudgesTheJoinedLetter) {
  using Change = void (*)(Letters&);
  const struct {
    const char* what;
    Change change;
    bool isRight = false;
    const char* directions = "[Down, Vertical, All]";
  } cases[] = {
      {"solved", [](Letters&) {}, true},
      {"the c 49 from the l", [](Letters& t) { t.Put("C", kL + Vec2(1, 48.98f)); }, true},
      {"the c 50 from the l", [](Letters& t) { t.Put("C", kL + Vec2(30, 40)); }},
      {"the c beside the l", [](Letters& t) { t.Put("C", kL + Vec2(40, 0)); }},
      {"the c under the l", [](Letters& t) { t.Put("C", kL + Vec2(21, -21)); }},
      {"the c left of the l", [](Letters& t) { t.Put("C", kL + Vec2(-21, 21)); }},
      {"the l upside down", [](Letters& t) { t.Turn("L", 2); }, true},
      {"the l on its side", [](Letters& t) { t.Turn("L", 1); }},
      {"the c facing the wrong way", [](Letters& t) { t.Turn("C", 1); }},
      {"any o", [](Letters& t) { t.Turn("O", 3); }, true},
      {"an o lying down", [](Letters& t) { t.Turn("O", 3); }, true, "[Down, Vertical, Horizontal]"},
      {"an o upright", [](Letters&) {}, false, "[Down, Vertical, Horizontal]"},
      // Tiles at one x share a place in the reading, so a letter goes missing.
      {"the o under the l", [](Letters& t) { t.Put("O", kL - Vec2(0, 300)); }},
      {"the o on the right",
       [](Letters& t) {
         t.Put("O", {800, 1000});
       }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    BuildWord(test.directions);
    Solve();
    test.change(*this);
    Word().CheckWords(At("O").get());
    EXPECT_THAT(TakeKeys(), ElementsAre(test.isRight ? "Right" : "Wrong"));
  }
}

TEST_F(Letters, EachReleaseLightsTheTilesThatReadRightFromTheWordsStart) {
  const struct {
    const char* what;
    void (*change)(Letters&);
    std::vector<bool> lit;  // c, l, o
  } cases[] = {
      {"solved", [](Letters&) {}, {true, true, true}},
      {"the c apart from the l, so neither half is a letter yet",
       [](Letters& t) {
         t.Put("C", {800, 1000});
       },
       {false, false, true}},
      {"the c joined but facing the wrong way",
       [](Letters& t) { t.Turn("C", 1); },
       {false, true, true}},
      {"the o at the end: nothing reads right from the start",
       [](Letters& t) {
         t.Put("O", {800, 1000});
       },
       {false, false, false}},
      {"the o under the l: two tiles at one x end the run",
       [](Letters& t) { t.Put("O", kL - Vec2(0, 300)); },
       {false, false, false}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    BuildWord();
    const auto tint = [this](std::string_view name) {
      return At(name)->GetComponent<Graphic>()->color;
    };
    const Color plain = tint("C");
    Solve();
    test.change(*this);
    Word().CheckWords(At("O").get());
    std::vector<bool> lit;
    for (const char* name : {"C", "L", "O"}) lit.push_back(tint(name) != plain);
    EXPECT_EQ(lit, test.lit);
  }
}

TEST_F(Letters, OnlyAReleaseInsideTheAreaIsJudged) {
  BuildWord();
  Solve();
  // The word is right, but the last tile is let go just outside, below the area.
  Put("O", {200, 510});
  Press({200, 510});
  MoveTo({200, 470});
  Release();
  EXPECT_THAT(TakeKeys(), ElementsAre("Wrong"));
  Press({200, 470});
  MoveTo({200, 500});
  Release();
  EXPECT_THAT(TakeKeys(), ElementsAre("Right"));
}

TEST_F(Letters, AnEmptyWrongKeyFiresNothing) {
  BuildWord("[Down, Vertical, All]", "");
  Drag(PlaceOf("O"), {300, 1200});
  EXPECT_THAT(TakeKeys(), IsEmpty());
}

// A tile taken just before the screen is blocked stops where it is: it neither follows, turns nor
// answers.
TEST_F(Letters, ABlockedScreenStopsTheGestureInHand) {
  BuildWord();
  Solve();
  Put("C", kC + Vec2(200, 0));
  for (const bool drags : {false, true}) {
    SCOPED_TRACE(drags);
    const Vec2 c = PlaceOf("C");
    Press(c);
    game().ScreenBlock();
    // Onto its place in the solved word, or a tap that would turn it.
    if (drags) MoveTo(kC);
    Release();
    game().ScreenFree();
    EXPECT_EQ(PlaceOf("C"), c);
    EXPECT_EQ(Tile("C").GetDirection(), Down);
    EXPECT_THAT(TakeKeys(), IsEmpty());
  }
}

TEST_F(Letters, TheCheckerRefusesATileSetThatCannotBeRead) {
  // Tiles T0, T1, ... of these ids, read against three directions.
  const std::pair<std::vector<const char*>, const char*> traps[] = {
      {{"c", "l"}, "goalWordDirections needs one entry for each of the 2"},
      {{"c", "c", "l"}, "two items have the id \"c\""},
      {{"c", "o", "e"}, "no item has the id \"l\""},
      {{"c", "l", "o, direction: All"}, "faces Up, Right, Down or Left"},
  };
  for (const auto& [ids, message] : traps) {
    SCOPED_TRACE(message);
    std::string names, tiles;
    for (size_t i = 0; i < ids.size(); ++i) {
      names += Format("{0}T{1}", i ? ", " : "", i);
      tiles +=
          Format("{0}{name: T{1}, components: [CloseOpenWordItem: {wordGame: Game, wordID: {2}}]}",
                 i ? ", " : "", i, ids[i]);
    }
    const std::string game = Format(
        "{name: Game, components: [CloseOpenWordGame: {items: [{0}], inputTL: self, inputBR: "
        "self, goalWords: olc, goalWordDirections: [Up, Up, Up]}], children: [{1}]}",
        names, tiles);
    EXPECT_THAT([&] { Spawn(game); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace ww
