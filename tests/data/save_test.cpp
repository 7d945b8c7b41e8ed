/*
 * Checks how stored values behave when written and read through box(): limits of counts, settings,
 * stage progress, cats, decorations, the channel and transactions. The fixture's constructor fills
 * a save before each test, so expected numbers build on that start, such as 20 Catfood and three
 * cats. Calls within a test build on one another, so their order matters. EditSave puts in raw
 * cells that box() would not write, and DumpSave shows the rows as stored.
 */
#include "base/dates.h"
#include "tests/data/data_fixture.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SaveTest : public DataFixture {
 protected:
  SaveTest() {
    // The flags must be set before the setup, which makes tables according to them, Coins among
    // them.
    ResetGlobal(BuildFlags::Full());
    RunSetup();
  }

  static std::vector<std::string> Ids(const std::vector<NewCats>& cats) {
    return Column(cats, &NewCats::CatID);
  }
};

TEST_F(SaveTest, OnlyIqCatfoodAndCoinsStopAtZero) {
  // From the filled 20, taking 23 gives 0 rather than -3, while Star has no floor and goes to -5.
  EXPECT_EQ(box().AddHavings(HaveID::Catfood, -23), 0);
  EXPECT_EQ(box().AddHavings(HaveID::IQ, -1), 0);
  EXPECT_EQ(box().AddHavings(HaveID::Star, -5), -5);
  EXPECT_EQ(box().AddHavings(HaveID::Star, 2), -3);
  EXPECT_EQ(box().AbsoluteHavings(HaveID::IQ, 8), 0);
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 8);

  EXPECT_EQ(box().AddCoins("-50"), "0");
  // Twenty nines do not fit in 64 bits, so the sum is handled as text, and one more carries
  // through all the digits.
  box().AddCoins("99999999999999999999");
  EXPECT_EQ(box().AddCoins("1"), "100000000000000000000");
  // With coins off, adding writes nothing and reading gives 0, yet the stored sum is there again
  // once they are back on.
  Global.isUseCoin = false;
  EXPECT_EQ(box().AddCoins("5"), "0");
  EXPECT_EQ(box().GetCoins(), "0");
  Global.isUseCoin = true;
  EXPECT_EQ(box().GetCoins(), "100000000000000000000");
}

// As another program, or a hand, may leave them. A count past the range of the game's numbers is
// read as the nearest one, and adding to it stays there.
TEST_F(SaveTest, AbsurdCountsAreReadAsTheNearestSoundOnes) {
  constexpr int kLeast = INT_MIN + 30;
  // Each row holds the raw cell, Catfood as read, and both counts after adding 30. 4294967296 is
  // 2^32, which would read as 0 if cut to 32 bits. -2147483649 is one below INT_MIN: Catfood stops
  // at 0 and ends at 30, while the action count starts from INT_MIN and ends at kLeast. '99 lives'
  // counts as its leading number, so 99 + 30 = 129.
  const struct {
    const char* stored;
    int catfood, catfoodAfter, actionsAfter;  // Only some counts stop at none.
  } kCases[] = {
      {"9223372036854775807", INT_MAX, INT_MAX, INT_MAX},
      {"4294967296", INT_MAX, INT_MAX, INT_MAX},
      {"1e308", INT_MAX, INT_MAX, INT_MAX},
      {"-2147483649", 0, 30, kLeast},
      {"-1e308", 0, 30, kLeast},
      {"'x'", 0, 30, 30},
      {"X'00FF'", 0, 30, 30},
      {"'99 lives'", 99, 129, 129},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    EditSave({fmt::format("UPDATE Havings SET Haves = {} WHERE ID = {}", c.stored,
                          static_cast<int>(HaveID::Catfood)),
              fmt::format("INSERT OR REPLACE INTO UserAction (idx, ID, EA) VALUES (1, {}, {})",
                          static_cast<int>(UserActionID::Spends), c.stored)});
    EXPECT_EQ(box().GetHavings(HaveID::Catfood), c.catfood);
    EXPECT_EQ(box().AddHavings(HaveID::Catfood, 30), c.catfoodAfter);
    EXPECT_EQ(box().AddUserAction(UserActionID::Spends, 30), c.actionsAfter);
  }
}

TEST_F(SaveTest, CountersAndClaimsAddUp) {
  box().AddUserAction(UserActionID::Spends, 25);
  EXPECT_EQ(box().AddUserAction(UserActionID::Spends, 25), 50);
  EXPECT_FALSE(box().GetUserPriced("Street"));
  box().AddUserPriced("Street", "Coin", 2);
  EXPECT_EQ(box().AddUserPriced("Street", "Cat", 3), 5);
  EXPECT_EQ(box().GetUserPriced("Street")->Item, "Cat");
  box().AddPrologues(1);
  box().AddPrologues(1);
  EXPECT_EQ(box().GetPrologues_List().size(), 1u);
  EXPECT_EQ(box().GetShopAdsDate(), kZeroDate);
  box().SyncShopAdsDate("2024-01-01 00:05:00");
  EXPECT_EQ(box().GetShopAdsDate(), "2024-01-01 00:05:00");
}

TEST_F(SaveTest, SettingsSurviveABootAndADashFollowsTheSystem) {
  sampleDevice.SetSystemLanguage("Korean");
  box().LoadSettings();
  sampleDevice.SetSystemLanguage("Japanese");
  box().LoadSettings();
  EXPECT_EQ(Global.LANGUAGE, "ko");

  Global.sfxVal = Global.pushAdsVal = 0;
  Global.LANGUAGE = "-";
  box().SyncSettings();
  // A new engine and reset globals stand for a restart, so the values checked below have to come
  // from the save.
  engine.emplace(sampleDevice);
  ResetGlobal();
  box().LoadSettings();
  EXPECT_THAT((std::array{Global.bgmVal, Global.sfxVal, Global.vibrationVal, Global.pushVal,
                          Global.pushAdsVal, Global.pushNightVal}),
              ElementsAre(1, 0, 1, 1, 0, 1));
  EXPECT_EQ(Global.LANGUAGE, "ja");
  EXPECT_EQ(engine->language(), "ja");
  // The dash stays in the save although Global.LANGUAGE was resolved to ja. Storing ja instead
  // would tie the game to the language of this one start.
  EXPECT_THAT(DumpSave(), testing::HasSubstr(R"(Settings [1,1,0,1,1,0,1,"-"])"));
}

TEST_F(SaveTest, ProgressTellsWinsFromSkips) {
  const auto ends = [] {
    return std::pair(box().GetStages_LastWinStageID(), box().GetStages_FirstClosedStageID());
  };
  EXPECT_EQ(ends(), std::pair(1, 1));
  box().SetStages_Win(1);
  box().SetStages_Win(2);
  // Stage 2 is already won, so the skip leaves its 1, while stage 3 gets a 2. A skipped stage is
  // neither closed nor a win, hence the ends 2 and 4.
  box().SetStages_WinToSkip(2);
  box().SetStages_WinToSkip(3);
  EXPECT_EQ(ends(), std::pair(2, 4));
  EXPECT_THAT(Column(box().GetStages_List_Win(), &Stages::Win), ElementsAre(1, 1, 2));
  // Now stages 1 to 4 are won or skipped and 5 is not usable, so no closed stage is found and the
  // answer falls back to 1.
  box().SetStages_Win(4);
  EXPECT_EQ(ends(), std::pair(4, 1));

  EXPECT_EQ(box().GetStages_NextStageID(2), 4) << "3 is a bonus stage";
  EXPECT_EQ(box().GetStages_NextStageID(4), 0) << "5 is not usable";
}

TEST_F(SaveTest, RetriesAndOneTimeMarksAreUsedUp) {
  box().SetStages_ChargeRetry(2, 1);
  EXPECT_TRUE(box().UseStages_Retry(2));
  EXPECT_FALSE(box().UseStages_Retry(2));
  EXPECT_FALSE(box().UseStages_Retry(99));
  box().SetStages_AdsComplete(2);
  box().SetStages_Gift(3);
  box().SetStages_ReviewStageOff(1);
  const Stages stage = *box().GetStages(2);
  EXPECT_EQ(std::tie(stage.Retry, stage.Ads, stage.Review), std::tuple(0, 0, 1));
  EXPECT_EQ(box().GetStages(3)->Gift, "x");
  box().SetStages_ReviewAllOff();
  EXPECT_EQ(box().GetStages(2)->Review, 0);
}

TEST_F(SaveTest, GamesAreBoundCountedAndWonPerMode) {
  box().SetGames_Stage(2, 4);
  EXPECT_THAT(Column(box().GetGames_List_Frees(2), &Games::GameID), ElementsAre(6, 10002));
  box().AddGames_GameTry(2);
  box().AddGames_GameTry(99);
  EXPECT_EQ(std::pair(box().GetGames_GameTry(2), box().GetGames_GameTry(99)), std::pair(1, 0));
  EXPECT_EQ(box().GetGames_GameLv(10002), 2);

  EXPECT_EQ(box().GetGameModeWins_GameWin(10002), -1);
  box().SyncGameModeWins(10002, 1, 0);
  box().SyncGameModeWins(10002, 1, 2);
  box().SyncGameModeWins(10002, 0, 1);
  EXPECT_EQ(box().GetGameModeWins_GameWin(10002), 2);
}

TEST_F(SaveTest, CatListsFollowOwnership) {
  EXPECT_THAT(Ids(box().GetNewCats_ListAll()), ElementsAre("Ace", "Bo", "Tom"));
  EXPECT_THAT(Ids(box().GetNewCats_ListRare(2)), ElementsAre("Bo"));
  EXPECT_THAT(Ids(box().GetNewCats_List_Fixed()), ElementsAre("Tom"));
  EXPECT_EQ(box().GetNewCats_SumDraw_Fixed(), 2);
  EXPECT_FALSE(box().IsExistNewCats("Tom"));
  box().SetNewCats_Home("Tom");
  EXPECT_TRUE(box().IsExistNewCats("Tom"));
  EXPECT_THAT(Ids(box().GetNewCats_List_RareInHome(1)), ElementsAre("Tom"));
  EXPECT_THAT(box().GetNewCats_List_Fixed(), IsEmpty());
  // Nothing is left to add up, and the sum is 0 rather than an error.
  EXPECT_EQ(box().GetNewCats_SumDraw_Fixed(), 0);
}

TEST_F(SaveTest, ASpecialCatWaitsForEveryThreshold) {
  box().SetNewCats_Home("Tom");
  box().SetHavings(HaveID::IQ, 2);
  box().SetStages_Win(2);
  // Together with the one cat at home, the IQ of 2 and the win, these counts just meet the
  // thresholds of Ace. Raising one of the nine by 1 must therefore drop Ace from the list; a count
  // with room to spare would hide a threshold that is not checked.
  const int counts[] = {3, 4, 6, 7, 8, 9};
  for (int id = 0; id < 6; ++id) box().AddUserAction(UserActionID{id}, counts[id]);
  EXPECT_THAT(Ids(box().GetNewCats_List_SP()), ElementsAre("Ace", "Bo"));

  for (const char* threshold : {"Rescued", "MoreIQ", "Failed", "Challenges", "ClearLv", "DearExps",
                                "Spends", "MiniPlays", "MiniWins"}) {
    const auto change = [&](int by) {
      EditSave(
          {fmt::format("UPDATE NewCats SET {0} = {0} + {1} WHERE CatID = 'Ace'", threshold, by)});
    };
    change(1);
    EXPECT_THAT(Ids(box().GetNewCats_List_SP()), ElementsAre("Bo")) << threshold;
    EXPECT_EQ(box().GetNewCats_SumDraw_SP(), 10);
    // Put back, so that the next round again has a single unmet threshold.
    change(-1);
  }
}

TEST_F(SaveTest, ACatGainsOneLevelAtATimeAndLearnsActions) {
  // The step of 10 must be exceeded: 10 stays at level 1, 13 gives level 2 with 3 left, and 3 + 25
  // = 28 gives level 3 with 18 left. That 18 is past the step too, but one call raises one level
  // at most.
  for (const auto& [gain, level, rest] : {std::tuple{10, 1, 10}, {3, 2, 3}, {25, 3, 18}}) {
    box().SetNewCats_DearExp("Tom", 99, gain, 10);
    const NewCats tom = *box().GetNewCats("Tom");
    EXPECT_EQ(std::pair(tom.DearLv, tom.DearExp), std::pair(level, rest));
  }
  for (int slot : {-1, 4, 5}) box().SetNewCats_Idle("Tom", slot, slot + 3);
  const NewCats tom = *box().GetNewCats("Tom");
  EXPECT_EQ(std::tie(tom.Color1, tom.Idle2, tom.Color2, tom.Color5), std::tuple(1, 2, 0, 7));

  box().SetDearCats(0, "Tom", kZeroDate);
  box().SetDearCats(1, "Tom", kZeroDate);
  box().SetDearCats_Used("Tom");
  box().SetDearCats(0, "Bo", kZeroDate);
  EXPECT_THAT(Column(box().GetDearCatsList(), &DearCats::CatID), ElementsAre("Bo", "Tom"));
  EXPECT_THAT(Column(box().GetDearCatsList(), &DearCats::UsedDear), ElementsAre(1, 0));
}

TEST_F(SaveTest, DecorationsArePlacedMovedAndStored) {
  const HomeItemData bench = data().GetHomeItemList().at(0);
  EXPECT_EQ(box().AddAndSetHomeItems(bench, 0, 9, 0)->TileW, 2);
  EXPECT_FALSE(box().AddAndSetHomeItems(bench, 1, 9, 0));
  EXPECT_EQ(box().AddHomeItems(bench).TileX, -1);
  box().AddHomeItems(bench);
  box().UpdateHomeItems_New(7, 0, 2, 5, 1);
  // One bench was placed at once, the second such call was refused, and two went into storage,
  // which makes 3. UpdateHomeItems_New then placed one of the stored two, so 1 is still usable.
  EXPECT_EQ(std::pair(box().GetHomeItems_Count(7), box().GetHomeItems_UsableCount(7)),
            std::pair(3, 1));
  EXPECT_THAT(Column(box().GetHomeItems_List(0), &HomeItems::TileX), ElementsAre(2, 9));
  EXPECT_EQ(box().GetHomeItems_LastLowPointItem(0, 10, 0)->TileX, 9);
  EXPECT_EQ(box().GetHomeItems_LastLowPointItem(0, 10, 1)->TileX, 2);
  // A TileX of -1 is what AddHomeItems gives an item that is not placed, so this takes the bench
  // at 2, 5 back into storage.
  box().UpdateHomeItems_Point(7, 0, 2, 5, -1, -1, -1, 0);
  EXPECT_FALSE(box().GetHomeItems_LastLowPointItem(0, 10, 1));

  box().AddHomeTiles(data().GetHomeTileList("RoofTop").at(0));
  box().AddHomeHouses(data().GetHomeHouseList("Gate").at(0));
  box().AddHomeWalls({.WallID = 2});
  EXPECT_TRUE(box().IsExistHomeTiles("RoofTop", 2) && box().IsExistHomeHouses("Gate", 3) &&
              box().IsExistHomeWalls(2));
  EXPECT_FALSE(box().IsExistHomeTiles("FieldBot", 2) || box().IsExistHomeItems(8));
  EXPECT_EQ(box().GetHomeWalls_Used().PrefLeft, "l");
}

TEST_F(SaveTest, TheChannelIsWrittenBackWhole) {
  BroadcastInfo info = box().GetBroadcastInfo();
  EXPECT_EQ(std::tie(info.LiveName, info.Subscribe, info.EndTime), std::tuple(" ", "0", kZeroDate));
  int number = 0;
  for (RecordField field : info.fields()) {
    // The target points into info, so this writes the field itself. Distinct numbers from 1 to 20
    // make a swapped or forgotten column show up in the dump.
    if (int** value = std::get_if<int*>(&field.target)) **value = ++number;
  }
  info.LiveName = "냥'; --";
  // Pasted into SQL, the quote would end the text and the dashes would start a comment, so this
  // passes only if the value is kept apart from the statement.
  info.Subscribe = "50";
  info.EndTime = "then";
  box().SetBroadcastInfo(info);
  EXPECT_THAT(DumpSave(),
              testing::HasSubstr(
                  R"([1,"냥'; --",2,"50",3,4,5,6,7,8,9,10,11,12,13,14,"then",15,16,17,18,19,20])"));
}

TEST_F(SaveTest, BroadcastBelongingsAreAddedOnce) {
  box().SyncBroacastInteriors(*data().GetBroadcastInterior(3, 0), 0);
  box().UpdateBroacastInteriors_Owned(103, 1);
  // Interior 103 is already stored, so this sync must leave its Owned at 1.
  box().SyncBroacastInteriors(*data().GetBroadcastInterior(3, 0), 0);
  EXPECT_THAT(Column(box().GetBroacastInteriorsList_Group(3), &BroadcastInteriors::Owned),
              ElementsAre(1));
  box().AddBroadcastFans("mew", 1, 2, 0);
  EXPECT_EQ(box().AddBroadcastFans("mew", 5, 0, 0).FanType, 2);
  EXPECT_EQ(box().GetBroacastFans_List().size(), 1u);
  box().AddBroadcastSubjects("Cook");
  EXPECT_TRUE(box().IsExistBroadcastSubjects("Cook"));
}

TEST_F(SaveTest, RecordingsOfTheSameSecondStayApart) {
  for (const char* cat : {"Tom", "Ace", "Bo"})
    box().AddBroadcastRecs("Talk", cat, "5", 1, kZeroDate);
  const auto before = box().GetBroacastRecs_List();
  // The idx tells apart rows whose times are equal. Counting up also stamps UploadTime, which is
  // why the two rows that remain differ in it.
  box().UpdateBroadcastRecs_CountUp(before[2].idx);
  box().RemoveBroadcastRecs(before[1].idx);
  const auto after = box().GetBroacastRecs_List();
  EXPECT_THAT(Column(after, &BroadcastRecs::ResultCount), ElementsAre(0, 1));
  EXPECT_THAT(Column(after, &BroadcastRecs::UploadTime), ElementsAre(kZeroDate, DateText(Now())));
}

TEST_F(SaveTest, AFailedTransactionTakesBackOnlyItsOwnWrites) {
  // The inner transaction ends well before the throw, so its -5 can only be undone by the one
  // around it.
  const auto payAndFail = [] {
    box().Transaction([] { box().AddHavings(HaveID::Catfood, -5); });
    throw Error("no");
  };
  EXPECT_THROW(box().Transaction(payAndFail), Error);
  // Here the failing transaction is nested and its error caught inside, so the outer one still
  // commits its own 1: 20 + 1 = 21.
  box().Transaction([&] {
    box().AddHavings(HaveID::Catfood, 1);
    EXPECT_THROW(box().Transaction(payAndFail), Error);
  });
  // Closing makes the read below open the save again, so it sees what was really committed.
  box().Close();
  EXPECT_EQ(box().GetHavings(HaveID::Catfood), 21);
}

}  // namespace
}  // namespace ww
