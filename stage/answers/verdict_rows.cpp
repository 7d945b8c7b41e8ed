// What it means when a stage has judged an answer by itself.
#include "engine/core/world.h"
#include "stage/answers/tables.h"

namespace ww::answers {
namespace {

// A right answer from the stage is not enough here: the crash object must also be on, or the
// answer turns into a fail. Both results come after 0.5 s.
void ClearIfShown(Report& report, std::string_view crash) {
  if (report.IsOn(crash)) return report.Clear(0.5f);
  report.Fail("MyMistake", 0.5f);
}
// Group1 is needed though the test reads only Group2. If either is missing, a right answer has no
// effect at all, not even a fail.
constexpr Rule kCrashShown{.does = "clears if Group2 is on, else fails",
                           .needs = {"Group1", "Group2"},
                           .failIDs = {"MyMistake"},
                           .run = [](Report& report) { ClearIfShown(report, "Group2"); }};
// Game 10036 has the same test on another object and does not depend on the groups.
constexpr Rule kLastCrashShown{.does = "clears if CarCrash4 is on, else fails",
                               .needs = {"CarCrash4"},
                               .failIDs = {"MyMistake"},
                               .run = [](Report& report) { ClearIfShown(report, "CarCrash4"); }};

// The fail is requested with its delay first, while the cameras are switched on at once. Only
// direct children of the screen are looked at, and the loop does not stop at the first match, so
// each child tagged MainCamera comes on.
void FailAndRestoreCamera(Report& report) {
  report.Fail("AttackPigeon", 0.3f);
  // A search by tag would miss it while it is off.
  for (const auto& root : Service<World>().screen().Children()) {
    if (root->tag == "MainCamera") root->SetActive(true);
  }
}
constexpr Rule kPigeonAttack{.does = "fails after 0.3 s, and switches the main camera on",
                             .failIDs = {"AttackPigeon"},
                             .run = FailAndRestoreCamera};

// Keeps both answers of a game in one entry, so that an entry replaces the usual verdict as a
// whole.
struct Verdict {
  Games games;
  Outcome right, wrong;
};

// The empty id list leaves only zeros, which Games::Has does not match, so this entry cannot be
// found by a search and serves just as the fallback in VerdictRow.
constexpr Verdict kUsualVerdict{{}, Clear().After(0.5f), Fail("").After(0.5f)};

// A game should stand in one entry only, because the first that has it is used. A side that says
// Nothing is final and does not fall back to the usual verdict: a wrong answer in game 42 has no
// effect. The first entry holds ten ids, which fills the array in Games; an eleventh would write
// past it, and constant evaluation rejects that at compile time.
constexpr Verdict kVerdicts[] = {
    {{2, 4, 48, 71, 73, 81, 98, 10008, 10040, 10071}, Clear().After(0.5f), Nothing()},
    {{14, 10014}, Clear().After(0.3f), Fail("WhatAnswer").After(0.5f)},
    {15, Nothing(), Fail("StillCold").After(0.1f)},
    {10015, Clear().After(0.5f), Fail("StillCold").After(0.1f)},
    {16, Nothing(), Fail("IKnew").After(1.5f)},
    {{17, 62}, Clear().After(1), Nothing()},
    {19, Clear().After(0.5f), Fail("NeedTime")},
    {23, Clear().After(0.5f), Fail("RabbitWin").After(1.5f)},
    {10023, Nothing(), Fail("RabbitWin").After(1.5f)},
    {29, Nothing(), Fail("KeyFail").After(1.2f)},
    {{30, 10030}, Clear(), Fail("WhyNotFound").WithoutEffect()},
    {31, Clear().After(1), Fail("WhatDoYouWant").After(0.5f)},
    {33, Nothing(), Fail("WhatsTheAnswer").After(1.5f)},
    {36, Run(kCrashShown), Fail("MyMistake").After(0.5f)},
    {10036, Run(kLastCrashShown), Fail("MyMistake").After(0.5f)},
    {42, Clear().After(0.2f), Nothing()},
    {43, Clear().After(2.5f), Nothing()},
    {47, Clear().After(0.7f), Nothing()},
    {{51, 10051}, Clear().After(0.5f), Fail("WrongAge").After(0.5f)},
    {56, Clear().After(0.5f), Fail("WrongNumber").After(0.5f)},
    {10056, Clear(), Fail("WrongNumber").After(0.5f)},
    {59, Clear(), Fail("PangOut")},
    {64, Clear(), Fail("WrongDay")},
    {10064, Clear().After(0.5f), Fail("WrongDay").After(0.5f)},
    {67, Clear().After(1), Fail("LadderFail").After(1)},
    {69, Clear().After(1), Fail("ReverseFloor").After(1)},
    {{72, 10072}, Clear().After(1.5f), Fail("Dangerous").After(1.5f)},
    {{80, 10080}, Clear().After(0.5f), Fail("WhyWrong").After(0.5f)},
    {88, Clear(), Nothing()},
    {95, Clear().After(0.5f).WithoutEffect(), Nothing()},
    {96, Clear().After(1), Fail("WrongHouse").After(1)},
    {{97, 10097}, Nothing(), Fail("WrongPw").After(0.5f)},
    {{99, 10099}, Clear().After(1), Fail("DidNotMeet").After(0.5f)},
    {107, Nothing(), Fail("TimeOut").After(0.5f)},
    {108, Clear().After(0.5f), Fail("NormalDog").After(0.5f)},
    {109, Nothing(), Fail("WrongAnswer").After(1.5f)},
    {1000, Clear().After(0.3f), Fail("YouLose").After(0.3f)},
    {1001, Clear().After(0.3f), Fail("ShootBear").After(0.3f)},
    {{1003, 1004}, Clear().After(0.3f), Nothing()},
    {1005, Clear().After(1), Fail("TimeOver").After(0.3f)},
    {1006, Clear(), Run(kPigeonAttack)},
    {1008, Nothing(), Fail("WatchOut").After(0.5f)},
    {10012, Clear().After(1.1f), Nothing()},
    {10019, Clear().After(1), Fail("WrongCount").After(0.5f)},
    {10021, Clear().After(1), Fail("FishingShark").After(3)},
    {10039, Nothing(), Fail("PassTree").After(0.5f)},
    {10042, Clear().After(1), Fail("ChildDown").After(1.5f)},
    {10043, Clear().After(2.5f), Fail("WaterPour").After(2.5f)},
    {10044, Clear(), Fail("WhyHere").After(0.5f)},
    {10046, Nothing(), Fail("HateCandle").After(2.5f)},
    {10047, Clear().After(0.7f), Fail("NotReach").After(0.7f)},
    {10048, Clear().After(0.5f), Fail("CheatingDice").After(0.5f)},
    {10050, Clear().After(0.5f), Fail("CantBuildThere").After(0.5f)},
    {10054, Nothing(), Fail("TouchZero").After(0.5f)},
    {10061, Clear(), Fail("WrongMonster")},
    {10067, Nothing(), Fail("Ladder").After(0.5f)},
    {10075, Clear().After(0.5f), Fail("Rain").After(2)},
    {10081, Clear().After(1), Fail("InsufficientScore").After(0.5f)},
    {10098, Clear().After(0.5f), Fail("WrongTrash").After(1)},
    {10100, Fail("GraffitiFace").After(0.5f), Fail("GraffitiFace").After(0.5f)},
};

// The stage names the fail text itself, and the rows mostly settle the delay and the effect. Rows
// with a name list let through only that id: game 18 accepts SoDifficult, and no row takes another
// name. Game 1005 has two rows because NotUseKey waits 0.5 s and NotSuperHero does not wait.
constexpr Row kCustomFails[] = {
    {{4, 19, 23, 39, 1004, 10023}, {}, FailAsReported().After(0.3f)},
    {{30, 10030}, {}, FailAsReported().WithoutEffect()},
    {{31, 10031}, {}, FailAsReported().After(0.5f).WithoutEffect()},
    {{41, 44, 61, 63, 82, 10061, 10063, 10082}, {}, FailAsReported().After(1)},
    {{47, 66, 10047, 10066}, {}, FailAsReported().After(0.7f)},
    {67, {}, FailAsReported().After(1.5f)},
    {{71, 77, 81, 1003}, {}, FailAsReported().After(0.5f)},
    {72, {}, FailAsReported().After(2)},
    {83, {}, FailAsReported().After(1.2f)},
    {105, {}, FailAsReported()},
    {{18, 10018}, {"SoDifficult"}, FailAsReported()},
    {{34, 10034}, {"CanNotCopy"}, FailAsReported()},
    {1005, {"NotUseKey"}, FailAsReported().After(0.5f)},
    {1005, {"NotSuperHero"}, FailAsReported()},
};

// Here the reported name plays no part: the fail text is fixed by the game and comes without
// delay.
constexpr Row kWrongSums[] = {
    {{16, 33, 10033}, {}, Fail("EasyToTeachCat")},
    {10016, {}, Fail("IKnew")},
};

}  // namespace

const std::span<const Row> kCustomFailTable = kCustomFails;
const std::span<const Row> kWrongSumTable = kWrongSums;

// Makes a row for either side of a verdict. For game 15, a right answer gives Nothing and a wrong
// one StillCold after 0.1 s. Game 3 has no entry, so its right answer clears after 0.5 s. The row
// has no names and no others, so it takes whatever the report holds.
Row VerdictRow(int gameId, bool isCorrect) {
  const auto own = std::ranges::find_if(
      kVerdicts, [gameId](const Verdict& verdict) { return verdict.games.Has(gameId); });
  // Both choices are constants that outlive the call, so the reference stays valid and no Verdict
  // is copied.
  const Verdict& verdict = own == std::end(kVerdicts) ? kUsualVerdict : *own;
  return {gameId, {}, isCorrect ? verdict.right : verdict.wrong};
}

}  // namespace ww::answers
