/*
 * Runs the setup of a save on new, old and half-written folders and checks what each run leaves.
 * MakeOldSave makes a current save and edits it back to the shape of an older code; tests then run
 * the setup on it and read the result through box() or as one text from DumpSave. Two helpers
 * interrupt a setup, one by copying the folder before each statement, the other by killing a child
 * process, and both demand that the next run ends in the same dump as an uninterrupted one.
 */
#include <sqlite3.h>

#include "base/dates.h"
#include "tests/data/data_fixture.h"
#include "tests/support/kills.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// While it lives, calls a function before each statement of every connection that is opened.
class StatementHook {
 public:
  explicit StatementHook(std::function<void()> call) {
    call_ = std::move(call);
    // SQLite runs an auto extension only for connections opened after this call, so the box must
    // be closed before a hook is made. call_ is set first because the trace may fire as soon as a
    // connection opens.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&Attach));
  }
  ~StatementHook() {
    sqlite3_reset_auto_extension();
    // Connections opened during the hook keep their trace after the reset, so call_ becomes a
    // function that does nothing. An empty std::function would throw at their next statement.
    call_ = [] {};
  }

 private:
  static int Attach(sqlite3* db, char**, const sqlite3_api_routines*) {
    const auto trace = [](unsigned, void*, void*, void*) { return call_(), 0; };
    return sqlite3_trace_v2(db, SQLITE_TRACE_STMT, trace, nullptr);
  }

  // Static because the trace is a plain function pointer without captures, which also means one
  // hook at a time.
  static inline std::function<void()> call_;
};

class SaveSetupTest : public DataFixture {
 protected:
  // A played save as the release of that code left it. It lacks two stages and the cat Ace.
  void MakeOldSave(int code) {
    box().Close();
    fs::remove_all(saveFolder);
    ResetGlobal();
    RunSetup();
    // The edits are listed so that rows change before their table may be dropped. Their values
    // differ from those of a fill, which lets a test tell a kept value from a refilled one.
    std::vector<std::string> edits = {
        fmt::format("UPDATE BoxVersion SET Code = {}", code),
        "UPDATE Stages SET Win = 1, Retry = 1, GameID = 77, Ads = 0, Review = 0, Gift = 'x'",
        "DELETE FROM Stages WHERE StageID IN (3, 4)",
        "UPDATE Games SET StageID = 9, GameTry = 4",
        "DELETE FROM NewCats WHERE CatID = 'Ace'",
        "UPDATE NewCats SET Home = 1, Draw = 50 WHERE CatID = 'Bo'",
        "INSERT INTO Havings (ID, Haves) VALUES (0, 90), (2, 150)"};
    // Saves of odd codes were begun on the old stage list.
    edits.push_back(fmt::format("UPDATE UserCheck SET OldUser = {}", code % 2));
    // Each pair names a table and the first code that has it: code 4 keeps UserCheck and drops the
    // other six, code 7 drops only ShopAds, and from 8 on all seven stay.
    for (const auto& [table, since] : {std::pair{"UserCheck", 4},
                                       {"NewCats", 5},
                                       {"UserAction", 5},
                                       {"UserPriced", 5},
                                       {"DearCats", 5},
                                       {"GameModeWins", 7},
                                       {"ShopAds", 8}}) {
      if (code < since) edits.push_back(fmt::format("DROP TABLE {}", table));
    }
    if (code <= 4) {
      edits.push_back(
          "CREATE TABLE Cats (idx INTEGER PRIMARY KEY, CatID, CatType, Rare, Draw, Home)");
      edits.push_back(
          "INSERT INTO Cats (CatID, Home) VALUES ('Lost', 1), ('OldTom', 1), ('OldBo', 0)");
    }
    EditSave(edits);
  }

  // Copies the folder before every statement of a run, as a kill would leave it, and starts on
  // each.
  void ExpectEveryCutToHeal() {
    std::vector<fs::path> cuts;
    box().Close();
    {
      // SQLite reports a statement as it starts, so each copy holds the effects of the statements
      // before it and none of its own.
      const StatementHook hook([&] {
        fs::copy(saveFolder, cuts.emplace_back(scratch / fmt::format("cut{}", cuts.size())));
      });
      RunSetup();
    }
    // The hook has ended, so the dump adds no cuts. The run above used the caller's flags, which
    // must be the Full ones that the loop sets, or the dumps could not match.
    const std::string uncut = DumpSave();
    // Without this, a hook that never fired would leave the loop empty and the test green.
    ASSERT_GT(cuts.size(), 50u);
    for (const fs::path& cut : cuts) {
      fs::remove_all(saveFolder);
      fs::rename(cut, saveFolder);
      ResetGlobal(BuildFlags::Full());
      RunSetup();
      ASSERT_EQ(DumpSave(), uncut) << cut.filename();
    }
  }

  // Kills a real process that runs the setup at random moments, and starts on what each kill left.
  // WW_KILLS sets how many.
  void ExpectEveryKillToHeal(int kills) {
    box().Close();
    const fs::path before = scratch / "before";
    fs::remove_all(before);
    // With no folder to copy, restore only deletes, and each run is then a first start.
    if (fs::exists(saveFolder)) fs::copy(saveFolder, before);
    const auto restore = [&] {
      fs::remove_all(saveFolder);
      if (fs::exists(before)) fs::copy(before, saveFolder);
      ResetGlobal(BuildFlags::Full());
    };
    restore();
    double seconds = TimeInChild(RunSetup);
    // The timed child has already done the setup on this folder, so it is put back before the
    // reference run.
    restore();
    RunSetup();
    const std::string unkilled = DumpSave();

    std::mt19937 dice(kills);
    int killed = 0;
    for (int kill = 0; kill < KillCount(kills); ++kill) {
      restore();
      killed += KillInChild(RunSetup, seconds, dice);
      ResetGlobal(BuildFlags::Full());
      RunSetup();
      ASSERT_EQ(DumpSave(), unkilled) << "kill " << kill;
    }
    // Had each child finished before its kill, the loop would have tested nothing.
    EXPECT_GT(killed, 0);
    std::cout << killed << " of " << KillCount(kills) << " kills came before the end, in "
              << seconds << " s of work\n";
  }
};

TEST_F(SaveSetupTest, FillsANewSaveOnce) {
  SaveSetup first;
  EXPECT_EQ(Run(first), 3);
  EXPECT_TRUE(first.isFirstStart() && !first.isUpdated());
  const BoxVersion version = *box().GetBoxVersion();
  EXPECT_EQ(std::tie(version.Code, version.Version, version.RecDate),
            std::tuple(13, ApplicationVersion(), DateText(Now())));
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 20);
  EXPECT_EQ(box().GetGames_Count(), 5);
  EXPECT_EQ(box().GetNewCats_List().size(), 3u);
  const Stages stage = *box().GetStages(2);
  EXPECT_EQ(std::tie(stage.GameID, stage.Win, stage.Retry, stage.Ads), std::tuple(0, 0, 3, 1));
  const std::string filled = DumpSave();
  EXPECT_THAT(filled, Not(HasSubstr("Coins")));

  SaveSetup second;
  EXPECT_EQ(Run(second), 1);
  EXPECT_FALSE(second.isFirstStart() || second.isUpdated());
  EXPECT_EQ(DumpSave(), filled);
}

TEST_F(SaveSetupTest, OldSavesKeepWhatTheirCodeAllows) {
  for (const int code : {3, 4, 5, 6, 7, 8, 9, 12}) {
    SCOPED_TRACE(code);
    MakeOldSave(code);
    SaveSetup setup;
    Run(setup);
    EXPECT_TRUE(setup.isUpdated() && !setup.isFirstStart());
    EXPECT_EQ(box().GetBoxVersion()->Code, 13);

    // Below 9 the upgrade clears wins and IQ, and Catfood goes from the filled 20 to 40. From 9
    // on, the edited 90 and the 20 stay.
    const bool keeps = code >= 9;
    EXPECT_EQ(box().GetHavings(HaveID::IQ), keeps ? 90 : 0);
    EXPECT_EQ(box().GetHavings(HaveID::Catfood), keeps ? 20 : 40);
    EXPECT_EQ(Global.isUpdatedPop, !keeps);
    const Stages changed = *box().GetStages(2);
    EXPECT_EQ(std::tie(changed.Win, changed.Retry, changed.GameID, changed.Ads, changed.Review),
              std::tuple(keeps ? 1 : 0, keeps ? 1 : 3, 2, 1, 1));
    EXPECT_EQ(box().GetStages(1)->GameID, 77) << "an unchanged stage is left alone";
    EXPECT_EQ(box().GetStages(4)->Rescue, "Tom");
    EXPECT_EQ(std::pair(box().GetGames_GameTry(1), box().GetGames_GameTry(2)), std::pair(4, 0));

    // Up to code 4 the homes come from the old Cats table, where OldTom was at home, so Tom is
    // expected. The home edited in for Bo went with the dropped NewCats.
    EXPECT_THAT(Column(box().GetNewCats_List_InHome(), &NewCats::CatID),
                ElementsAre(code <= 4 ? "Tom" : "Bo"));
    EXPECT_EQ(box().GetNewCats("Bo")->Draw, code <= 4 ? 7 : 50);
    EXPECT_TRUE(box().GetNewCats("Ace"));
    EXPECT_EQ(Global.isOldUser, code == 3);
    for (const char* table : {"UserAction", "UserPriced", "DearCats", "GameModeWins", "ShopAds"}) {
      EXPECT_THAT(DumpSave(), HasSubstr(table));
    }

    // The upgrade forgets the flag of a later code for its own run only.
    ResetGlobal();
    RunSetup();
    EXPECT_EQ(Global.isOldUser, code % 2 == 1);
  }
}

// A save that has games was filled, whatever its date cell says, and goes on by its code.
TEST_F(SaveSetupTest, AFilledSaveThatLostItsDateIsPaidNothingAgain) {
  for (const char* date : {"''", "NULL", "'1900-01-01 00:00:00'"}) {
    SCOPED_TRACE(date);
    box().Close();
    fs::remove_all(saveFolder);
    RunSetup();
    EditSave({fmt::format("UPDATE BoxVersion SET RecDate = {}", date)});
    // Dumped after the date is changed, so the run must leave even the date cell as it found it.
    const std::string filled = DumpSave();
    SaveSetup current;
    Run(current);
    EXPECT_FALSE(current.isFirstStart() || current.isUpdated());
    EXPECT_EQ(DumpSave(), filled);

    MakeOldSave(9);
    EditSave({fmt::format("UPDATE BoxVersion SET RecDate = {}", date)});
    SaveSetup old;
    Run(old);
    EXPECT_TRUE(old.isUpdated() && !old.isFirstStart());
    EXPECT_EQ(std::pair(box().GetHavings(HaveID::Catfood), box().GetHavings(HaveID::IQ)),
              std::pair(20, 90));
    EXPECT_EQ(box().GetBoxVersion()->Code, 13);
  }
}

// As a release before the first stamp may have made it.
TEST_F(SaveSetupTest, ABlankSaveThatLacksALaterTableIsFilledAllTheSame) {
  box().Close();
  fs::remove_all(saveFolder);
  box().GetBoxVersion();
  EditSave({"DROP TABLE NewCats", "DROP TABLE ShopAds"});
  SaveSetup setup;
  Run(setup);
  EXPECT_TRUE(setup.isFirstStart() && !setup.hasFailed());
  EXPECT_EQ(box().GetNewCats_List().size(), 3u);
  EXPECT_EQ(box().GetShopAdsDate(), kZeroDate);
}

TEST_F(SaveSetupTest, AFeatureGetsItsTablesAtAnyCodeAndCoinsMoveOnce) {
  for (const int code : {8, 9, 13}) {
    SCOPED_TRACE(code);
    MakeOldSave(code);
    ResetGlobal(BuildFlags::Full());
    RunSetup();
    EXPECT_EQ(box().GetHavings(HaveID::Coin), 0);
    box().SetHavings(HaveID::Coin, 5);
    // The run before moved the 150 of MakeOldSave into Coins. The 5 set since then must stay out
    // of it, or the sum would no longer be 150.
    RunSetup();
    EXPECT_EQ(box().GetCoins(), "150");
    EXPECT_FALSE(box().IsExistHomeWalls(1) || box().IsExistBroadcastSubjects("Cook"));
  }
}

TEST_F(SaveSetupTest, ATableThatCannotBeMadeLeavesTheSaveUnstamped) {
  MakeOldSave(7);
  // Tables and indexes share one namespace in SQLite, so this index blocks a table named ShopAds.
  // It takes a code below 8, where that table is absent and the name is free.
  EditSave({"CREATE INDEX ShopAds ON Havings (Haves)"});
  SaveSetup setup;
  Run(setup);
  EXPECT_TRUE(setup.hasFailed());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("ShopAds")));
  EXPECT_EQ(box().GetBoxVersion()->Code, 7);
  EXPECT_EQ(box().GetStages(2)->Win, 1);

  EditSave({"DROP INDEX ShopAds"});
  RunSetup();
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 40);
}

TEST_F(SaveSetupTest, AFillHealsFromACutAtAnyStatement) {
  ResetGlobal(BuildFlags::Full());
  ExpectEveryCutToHeal();
}

// From the oldest code every step runs; from 9 on, wins and IQ are kept.
TEST_F(SaveSetupTest, AnUpgradeHealsFromACutAtAnyStatement) {
  for (const int code : {3, 9}) {
    SCOPED_TRACE(code);
    MakeOldSave(code);
    ResetGlobal(BuildFlags::Full());
    ExpectEveryCutToHeal();
  }
}

TEST_F(SaveSetupTest, AFirstStartHealsFromAKillAtAnyMoment) {
  fs::remove_all(saveFolder);
  ExpectEveryKillToHeal(15);
}

TEST_F(SaveSetupTest, AnUpgradeHealsFromAKillAtAnyMoment) {
  for (const int code : {3, 9}) {
    SCOPED_TRACE(code);
    MakeOldSave(code);
    ExpectEveryKillToHeal(15);
  }
}

}  // namespace
}  // namespace ww
