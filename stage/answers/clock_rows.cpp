// What happens when the stage's countdown, or an object's own timer, runs out. Where a rule ends
// nothing, the stage must.
#include "stage/answers/subjects.h"
#include "stage/answers/tables.h"
#include "stage/game_scene_manager.h"

namespace ww::answers {
namespace {

// Games 16, 33, 10016 and 10033, which use this, also have rows in kObjectTimers that can fail
// them.
constexpr Rule kBlock{.does = "blocks the screen",
                      .run = [](Report& report) { report.game.ScreenBlock(); }};

// Ends nothing by itself; game 109, which uses it, has its failures in kObjectTimers.
void PutKeyBack(Report& report) {
  report.ComponentOf<KeyHolder>("PanelGroup")->InitKeyPosition("Key");
  report.game.ScreenBlock();
}
constexpr Rule kKeyBackAndBlock{
    .does = "PanelGroup's MathProblemCreator puts its key back; blocks the screen",
    .needs = {"PanelGroup"},
    .run = PutKeyBack};

void ShowDinosaurEating(Report& report) {
  report.Switch("Dinosour", false);
  report.Switch("DinosourEat", true);
}
constexpr Rule kDinosaurEats{.does = "Dinosour off, DinosourEat on",
                             .needs = {"Dinosour", "DinosourEat"},
                             .run = ShowDinosaurEating};

// The cats are looked at when time runs out: with Cat2 off and Cat3 on the id ends in _1, with
// both off in _0. The rule's failIDs lists both, as the choice falls in here.
void FailByCatsOut(Report& report) {
  report.Fail(report.IsOn("Cat2") || report.IsOn("Cat3") ? "CatTakenOut_1" : "CatTakenOut_0");
}
constexpr Rule kCatsTakenOut{.does = "fails CatTakenOut_1 if either cat is on, else CatTakenOut_0",
                             .needs = {"Cat2", "Cat3"},
                             .failIDs = {"CatTakenOut_1", "CatTakenOut_0"},
                             .run = FailByCatsOut};

// Boom is switched on before the failure, which the delay puts off: 0.3 s in game 6, 0.5 s in game
// 10006.
void Explode(Report& report, std::string failID, float delay) {
  report.Switch("Boom", true);
  report.Fail(std::move(failID), delay);
}
constexpr Rule kBombGoesOff{.does = "Boom on; fails after 0.3 s",
                            .needs = {"Boom"},
                            .failIDs = {"TimeOut"},
                            .run = [](Report& report) { Explode(report, "TimeOut", 0.3f); }};
constexpr Rule kHardBombGoesOff{
    .does = "Boom on; fails after 0.5 s",
    .needs = {"Boom"},
    .failIDs = {"CutColorLine"},
    .run = [](Report& report) { Explode(report, "CutColorLine", 0.5f); }};

void PlayChildAndFail(Report& report) {
  report.Play("Child2");
  report.Fail("HowToHitUp", 1);
}
constexpr Rule kChildGivesUp{.does = "Child2 plays; fails after 1 s",
                             .looksUp = {"Child2"},
                             .failIDs = {"HowToHitUp"},
                             .run = PlayChildAndFail};

// The countdown may run out after the game has been decided; a failure then would come on top of
// that result.
void FailUnlessFinished(Report& report) {
  if (!report.game.isGameFinished) report.Fail("TimeOut");
}
constexpr Rule kLateUnlessFinished{.does = "fails unless the game has finished",
                                   .failIDs = {"TimeOut"},
                                   .run = FailUnlessFinished};

// A missing TrashBins counts as no cat in the bin. With the cat in it nothing is done here, and
// the game stays open.
void FailUnlessCatInTrash(Report& report) {
  const auto bins = report.ComponentOf<TrashBins>("Game10098");
  if (!bins || !bins->IsCatInTrash()) report.Fail("TimeOut");
}
constexpr Rule kCatInTrash{.does = "fails unless the root's TrashDropGame has the cat in its bin",
                           .looksUp = {"Game10098"},
                           .failIDs = {"TimeOut"},
                           .run = FailUnlessCatInTrash};

constexpr Rule kShowTimeOut{.does = "TimeOutOn on",
                            .needs = {"TimeOutOn"},
                            .run = [](Report& report) { report.Switch("TimeOutOn", true); }};

// DownSide is read once, and both objects follow from it. If it is on, TimeOver appears and plays
// Start, and Default2 goes; if off, the pair is FallCat and Default1. The default is switched off
// last, once the ending is on, so that there is no gap between them.
void ShowRopeEnding(Report& report) {
  const bool isDown = report.IsOn("DownSide");
  const std::string_view ending = isDown ? "TimeOver" : "FallCat";
  report.Switch(ending, true);
  report.Animate(ending, "Start");
  report.Switch(isDown ? "Default2" : "Default1", false);
}
// One run touches DownSide and just one of the two pairs, but looksUp names all five.
constexpr Rule kRopeBreaks{
    .does = "if DownSide is on, TimeOver (state Start) replaces Default2, else FallCat Default1",
    .looksUp = {"DownSide", "TimeOver", "Default2", "FallCat", "Default1"},
    .run = ShowRopeEnding};

// Leaves an object that is off alone, so the rules built on this can pass without an effect.
void AnimateIfOn(Report& report, std::string_view name, std::string_view state) {
  if (report.IsOn(name)) report.Animate(name, state);
}
constexpr Rule kThiefComes{.does = "Thief, if on, plays the state Start",
                           .needs = {"Thief"},
                           .run = [](Report& report) { AnimateIfOn(report, "Thief", "Start"); }};
constexpr Rule kBodyGuardComes{
    .does = "BodyGuardAnim, if on, plays the state AppearBodyGuard",
    .needs = {"BodyGuardAnim"},
    .run = [](Report& report) { AnimateIfOn(report, "BodyGuardAnim", "AppearBodyGuard"); }};
// The root goes through the same test, so nothing plays if Game10023 is off.
constexpr Rule kSeaRises{.does = "the root plays the state Upsea",
                         .needs = {"Game10023"},
                         .run = [](Report& report) { AnimateIfOn(report, "Game10023", "Upsea"); }};

// A finished game is left as it is. Full cups let the boy drink and clear the stage; anything less
// calls SetBoys(true) and fails 2.5 s later, which leaves time to see the change.
void JudgeWater(Report& report) {
  if (report.game.isGameFinished) return;
  const auto water = report.ComponentOf<WaterSharing>("Game10043");
  if (water->IsMaxRate()) {
    water->BoyDrink();
    return report.Clear(1);
  }
  water->SetBoys(true);
  report.Fail("TimeOut", 2.5f);
}
constexpr Rule kWaterShared{.does = "clears if the root's ShareWaterGame has full cups, else fails",
                            .needs = {"Game10043"},
                            .failIDs = {"TimeOut"},
                            .run = JudgeWater};

// ManHide on with MiddleBg off is the one success. ManHide on with MiddleBg on fails, plays
// ManHide and stops the hold area if there is one. ManHide off fails and plays Man, whatever
// MiddleBg is.
void ShowGuard(Report& report) {
  const bool isHiding = report.IsOn("ManHide");
  if (isHiding && !report.IsOn("MiddleBg")) return report.Switch("GuardSuccess", true);
  report.Switch("GuardFail", true);
  report.Play(isHiding ? "ManHide" : "Man");
  const auto hold = report.ComponentOf<HoldDetector>("WaterfallHoldArea");
  if (isHiding && hold) hold->StopDetecting();
}
constexpr Rule kGuardArrives{
    .does = "GuardSuccess on if ManHide is on and MiddleBg off; else GuardFail on, the man plays",
    .looksUp = {"ManHide", "MiddleBg", "GuardSuccess", "GuardFail", "Man", "WaterfallHoldArea"},
    .run = ShowGuard};

// TimeOutResult reports the game alone, so the name lists stay empty here. No game stands in two
// rows; keep it so, because the search stops at the first match and a second row would not be
// reached. Game 35, for example, fails with CanNotFind after 0.5 s.
constexpr Row kTimeOuts[] = {
    {{2, 10002}, {}, Run(kDinosaurEats)},
    {{5, 10005}, {}, Run(kCatsTakenOut)},
    {6, {}, Run(kBombGoesOff)},
    {10006, {}, Run(kHardBombGoesOff)},
    {{16, 33, 10016, 10033, 10039}, {}, Run(kBlock)},
    {109, {}, Run(kKeyBackAndBlock)},
    {{21, 10021}, {}, Fail("AnotherOne")},
    {22, {}, Clear()},
    {35, {}, Fail("CanNotFind").After(0.5f)},
    {{40, 10040}, {}, Fail("AvoidMouse")},
    {42, {}, Fail("HowToHitUp")},
    {10042, {}, Run(kChildGivesUp)},
    {48, {}, Fail("CheatingDice").After(0.5f)},
    {52, {}, Fail("ItsAGhost").After(1)},
    {10052, {}, Fail("ItsAGhost").After(1.5f)},
    {{56, 103, 1001, 10027, 10056, 10062, 10079, 10082, 10083, 10094}, {}, Fail("TimeOut")},
    {10048, {}, Run(kLateUnlessFinished)},
    {10098, {}, Run(kCatInTrash)},
    {64, {}, Fail("HeIsGone")},
    {{66, 10066}, {}, Run(kShowTimeOut)},
    {74, {}, Run(kRopeBreaks)},
    {{77, 10077}, {}, Fail("BagTimeOver")},
    {82, {}, Run(kThiefComes)},
    {{90, 10090}, {}, Fail("TooLate")},
    {{91, 10091}, {}, Fail("FindFail")},
    {106, {}, Run(kBodyGuardComes)},
    {10015, {}, Fail("StillCold").After(0.1f)},
    {10023, {}, Run(kSeaRises)},
    {10043, {}, Run(kWaterShared)},
    {10074, {}, Run(kGuardArrives)},
};

// Order matters here: games 16, 33, 109 and 10033 have a row for the name "wrong" above one for
// other names. In game 16, "wrong" fails with IKnew after 1 s, another name with EasyToTeachCat.
constexpr Row kObjectTimers[] = {
    {7, {}, Fail("MeatBurnt")},
    {16, {"wrong"}, Fail("IKnew").After(1)},
    {{33, 10033}, {"wrong"}, Fail("WhatsTheAnswer").After(1)},
    {109, {"wrong"}, Fail("WrongAnswer").After(1)},
    {{16, 33, 109, 10033}, {}, Fail("EasyToTeachCat").After(1)},
    {10016, {}, Fail("IKnew").After(1)},
    {{35, 10035}, {}, Fail("CanNotFind").After(0.5f)},
};

}  // namespace

// The arrays behind these spans live for the whole run, so the views stay valid.
const std::span<const Row> kTimeOutTable = kTimeOuts;
const std::span<const Row> kObjectTimerTable = kObjectTimers;

}  // namespace ww::answers
