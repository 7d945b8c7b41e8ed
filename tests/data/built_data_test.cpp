/*
 * Runs the game's queries against the databases that the build produced, and checks that the rows
 * hold what the code relies on. One test starts a new save from the holder prefabs and compares
 * the level of every game in the box with the data. The other opens an engine on each built set of
 * resources and asks everything once per language. Both work through the global settings and the
 * single DBManager, so the language must be set before the queries that depend on it.
 */
#include "base/language.h"
#include "base/utility.h"
#include "tests/data/data_fixture.h"

namespace ww {
namespace {

using testing::IsEmpty;
using testing::Not;

class BuiltDataTest : public EngineFixture {
 protected:
  ~BuiltDataTest() override { engine.reset(); }

  // Runs every query of the game data once for each thing that the data defines, and checks what
  // the code takes for granted of the rows.
  static void AskEverything() {
    DBManager& data = DBManager::Instance();
    EXPECT_NE(data.GetUIText("Close"), "");

    // A stage listed for one kind of user must also be found while the same flag is set. The loop
    // ends with true, so the queries below run as for an old user.
    for (const bool isOldUser : {false, true}) {
      Global.isOldUser = isOldUser;
      for (const StageData& stage : data.GetStageList()) {
        EXPECT_TRUE(data.GetStageData(stage.StageID)) << "stage " << stage.StageID;
      }
    }
    EXPECT_THAT(data.GetNewStageList(), Not(IsEmpty()));
    // Asking for changes since 0 must return the whole list.
    EXPECT_EQ(data.GetStageList_UpdateTarget(0).size(), data.GetNewStageList().size());

    EXPECT_EQ(data.GetGameDataList_UpdateTarget(0).size(), data.GetGameDataListAll().size());
    for (const GameData& game : data.GetGameDataListAll()) {
      SCOPED_TRACE(fmt::format("game {}", game.GameID));
      const auto record = data.GetGameData(game.GameID);
      // The lines below read the record, so a missing one must stop here. That ends this function
      // but not the loop over languages that calls it.
      ASSERT_TRUE(record);
      EXPECT_NE(record->Hint3, "");
      EXPECT_NE(record->Success, "");
      // An unknown fail name must give an empty text and not an error.
      EXPECT_EQ(data.GetGameFailText(game.GameID, "NoSuchFail"), "");
      EXPECT_TRUE(data.IsExistTalkQuiz(game.GameID));
      for (const GameTalkData& page : data.GetTalkQuizList(game.GameID)) EXPECT_NE(page.Text, "");
      // The result is ignored here and in similar calls below, because an empty answer is allowed
      // and the query just has to run.
      data.GetTalkClearList(game.GameID);
      EXPECT_EQ(data.GetGameChallengeList(game.GameID).size(),
                data.GetGameChallengeList_ASC(game.GameID).size());
      // A game may lack a hard version, but if it has one, that must lead to a game that exists.
      if (const auto hard = data.GetGameModeData(game.GameID, 1)) {
        EXPECT_TRUE(data.GetGameData(hard->GameID));
      }
      EXPECT_GT(data.GetLvToIQ(game.Lv), 0);
      data.GetLvToCoin(game.Lv);
    }

    for (const CatData& cat : data.GetCatList()) {
      SCOPED_TRACE(cat.CatID);
      EXPECT_TRUE(data.GetCatImgData(cat.CatID));
      const auto info = data.GetCatInfoData(cat.CatID);
      ASSERT_TRUE(info);
      EXPECT_NE(info->Name, "");
      EXPECT_THAT(data.GetCatIdleDataList(cat.CatID), Not(IsEmpty()));
      EXPECT_TRUE(data.GetCatIdleData(cat.CatID, "1"));
      data.GetCatConvertData(cat.CatID);
      EXPECT_GT(data.GetCatDearLimit(cat.CatType, 1), 0);
      data.GetCatAptitude("Talk", cat.CatID);
    }
    data.GetCatThemePriceList();
    data.GetCatDearRateList();
    data.GetCatAptitudeDataList_GroupCatID();

    EXPECT_THAT(data.GetRPSResultList(), Not(IsEmpty()));
    EXPECT_THAT(data.GetRandomBoxResultList(), Not(IsEmpty()));
    data.GetRPSWinRate(1, 0);
    data.GetRPSGiftRate(0);
    EXPECT_TRUE(data.GetRouletteRate(1));
    EXPECT_TRUE(data.GetShopData("X100"));
    EXPECT_THAT(data.GetShopDataListforType("Can"), Not(IsEmpty()));
    for (const char* group : {"Time12", "Time18"}) {
      EXPECT_THAT(data.GetPushDataList(group), Not(IsEmpty())) << group;
    }

    data.GetHomeItemList();
    for (const char* type : {"FieldBot", "RoofTop"}) data.GetHomeTileList(type);
    for (const char* group :
         {"Gate", "House", "Roof", "Room1", "Room2", "Room3", "Room5", "Room6"}) {
      data.GetHomeHouseList(group);
    }
    data.GetHomeWallList();
    data.GetHomeWall(1);

    for (int fanType = 0; fanType < 3; ++fanType) {
      data.GetBroadcastCommentDataList_FanType(fanType, 0);
    }
    data.GetBroadcastFanNameDataList_All();
    data.GetBroadcastSubjectDataList_All();
    data.GetBroadcastGrade(data.GetBroadcastGrade_MaxSubscribe());
    for (int group = 0; group < 10; ++group) {
      data.GetBroadcastInteriorList(group);
      data.GetBroadcastInterior(group, 0);
    }
    // The last level is asked for so that the highest row named by the table can also be fetched;
    // the lines below do the same for the other upgrades.
    data.GetBroadcastCamera(data.GetBroadcastCamera_LastLv());
    data.GetBroadcastComputer(data.GetBroadcastComputer_LastLv());
    data.GetBroadcastStand(data.GetBroadcastStand_LastLv());
    data.GetBroadcastMic(data.GetBroadcastMic_LastLv());
    data.GetBroadcastGranma(data.GetBroadcastGranma_LastLv());
    data.GetBroadcastCat(data.GetBroadcastCat_LastLv());
    data.GetBroadcastFever(data.GetBroadcastFever_LastLv());
  }
};

TEST_F(BuiltDataTest, TheHoldersStartANewSaveInWhichEveryGameHasItsTexts) {
  ResetGlobal();
  for (const char* holder : {DBManager::kObjectName, BoxManager::kObjectName}) {
    // Two copies of a holder are made on purpose. After a step the first must be kept and the
    // second gone, which leaves one manager for the rest of the test.
    const Ref<Object> first = Instantiate(*Utility::GetPrefabs(holder));
    const Ref<Object> second = Instantiate(*Utility::GetPrefabs(holder));
    Step();
    EXPECT_TRUE(first && first->IsKept() && !second) << holder;
  }
  // The setup works in steps and must run to its end before the box is compared with the data.
  SaveSetup setup;
  while (setup.Step()) continue;
  // Nothing below would test a new save if the setup had found an old one.
  ASSERT_TRUE(setup.isFirstStart());

  DBManager& data = DBManager::Instance();
  EXPECT_GT(data.GetLvToIQ(1), 0);
  for (const TextLanguage& language : kTextLanguages) {
    Global.LANGUAGE = language.code;
    for (const GameData& game : data.GetGameDataListAll()) {
      SCOPED_TRACE(fmt::format("game {} in {}", game.GameID, language.code));
      EXPECT_EQ(BoxManager::Instance().GetGames_GameLv(game.GameID), game.Lv);
    }
  }
}

// A missing table or column would throw, and fail the test.
TEST_F(BuiltDataTest, EveryQueryRunsOnBothBuiltDatabasesInEveryLanguage) {
  const std::filesystem::path share = BuildFolder() / "share";
  // The second set puts the tests' own folder ahead of the ordinary one, so both the plain data
  // and the data with additions are asked.
  const std::vector<std::filesystem::path> builds[] = {
      {share / "whisker-wits"}, {share / "whisker-wits-tests", share / "whisker-wits"}};
  for (const auto& resources : builds) {
    SCOPED_TRACE(resources.front().filename());
    // The fixture's engine must go before a new one is made on another device.
    engine.reset();
    ScriptedDevice built({resources, scratch / "data", scratch / "state"});
    engine.emplace(built);
    ResetGlobal(BuildFlags::Full());
    for (const TextLanguage& language : kTextLanguages) {
      SCOPED_TRACE(language.code);
      Global.LANGUAGE = language.code;
      AskEverything();
    }
    // The engine runs on the device declared in this loop, so it has to be destroyed before that
    // device goes out of scope.
    engine.reset();
  }
}

}  // namespace
}  // namespace ww
