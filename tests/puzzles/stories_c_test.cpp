// The bar, the doctor's kit, the seaside checklist and the barrel: each script's steps and timers
// driven as the template drives them, with the outcomes that the games' rows give them.
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "kit/touch/action_obj.h"
#include "minigames/puzzle/stories/beer.h"
#include "minigames/puzzle/stories/cask.h"
#include "minigames/puzzle/stories/doctor.h"
#include "minigames/puzzle/stories/find_items.h"
#include "tests/kit/kit_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kBeerGame = 10094, kDoctorGame = 88, kSeasideGame = 10021, kCaskGame = 1002;

// Errors logged while it lives.
class Errors {
 public:
  // The callback keeps a pointer to this object and adds to its lines, so the object must stay
  // where it was built for as long as the capture lives.
  Errors()
      : capture_([this](LogLevel level, const std::string& line) {
          if (level == LogLevel::Error) lines.push_back(line);
        }) {}
  std::vector<std::string> lines;

 private:
  // Declared after lines on purpose: members are destroyed in reverse order, so the capture ends
  // before the list that it writes to is gone.
  LogCapture capture_;
};

class Bar : public KitFixture {
 protected:
  // The devil starts with Beer1 in hand and all glasses off. His two clips turn nothing and last a
  // second; they are there so that the name of the state tells which one was played.
  void SetUp() override {
    Build(R"(
  - name: Game10094
    components: [BeerGame: {glasses: [Glass0, Glass1, Glass2], satan: Satan}]
  - name: Satan
    clips: {Toilet: {1: {turn: 0}}, Angry: {1: {turn: 0}}}
    components: [PlayAction: {keyID: Toilet, playName: Toilet}, PlayAction: {keyID: Angry, playName: Angry}]
    children: [{name: Beer1}, {name: Beer2, active: false}, {name: Beer3, active: false}]
  - {name: $glass, for: {glass: [Glass0, Glass1, Glass2]}, active: false})",
          kBeerGame);
  }
  // The number travels as text, the way the template's actions send it, so the script has to parse
  // and check it.
  void Drink(const std::string& glass) { At("Game10094")->Send("SatanDrink", glass); }
  void TapBoy() { At("Game10094")->Send("ClickBoy"); }
  std::string Devil() const { return At("Satan")->GetComponent<Animator>()->CurrentState().name; }
  BeerGame& Script() const { return *At("Game10094")->GetComponent<BeerGame>(); }
};

TEST_F(Bar, OnlyTheFirstDrinkFreesTheScreenAndEachGlassShowsASecondLater) {
  game().ScreenBlock();
  Drink("0");
  RunFor(0.9f);
  // 0.9 and then 0.2 seconds lie on either side of the one-second delay, after which the empty
  // glass replaces the beer in hand.
  EXPECT_THAT(OnAmong({"Beer1", "Glass0"}), ElementsAre("Beer1"));
  RunFor(0.2f);
  EXPECT_THAT(OnAmong({"Beer1", "Glass0"}), ElementsAre("Glass0"));
  EXPECT_FALSE(game().IsScreenBlocked());
  EXPECT_NE(Devil(), "Toilet");

  game().ScreenBlock();
  Drink("2");
  // From the second drink on he leaves for the toilet at once, without waiting for the glass to
  // show.
  EXPECT_EQ(Devil(), "Toilet");
  RunFor(1.1f);
  EXPECT_TRUE(At("Glass2")->IsActive());
  EXPECT_TRUE(game().IsScreenBlocked()) << "the second drink leaves the screen to the template";
  EXPECT_EQ(Script().satanBeerCount, 2);
}

TEST_F(Bar, TwoTapsOnTheBoyWhileTheThirdBeerShowsWinAndOneDoesNothing) {
  Drink("0");
  Drink("1");
  // Switched on by hand because the template shows the third beer, not the script. The boy's taps
  // count only while it is visible.
  At("Beer3")->SetActive(true);
  TapBoy();
  RunFor(1.5f);
  EXPECT_EQ(Outcome(), "");
  TapBoy();
  EXPECT_TRUE(game().isGamePause);
  RunFor(1.1f);
  EXPECT_EQ(Outcome(), "clear");
  // The second drink started a deadline of seven seconds. This run goes well past it, so a
  // deadline still alive after the win would show up as a fail.
  RunFor(7);
  EXPECT_EQ(Outcome(), "clear") << "the toilet timer ends with the game";
}

// The same tap that counts towards a win with Beer3 showing fails here at the first touch. The
// devil's clip changes at once, while the fail itself comes a little later and without a pause.
TEST_F(Bar, TappingTheBoyBeforeTheThirdBeerAngersTheDevilAtOnce) {
  TapBoy();
  EXPECT_EQ(Devil(), "Angry");
  EXPECT_FALSE(game().isGamePause);
  RunFor(1.6f);
  EXPECT_EQ(Outcome(), "fail SatanAngry");
  At("Beer3")->SetActive(true);
  TapBoy();
  TapBoy();
  EXPECT_EQ(Script().clickBoyCount, 0) << "the script has reported; later taps are not counted";
}

// A third drink does not put off the deadline of the second; and the deadline runs in a pause.
TEST_F(Bar, EveryDrinkFromTheSecondStartsItsOwnSevenSecondsThatRunWhilePaused) {
  Drink("0");
  Drink("1");
  game().isGamePause = true;
  RunFor(3);
  Drink("2");
  // 6.9 seconds after the second drink nothing has happened yet; 0.8 later its deadline has
  // passed. The third drink came three seconds in, so counting from it would give ten.
  RunFor(3.9f);
  EXPECT_EQ(Outcome(), "");
  EXPECT_TRUE(game().isGamePause);
  RunFor(0.8f);
  EXPECT_EQ(Outcome(), "fail SatanBack");
}

TEST_F(Bar, AGlassThatIsNotThereIsLoggedAndCountsNoDrink) {
  const Errors errors;
  // One past the last glass, a negative number, a word and an empty text. Each logs one line and
  // changes nothing on the table.
  for (const char* num : {"3", "-1", "two", ""}) Drink(num);
  // Longer than the seven-second deadline, so a bad number that was wrongly counted as a second
  // drink would come out as a fail.
  RunFor(8);
  EXPECT_EQ(Script().satanBeerCount, 0);
  EXPECT_THAT(OnAmong({"Beer1", "Glass0", "Glass1", "Glass2"}), ElementsAre("Beer1"));
  EXPECT_EQ(Outcome(), "");
  EXPECT_EQ(errors.lines.size(), 4u);
  EXPECT_THAT(errors.lines[0], HasSubstr("no glass \"3\""));
}

class Doctor : public KitFixture {
 protected:
  void SetUp() override {
    Build(R"(
  - name: Doctor
    components:
      - DocterPlayGame:
          {faces: [Face0, Face1, Face2, Face3, Face4], girlEft: Sparkle, girl: Girl, girlOK: GirlOK,
           girlArea: GirlArea, medicKitList: KitList}
  - {name: Face0}
  - {name: $face, for: {face: [Face1, Face2, Face3, Face4, Sparkle, GirlOK]}, active: false}
  - {name: Girl}
  - {name: GirlArea}
  - {name: KitList, image: Props/key})",
          kDoctorGame);
  }
  void Give(const std::string& item) { At("Doctor")->Send("SetItem", item); }
  std::vector<std::string> Shown() const {
    return OnAmong(
        {"Face0", "Face1", "Face2", "Face3", "Face4", "Sparkle", "Girl", "GirlOK", "GirlArea"});
  }
};

// Items are counted and not compared by name, so the second bandage moves her on like any other.
// The fourth brings the last face, takes the drop area away and blocks the screen. Then, half a
// second apart, come the sparkle, the well girl in place of the sick one, and the clear.
TEST_F(Doctor, EachItemCalmsHerAFaceAndTheLastButOneFaceTreatsHerInThreeSteps) {
  Give("Bandage");
  Give("Syringe");
  Give("Bandage");
  EXPECT_THAT(Shown(), ElementsAre("Face3", "Girl", "GirlArea")) << "a repeated item counts";
  EXPECT_FALSE(game().IsScreenBlocked());
  Give("Thermometer");
  EXPECT_THAT(Shown(), ElementsAre("Face4", "Girl"));
  EXPECT_TRUE(game().IsScreenBlocked());
  RunFor(0.55f);
  EXPECT_THAT(Shown(), ElementsAre("Face4", "Sparkle", "Girl"));
  RunFor(0.5f);
  EXPECT_THAT(Shown(), ElementsAre("Face4", "Sparkle", "GirlOK"));
  EXPECT_EQ(Outcome(), "");
  RunFor(0.5f);
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(Doctor, AnItemPastTheLastFaceIsLoggedAndStartsNoSecondClear) {
  for (const char* item : {"A", "B", "C", "D"}) Give(item);
  // Starts listening after the four good items, so the single line expected below belongs to the
  // fifth.
  const Errors errors;
  Give("E");
  EXPECT_THAT(Shown(), ElementsAre("Face4", "Girl"));
  EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("past the 5 faces")));
}

TEST_F(Doctor, TheKitListTakesTouchesAgainAsItCloses) {
  const Ref<Image> list = At("KitList")->GetComponent<Image>();
  // Both flags are turned off first, so the checks prove that the script turns them on again even
  // as it hides the object itself.
  list->SetEnabled(false);
  list->takesHits = false;
  At("Doctor")->Send("SetMedicKitList");
  EXPECT_TRUE(list->IsEnabled());
  EXPECT_TRUE(list->takesHits);
  EXPECT_FALSE(At("KitList")->IsActive());
}

class Seaside : public KitFixture {
 protected:
  // The three sun heights come from the index: 1700 for Day, 1400 for Dusk and 1100 for Night. The
  // skies start 10 high, a size that the script must replace.
  void SetUp() override {
    Build(R"(
  - name: Seaside
    at: [540, 960]
    size: [1080, 1920]
    components:
      - FindItemGame:
          {checkList: List, bgSunset: DuskSky, sunsetShading: DuskShade, bgNight: NightSky,
           nightShading: NightShade, sea: Sea, sunArea: [Day, Dusk, Night], fishArea: Pond, sun: Sun,
           fish: Fish, baitArea: Bait}
  - {name: $sky, for: {sky: [DuskSky, DuskShade, NightSky, NightShade]}, size: [1080, 10]}
  - {name: Sea, size: [1080, 600]}
  - {name: $h, for: {h: [Day, Dusk, Night]}, at: [900, $(1700 - 300 * index)], size: 10}
  - {name: Sun, at: [900, 1700], size: 160, image: Props/key, drag: stay}
  - {name: Pond, at: [700, 500], size: [400, 200], image: Props/key}
  - {name: Bait, at: [300, 500], size: 150}
  - name: Fish
    at: [200, 300]
    size: [300, 120]
    image: Props/fish
    drag: stay
    clips: {Catch: {1: {turn: 0}}}
    components: [PlayAction: {playName: Catch}]
    children:
      - {name: Hook, image: Props/key}
      - {name: $n, for: {n: [F1, F2, F3, F4]}}
      - {name: CatchBox, children: [{name: Splash}, {name: Shark, active: false}]}
  - name: List
    children:
      - {name: Shell, children: [{name: ShellText}, {name: ShellTick, active: false}]}
      - {name: Crab, children: [{name: CrabText}, {name: CrabTick, active: false}]})",
          kSeasideGame);
  }
  void Send(const std::string& method, const std::string& text = "") {
    At("Seaside")->Send(method, text);
  }
  // The place to which a dragged object goes back, kept apart from where it stands now. The script
  // has to move both together.
  Vec2 ReturnOf(std::string_view name) const {
    return At(name)->GetComponent<ActionObj>()->GetStartPos();
  }
  static bool TakesHits(const Ref<Object>& object) {
    return object->GetComponent<Image>()->takesHits;
  }
};

TEST_F(Seaside, TheDuskAndNightSkiesMeetTheSeaShadingWhateverTheScreen) {
  // Half the sea and half the screen, less the shading's inset.
  const float shading = 300 + 960 - 75.5f;
  for (const char* sky : {"DuskShade", "NightShade"}) {
    EXPECT_EQ(At(sky)->transform().size(), Vec2(1080, shading)) << sky;
  }
  for (const char* sky : {"DuskSky", "NightSky"}) {
    // With a sea of 600 and a screen of 1920 the shading comes to 1184.5, which leaves the sky
    // 734.5, one less than the rest of the height.
    EXPECT_EQ(At(sky)->transform().size(), Vec2(1080, 1920 - shading - 1)) << sky;
  }
}

// The crab is ticked before the shell, against the order of the list, and a name without a row
// ticks nothing. The clear depends on every row being ticked, not on which came last.
TEST_F(Seaside, TheRowsTickByNameAndTheLastTickWins) {
  Send("CheckItem", "Crab");
  Send("CheckItem", "Seaweed");
  EXPECT_THAT(OnAmong({"ShellTick", "CrabTick"}), ElementsAre("CrabTick"));
  RunFor(1.1f);
  EXPECT_EQ(Outcome(), "");
  Send("CheckItem", "Shell");
  RunFor(1.1f);
  EXPECT_EQ(Outcome(), "clear");
}

TEST_F(Seaside, TheSunTakesAHeightThatItReturnsToAndAtDuskTheFishAreGone) {
  const struct {
    const char* index;
    float y;
    bool isFishing;
  } kHeights[] = {{"2", 1100, true}, {"0", 1700, true}, {"1", 1400, false}};
  // Dusk comes last so that the bad indexes below can show that the sun keeps the height it had,
  // 1400.
  for (const auto& [index, y, isFishing] : kHeights) {
    SCOPED_TRACE(index);
    Send("SetSun", index);
    EXPECT_EQ(PlaceOf("Sun"), Vec2(900, y));
    // If the return place were left at the old height, letting go of the sun after a drag would
    // carry it back there.
    EXPECT_EQ(ReturnOf("Sun"), Vec2(900, y));
    EXPECT_EQ(TakesHits(At("Sun")), isFishing);
    EXPECT_EQ(OnAmong({"Fish", "Bait", "Pond"}).size(), isFishing ? 3u : 0u);
  }
  const Errors errors;
  for (const char* bad : {"3", "-1", "dusk"}) Send("SetSun", bad);
  EXPECT_EQ(PlaceOf("Sun"), Vec2(900, 1400));
  EXPECT_EQ(errors.lines.size(), 3u);
}

TEST_F(Seaside, AFishStillOnTheHookComesUpAsTheSharkAndOneMovedAwayDoesNot) {
  Send("SetFish");
  // Left of the pond by the fish's and the pond's half widths, less 100; 100 above it.
  EXPECT_EQ(PlaceOf("Fish"), Vec2(700 - (150 + 200 - 100), 600));
  EXPECT_EQ(ReturnOf("Fish"), PlaceOf("Fish"));
  EXPECT_FALSE(TakesHits(At("Fish")));
  EXPECT_FALSE(TakesHits(At("Pond")));
  Send("SetBait");
  EXPECT_FALSE(TakesHits(At("Hook")));

  // A fish 40 above its place counts as moved away, while one 6 to the side still counts as
  // hooked, so the tolerance lies between those two.
  At("Fish")->transform().SetPosition(PlaceOf("Fish") + Vec2(0, 40));
  Send("fishing");
  EXPECT_FALSE(At("Shark")->IsActive());
  At("Fish")->transform().SetPosition(ReturnOf("Fish") + Vec2(6, 0));
  Send("fishing");
  EXPECT_TRUE(At("Shark")->IsActive());
  EXPECT_EQ(At("Fish")->GetComponent<Animator>()->CurrentState().name, "Catch");
  // These two ticks complete the list, which clears the game in the test above. Here the shark has
  // already decided it, and the late clear must not replace the fail.
  Send("CheckItem", "Shell");
  Send("CheckItem", "Crab");
  RunFor(3.1f);
  EXPECT_EQ(Outcome(), "fail FishingShark") << "the shark's fail is the only report";
}

// Four swords leave GameOver off and the fifth turns it on. The barrel then plays the clip named
// after the side it turns away from: Front for FrontToBack and Back for BackToFront.
TEST_F(KitFixture, TheFifthSwordIsOneTooManyAndTheBarrelTurnsBothWays) {
  Build(R"(
  - name: Barrel
    clips: {Front: {1: {turn: 0}}, Back: {1: {turn: 0}}}
    components: [CaskManGame: {caskAni: Barrel, gameOverOn: GameOver}]
  - {name: GameOver, active: false})",
        kCaskGame);
  const Ref<Object> barrel = At("Barrel");
  for (int sword = 1; sword <= 4; ++sword) barrel->Send("CountUpSword");
  EXPECT_FALSE(At("GameOver")->IsActive());
  barrel->Send("CountUpSword");
  EXPECT_TRUE(At("GameOver")->IsActive());
  barrel->Send("FrontToBack");
  EXPECT_EQ(barrel->GetComponent<Animator>()->CurrentState().name, "Front");
  barrel->Send("BackToFront");
  EXPECT_EQ(barrel->GetComponent<Animator>()->CurrentState().name, "Back");
}

}  // namespace
}  // namespace ww
