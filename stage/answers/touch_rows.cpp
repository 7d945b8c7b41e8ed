// What a release, a swipe, a series of knocks and a cut mean.
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "stage/answers/subjects.h"
#include "stage/answers/tables.h"
#include "stage/game_scene_manager.h"

namespace ww::answers {
namespace {

// Stores the released object as the pad's target. In game 10004, TurnPage compares against it, so
// this choice decides which figure can use a door.
constexpr Rule kSteer{.does = "the pad now moves it",
                      .run = [](Report& report) { report.game.padTarget = report.object; }};

constexpr Rule kBuzz{.does = "the bees buzz", .run = [](Report&) { PlaySfx(SoundCode::SFX_30); }};

constexpr Rule kGoMain{.does = "presses the top bar's home button",
                       .run = [](Report& report) { report.game.ClickedGoMain(); }};

// The report must carry its object, because the mark goes to that object's position. In game 35
// the row for Ball stands before this rule's and does nothing, so the mark goes to everything
// else.
void MarkWrong(Report& report) {
  report.game.WrongEffectPos(report.object->transform().position());
}
constexpr Rule kMarkWrong{.does = "marks it as wrong; the game goes on", .run = MarkWrong};

// Serves releases and swipes alike in games 12 and 10012. The fail does not return early, so the
// shown count is still brought down to 0. On a release, the ScreenCat row comes first, so finding
// the cat on the last touch clears instead of failing.
void SpendTouch(Report& report) {
  const int left = report.game.GetRestTouchCount();
  if (left == 0) report.Fail("EndChance");
  report.game.RefreshActionCount(left);
}
constexpr Rule kSpendTouch{
    .does = "fails when no touch is left", .failIDs = {"EndChance"}, .run = SpendTouch};

// Runs after a release or swipe in game 21, whatever its name, and stays silent until the fourth
// object is on. It judges by the state of the stage, not by what was touched.
void ClearIfAllFound(Report& report) {
  if (report.AreOn({"SandManOk", "DiverOk", "FishOk", "MotorBoatOk"})) report.Clear(1);
}
constexpr Rule kAllFound{.does = "clears if all four are on",
                         .needs = {"SandManOk", "DiverOk", "FishOk", "MotorBoatOk"},
                         .run = ClearIfAllFound};

// Its row takes a release of any name, so the state of the game has to be tested here. While a
// mission is on, or the game is finished or paused, a release cannot clear even with ClearChecker
// on.
void ClearIfChecked(Report& report) {
  const GameSceneManager& game = report.game;
  if (game.isMissionOn || game.isGameFinished || game.isGamePause) return;
  if (report.IsOn("ClearChecker")) report.Clear();
}
constexpr Rule kMouseCaught{.does = "clears if ClearChecker is on and the game is not paused",
                            .needs = {"ClearChecker"},
                            .run = ClearIfChecked};

// The fail does not depend on the dog: if Dog is missing, off or without an animator, the freeze
// is skipped and the game still ends.
void FreezeDogAndFail(Report& report) {
  const auto dog = report.ComponentOf<Animator>("Dog");
  if (dog && report.IsOn("Dog")) dog->SetEnabled(false);
  report.Fail("SurpriseGuard", 0.5f);
}
constexpr Rule kGuardAtDoor{.does = "freezes Dog's animator if it is on, and fails after 0.5 s",
                            .looksUp = {"Dog"},
                            .failIDs = {"SurpriseGuard"},
                            .run = FreezeDogAndFail};

// The dogs are drawn by the stage, so their names cannot stand in a row and are asked for when the
// report comes. A name that is neither of these two dogs has no effect here; a right or wrong
// answer in game 108 comes through the verdicts.
void FailWrongDog(Report& report) {
  const auto dogs = report.game.gameContent->GetComponent<DogLineUp>();
  if (report.name == dogs->GetLeashdogName()) return report.Fail("LeashDog", 0.5f);
  if (report.name == dogs->GetSpottedDogName()) report.Fail("SpottedDog", 0.5f);
}
constexpr Rule kWrongDog{.does = "fails on the two wrong dogs of the root's CustomFoundDog",
                         .failIDs = {"LeashDog", "SpottedDog"},
                         .run = FailWrongDog};

// Uses resultObjs as the set of lines cut so far and judges once actionLimit different lines are
// cut. With a limit of 3, cutting UL, UL, DL and VR counts down to 2, ignores the repeat, then
// goes to 1 and 0, and clears. The order of the cuts does not matter.
void CountCut(Report& report) {
  NameMap& cuts = report.game.resultObjs;
  if (!cuts.emplace(report.name, report.name).second) return;
  const auto areCut = [&](Names lines) {
    return std::ranges::all_of(lines, [&](std::string_view line) { return cuts.contains(line); });
  };
  // The size is cast to int before the subtraction, since an unsigned result would wrap round when
  // there are more cuts than the limit, and max could not bring it back to 0.
  const int left = std::max(report.game.actionLimit - static_cast<int>(cuts.size()), 0);
  report.game.RefreshActionCount(left);
  if (left > 0) return;
  // Tests that a set is contained, not that it is equal, so with a limit above 3 further lines
  // beside a full set would still clear.
  if (areCut({"Cut_UL", "Cut_DL", "Cut_VR"}) || areCut({"Cut_UR", "Cut_DR", "Cut_VL"})) {
    return report.Clear();
  }
  report.Fail("CutFish");
}
constexpr Rule kCutFish{
    .does = "at the last cut, clears on UL, DL and VR or on UR, DR and VL, else fails",
    .expects = {"Cut_UL", "Cut_DL", "Cut_VR", "Cut_UR", "Cut_DR", "Cut_VL"},
    .failIDs = {"CutFish"},
    .run = CountCut};

// Within a game, rows with an empty name list must stay below the named ones, or they would take
// the report first: with the two rows of game 50001 swapped, Sun would fail. The same name can
// mean different things in different games, as DoorSuccess clears 37 but fails 10037.
constexpr Row kSelections[] = {
    {{1, 10001}, {"Cat"}, Clear()},
    {{4, 10004}, {}, Run(kSteer)},
    {5, {"InCat3"}, Clear().After(2)},
    {5, {"MarkArea", "MouseMarkArea"}, Fail("Tattoo").After(0.5f)},
    {11, {}, Fail("")},
    {{12, 10012}, {"ScreenCat"}, Clear()},
    {{12, 10012}, {}, Run(kSpendTouch)},
    {20, {"TreeHiveArea"}, Run(kBuzz)},
    {10020, {"TreeHiveArea"}, Run(kBuzz)},
    {10020, {"Cat"}, Clear().After(0.5f)},
    {21, {}, Run(kAllFound)},
    {29, {"DoorGripFail"}, Fail("SorryUncle2").After(1.2f)},
    {35, {"Ball"}, Nothing()},
    {35, {}, Run(kMarkWrong)},
    {37, {"DoorSuccess"}, Clear().After(0.5f)},
    {37, {"DoorFail"}, Fail("FireFire").After(0.5f)},
    {10037, {"DoorSuccess", "DoorFail"}, Fail("NotMoreBurn").After(0.5f)},
    {40, {}, Run(kMouseCaught)},
    {44, {"Cat"}, Clear()},
    {44, {"DoorArea"}, Run(kGuardAtDoor)},
    {104, {"Police00", "Police01"}, Fail("DontTouchPolice")},
    {104, {"Woman"}, Fail("DontTouchWoman")},
    {105, {"DayMan01"}, Fail("DayDevil01")},
    {105, {"DayMan02"}, Fail("DayDevil02")},
    {105, {"NightMan02"}, Fail("NightDevil")},
    {108, {}, Run(kWrongDog)},
    {10035, {"RedDogAnim"}, Clear().After(0.5f)},
    {10035, {"Ball"}, Fail("CanNotFind").After(1)},
    {10059, {"LeftBalloon", "RightBalloon"}, Clear().After(0.5f)},
    {10083, {"GoMain"}, Run(kGoMain)},
    {10088, {"Bug"}, Clear().After(0.5f)},
    {50001, {"Sun"}, Clear().After(0.3f)},
    {50001, {}, Fail("").After(0.3f)},
    {50005, {"CorrectObj"}, Clear().After(0.3f)},
    {50005, {"IncorrectObj"}, Fail("").After(0.3f)},
    {50005, {"Plugin"}, Fail("").After(1)},
    {50007, {"CorrectObj"}, Clear().After(0.3f)},
    {50007, {"IncorrectObj"}, Fail("")},
    {50008, {"CorrectObj"}, Clear().After(0.3f)},
    {50011, {"Egg_02"}, Clear().After(0.3f)},
    {50011, {}, Fail("").After(0.3f)},
    {50012, {"PlugArea"}, Clear().After(0.5f)},
    {50012, {}, Fail("").After(0.3f)},
    {50015, {"FlashOnArea"}, Clear().After(1)},
    {50015, {}, Fail("").After(0.5f)},
};

// These games run the same rules as on a release, so in games 12 and 10012 a swipe goes through
// the same touch count.
constexpr Row kSlides[] = {
    {{12, 10012}, {}, Run(kSpendTouch)},
    {21, {}, Run(kAllFound)},
};

// The same two names clear game 9, without the effect, and fail game 10009.
constexpr Row kKnocks[] = {
    {9, {"Clam", "ClamBranch"}, Clear().After(0.5f).WithoutEffect()},
    {10009, {"Clam", "ClamBranch"}, Fail("ClamOpen").After(1)},
};

// The empty list sends every cut line to CountCut, so a line that belongs to neither winning set
// still uses up a cut.
constexpr Row kCuts[] = {{3, {}, Run(kCutFish)}};

}  // namespace

const std::span<const Row> kSelectionTable = kSelections;
const std::span<const Row> kSlideTable = kSlides;
const std::span<const Row> kKnockTable = kKnocks;
const std::span<const Row> kCutLineTable = kCuts;

}  // namespace ww::answers
