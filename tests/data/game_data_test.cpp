/*
 * Checks what DBManager reads from the sample database, and what GameDataBuilder refuses to build.
 * The reading tests compare getters with values that can be traced back to the sample's YAML. The
 * building tests change that sample, either by one fault at a time or by a second folder, and look
 * at the errors or at the database that results. Expected numbers and line numbers depend on the
 * sample texts in the fixture, so the two must change together.
 */
#include <cstring>

#include "tests/data/data_fixture.h"
#include "tools/content/gamedata/builder.h"

namespace ww {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using GameDataTest = DataFixture;

// Sets nothing but the language code between reads, so a getter that kept an earlier text would
// fail. A code that is not exactly one of the four falls back to English, which is why "KO" reads
// as "en".
TEST_F(GameDataTest, EveryTextFollowsTheLanguageAtOnce) {
  for (const auto& [code, table] : {std::pair{"ko", "ko"},
                                    {"ja", "ja"},
                                    {"tw", "tw"},
                                    {"en", "en"},
                                    {"-", "en"},
                                    {"KO", "en"},
                                    {"x; DROP", "en"}}) {
    Global.LANGUAGE = code;
    const std::string in = std::string("/") + table;
    EXPECT_EQ(data().GetUIText("Close"), "close" + in);
    EXPECT_EQ(data().GetGameData(2)->Hint2, "think" + in);
    EXPECT_EQ(data().GetGameFailText(2, "Wet"), "wet" + in);
    EXPECT_EQ(data().GetTalkQuizList(2).at(1).Text, "goal" + in);
    EXPECT_EQ(data().GetTalkClearList(2).at(0).Text, "thanks" + in);
    EXPECT_EQ(data().GetCatInfoData("Tom")->Comment, "bold" + in);
    // The other Time12 row has Usable 0 and must not appear.
    EXPECT_THAT(Column(data().GetPushDataList("Time12"), &PushData::Text),
                ElementsAre("noon" + in));
    EXPECT_EQ(data().GetBroadcastSubjectDataList_All().at(1).Name, "cook" + in);
    // Comes from a table that exists in Korean alone, so the text has no language ending and is
    // the same on each round.
    EXPECT_EQ(data().GetBroadcastCommentDataList_FanType(2, 0).at(0).Text, "boo");
  }
}

// Texts come back empty, numbers as 0, records as unset and lists without entries. A caller can't
// tell a missing grade from the real grade 0.
TEST_F(GameDataTest, WhatHasNoRowReadsAsNothing) {
  // IDs are case-sensitive: the sample has "Close".
  EXPECT_EQ(data().GetUIText("close"), "");
  EXPECT_EQ(data().GetGameFailText(1, "Wet"), "");
  EXPECT_FALSE(data().GetGameData(99));
  EXPECT_FALSE(data().GetGameModeData(1, 1));
  EXPECT_FALSE(data().IsExistTalkQuiz(99));
  EXPECT_EQ(data().GetLvToIQ(9), 0);
  EXPECT_EQ(data().GetCatDearLimit("Fixed", 2), 0);
  EXPECT_EQ(data().GetBroadcastGrade(-1), 0);
  // The quote must count as part of the name sought. Read as SQL, the rest would match every tile.
  EXPECT_THAT(data().GetHomeTileList("x' OR 1 --"), IsEmpty());
}

TEST_F(GameDataTest, AGameHasWhatItsFileSays) {
  const GameData game = *data().GetGameData(2);
  // UseShake has no key in the file and reads as 0.
  EXPECT_EQ(std::tie(game.Lv, game.ClearIQ, game.Timer, game.ActionLimit, game.UseInven,
                     game.UsePad, game.UseShake, game.IfCat),
            std::tuple(2, 7, 7.5f, 4, 1, 2, 0, "Tom"));
  // Mode 1 of game 2 is the file 10002.yaml.
  EXPECT_EQ(data().GetGameModeData(2, 1)->GameID, 10002);
  EXPECT_EQ(std::pair(data().GetLvToIQ(2), data().GetLvToCoin(2)), std::pair(15, 150));

  const auto pages = data().GetTalkQuizList(2);
  // The second page is a bare text with no speaker, which is stored as "x" with position 0 and
  // width 0. Nolla's width of 50 comes from the TalkChar row for her Sad emotion.
  EXPECT_THAT(Column(pages, &GameTalkData::CharID), ElementsAre("Nolla", "x"));
  EXPECT_THAT(Column(pages, &GameTalkData::RightPos), ElementsAre(1, 0));
  EXPECT_THAT(Column(pages, &GameTalkData::Width), ElementsAre(50, 0));
  const auto challenges = data().GetGameChallengeList_ASC(2);
  // The challenge with iq 3 stays ahead of the one with iq 1, so the order is not that of IQ. A
  // limit that was not given reads as -1.
  EXPECT_THAT(Column(challenges, &GameChallenge::BestTry), ElementsAre(1, -1));
  EXPECT_THAT(Column(challenges, &GameChallenge::BestTime), ElementsAre(-1, 9));

  // A game that is not usable can still be read by its ID, but the lists below leave it out.
  EXPECT_EQ(data().GetGameData(5)->Usable, 0);
  EXPECT_THAT(Column(data().GetGameDataListAll(), &GameData::GameID),
              ElementsAre(1, 2, 3, 6, 10002));
  // Takes games whose dbCode is 8 or more: game 2 has 12 and game 3 has exactly 8. Game 5 has 12
  // as well, but is not usable.
  EXPECT_THAT(Column(data().GetGameDataList_UpdateTarget(8), &GameData::GameID), ElementsAre(2, 3));
}

// The sample lists four stages, and the fifth is the closed end that the builder adds: not usable,
// with game 0 and the last stage as its parent. A stage follows the one before it unless it names
// a parent, as stage 4 does with 2. Its level is that of its game, so stage 4 has the 2 of game 6.
TEST_F(GameDataTest, TheStageListIsAChainWithAClosedEnd) {
  const auto stages = data().GetNewStageList();
  EXPECT_THAT(Column(stages, &StageData::StageID), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Column(stages, &StageData::Parent), ElementsAre(0, 1, 2, 2, 4));
  EXPECT_THAT(Column(stages, &StageData::Usable), ElementsAre(1, 1, 1, 1, 0));
  EXPECT_THAT(Column(stages, &StageData::Lv), ElementsAre(1, 2, 1, 2, 1));
  EXPECT_THAT(Column(data().GetStageList(), &StageData::FixedGame), ElementsAre(1, 2, 3, 6, 0));
  // Stages 2 and 4 have dbCode 12, while stage 3 has 8 and falls below 9.
  EXPECT_THAT(Column(data().GetStageList_UpdateTarget(9), &StageData::StageID), ElementsAre(2, 4));
}

TEST_F(GameDataTest, OldUsersKeepTheOldListUpToTheLimit) {
  // Marks the old list's table alone, so a Retry of 77 shows that a stage was read from there. The
  // sample gives stage 2 a Retry of 3.
  Database(scratch / "built/game.db", Database::Mode::Write).Execute("UPDATE Stage SET Retry = 77");
  const auto isOld = [](int stage) { return data().GetStageData(stage)->Retry == 77; };
  // The limit is inclusive: for an old user, stage 2 comes from the old list and stage 3 from the
  // new one. Without dual stages the limit no longer matters, and stage 3 is old too.
  Global.switchStageLimit = 2;
  EXPECT_FALSE(isOld(2));
  Global.isOldUser = true;
  EXPECT_TRUE(isOld(2));
  EXPECT_FALSE(isOld(3));
  Global.isUseDualStage = false;
  EXPECT_TRUE(isOld(3));
}

TEST_F(GameDataTest, ACatHasWhatItsEntrySays) {
  const CatData tom = data().GetCatList().at(0);
  // Tom's entry names no type and gets "Fixed". His first action has no color and gets 1, and the
  // third slot, which has no action, reads as 0.
  EXPECT_EQ(std::tie(tom.CatType, tom.Idle1, tom.Color1, tom.Idle2, tom.Color2, tom.Idle3),
            std::tuple("Fixed", 1, 1, 2, 4, 0));
  const CatImgData pictures = *data().GetCatImgData("Tom");
  // The picture name is the cat's ID in lower case, and the height is the second number of its
  // size.
  EXPECT_EQ(std::tie(pictures.Rescue, pictures.RescueH, pictures.Name), std::tuple("tom", 440, ""));
  const CatIdleData hop = *data().GetCatIdleData("Tom", "2");
  // The action takes its width of 400 from the cat's size, and PosY from the second number of
  // "at".
  EXPECT_EQ(std::tie(hop.DearLv, hop.Cost, hop.PosY, hop.Width), std::tuple(2, 100, 6, 400));
  EXPECT_THAT(Column(data().GetCatIdleDataList("Tom"), &CatIdleData::IdleName),
              ElementsAre("Zzz", "Hop"));

  EXPECT_EQ(data().GetCatThemePriceList().at(0).Comment, "road");
  EXPECT_EQ(data().GetCatDearLimit("Fixed", 1), 10);
  // Only the exact word "Fixed" picks the Fixed column; "fixed" gets the 20 of the Sp column.
  EXPECT_EQ(data().GetCatDearLimit("fixed", 1), 20);
  EXPECT_THAT(Column(data().GetCatDearRateList(), &CatDearRate::DearExp), ElementsAre(1, 3));
  // Tom has two aptitude rows but is listed once.
  EXPECT_THAT(Column(data().GetCatAptitudeDataList_GroupCatID(), &CatAptitudeData::CatID),
              ElementsAre("Tom", "Bo"));
  EXPECT_EQ(data().GetCatAptitude("Cook", "Tom")->FamousBonus, 3);
}

TEST_F(GameDataTest, ReadsChanceGamesAndThePlatformsShop) {
  // Both lists come from the one RPSResult table, parted by ItemGroup.
  EXPECT_THAT(Column(data().GetRPSResultList(), &RPSResult::Item), ElementsAre("Coin", "SPCat"));
  EXPECT_THAT(Column(data().GetRandomBoxResultList(), &RPSResult::Item), ElementsAre("x"));
  EXPECT_EQ(data().GetRPSWinRate(4, 2), 42);
  EXPECT_EQ(data().GetRPSGiftRate(3), 60);
  EXPECT_EQ(data().GetRouletteRate(1)->IQX10, 30);
  // X100 has a row for Other and one for Android. The Android row is the one read, so code "a" is
  // missing from the list below.
  EXPECT_EQ(data().GetShopData("X100")->Discount_TW, "NT$30");
  EXPECT_THAT(Column(data().GetShopDataListforType("Can"), &ShopData::Code), ElementsAre("b", "c"));
}

TEST_F(GameDataTest, ReadsTheHomeAndBroadcastCatalogues) {
  // The cost is too large for a signed 64-bit integer, so it has to stay text all the way.
  EXPECT_EQ(data().GetHomeItemList().at(0).Cost, "12345678901234567890");
  EXPECT_THAT(Column(data().GetHomeTileList("RoofTop"), &HomeTileSQLData::Prefab),
              ElementsAre("Slate"));
  EXPECT_EQ(data().GetHomeHouseList("Gate").at(0).Image, "Oak");
  EXPECT_EQ(data().GetHomeWallList().at(0).PrefBack, "b");
  EXPECT_EQ(data().GetBroadcastFanNameDataList_All().at(0).Nickname, "mew");
  EXPECT_EQ(data().GetBroadcastGrade_MaxSubscribe(), 99);
  // Both ends of a grade's range belong to it: 19 closes grade 1 and 20 opens grade 2.
  EXPECT_EQ(std::pair(data().GetBroadcastGrade(19), data().GetBroadcastGrade(20)), std::pair(1, 2));
  EXPECT_EQ(data().GetBroadcastInterior(3, 0)->InteriorID, 103);
  EXPECT_EQ(data().GetBroadcastInteriorList(4).at(0).InteriorID, 104);

  // The camera has levels 0 and 1, so its last level is 1 with 11 viewers. The parts below have
  // level 0 alone. Their fractions end in .5, which a float holds exactly, so they can be compared
  // for equality.
  EXPECT_EQ(data().GetBroadcastCamera(data().GetBroadcastCamera_LastLv())->Viewer, 11);
  EXPECT_EQ(data().GetBroadcastComputer(data().GetBroadcastComputer_LastLv())->Revenue, 2);
  EXPECT_EQ(data().GetBroadcastStand(data().GetBroadcastStand_LastLv())->AutoTab, 3);
  EXPECT_EQ(data().GetBroadcastMic(data().GetBroadcastMic_LastLv())->Subscribe, 4.5f);
  EXPECT_EQ(data().GetBroadcastGranma(data().GetBroadcastGranma_LastLv())->GranmaTime, 5.5f);
  EXPECT_EQ(data().GetBroadcastCat(data().GetBroadcastCat_LastLv())->NeedTab, 6.5f);
  EXPECT_EQ(data().GetBroadcastFever(data().GetBroadcastFever_LastLv())->FeverTime, 7.5f);
}

TEST_F(GameDataTest, AFaultIsBlamedOnItsLineAndNothingIsWritten) {
  // In each case the first "right" in the file becomes "wrong". An empty "right" puts the text at
  // the start, which makes a new file where the sample has none, such as more.yaml.
  const struct {
    const char *file, *right, *wrong;
    int line;
    const char* message;
  } cases[] = {
      {"games/2.yaml", ", tw: 救命", "", 10, "missing in 'tw'"},
      {"games/2.yaml", "en: Help", "en: Help, me", 10, "needs quotes"},
      {"games/2.yaml", "en: Help", "en: 'Help {0}'", 10, "placeholders"},
      {"games/2.yaml", "emotion: Sad", "emotion: Glum", 10, "unknown emotion 'Glum'"},
      {"games/2.yaml", "who: Nolla", "who: Nola", 10, "unknown speaker 'Nola'"},
      {"games/2.yaml", ", <do>", "", 12, "three hints"},
      {"games/2.yaml", "Wet: <wet>", "Wet: Oops", 15, "expected a text"},
      {"games/2.yaml", "timer", "timmer", 3, "unknown key 'timmer'"},
      {"games/2.yaml", "level: 2", "level: 9", 1, "LvToIQ"},
      {"games/2.yaml", ", seconds: 9", "", 19, "needs a limit"},
      {"games/1.yaml", "[<goal>]", "[]", 2, "'briefing' is missing"},
      {"stages.yaml", "game: 3", "game: 5", 3, "not usable"},
      {"stages.yaml", "gift: Close", "gift: Close, locked: true", 3, "both a lock and a gift"},
      {"stages.yaml", "rescue: Tom", "rescue: Tim", 4, "unknown cat"},
      {"stages.yaml", "game: 6", "game: 0", 4, "needs its own game"},
      {"cats.yaml", "rare: 2", "rare: 5", 12, "Rare BETWEEN 1 AND 4"},
      {"games/10002.yaml", "level: 2", "usable: false", 1, "hard version must be usable"},
      {"more.yaml", "", "Cat: [{CatID: Zed, ThemeID: Street}]", 1, "needs its pictures"},
      {"more.yaml", "", "CatIdleSlot: [{CatID: Zed, Idle1: 2, Color1: 1}]", 1, "action 1"},
      {"more.yaml", "", "CatIdleSlot: [{CatID: Zed, Idle1: 1, Color1: 1, Idle3: 4}]", 1,
       "does not have"},
      {"text/more.yaml", "", "Close: <shut>", 1, "defined twice"},
      {"topics.yaml", "[2, 15]", "[1, 15]", 1, "LvToIQ.Lv is defined twice"},
      {"topics.yaml", "TalkChar", "TalkChars", 3, "no table TalkChars"},
      {"topics.yaml", "Width", "Wide", 3, "no column Wide"},
      {"topics.yaml", "[3, 100]", "[3, 90]", 8, "end at 100"},
      {"topics.yaml", "[RPS, Coin, 40]", "[RPS, Coin, 100]", 10, "must rise"},
      {"topics.yaml", "Can, X100, c", "Can, X10, c", 15, "X100"},
      {"topics.yaml", "Slate, 5", "Slate, -5", 21, "plain digits"},
      {"topics.yaml", "[2, 20, 29]", "[2, 21, 29]", 27, "without a gap"},
      {"topics.yaml", "[0, 4.5,", "[1, 4.5,", 31, "count from 0"},
  };
  for (const auto& [file, right, wrong, line, message] : cases) {
    SCOPED_TRACE(message);
    Files files = Sample();
    // Runs before the words are expanded, so a case must quote <wet> as the sample writes it. A
    // "right" that is not in the file makes replace throw.
    files[file].replace(files[file].find(right), std::strlen(right), wrong);
    WriteFolder(scratch / "faulty", files);
    GameDataBuilder builder;
    builder.AddFolder(scratch / "faulty");
    EXPECT_FALSE(builder.Write(scratch / "faulty.db"));
    // Exactly one error is allowed, so a fault must not set off further complaints.
    EXPECT_THAT(builder.errors(),
                ElementsAre(AllOf(testing::HasSubstr(fmt::format("{}:{}:", file, line)),
                                  testing::HasSubstr(message))));
  }
  EXPECT_FALSE(exists(scratch / "faulty.db"));
}

TEST_F(GameDataTest, ASecondFolderAddsRowsAndLeavesTheChainAlone) {
  // Game 90001 names its normal game through hardOf. The key fits in front because the plain
  // sample starts with a line break.
  WriteFolder(scratch / "extra", {{"games/90001.yaml", "hardOf: 1" + Sample()["games/1.yaml"]},
                                  {"stages.yaml", "- {id: 901, game: 90001}"}});
  GameDataBuilder builder;
  builder.AddFolder(scratch / "sample");
  ASSERT_TRUE(builder.Write(scratch / "plain.db"));
  // The builder keeps what it has read, so the second database holds both folders.
  builder.AddFolder(scratch / "extra");
  ASSERT_TRUE(builder.Write(scratch / "built/game.db"));
  // The closed end stays stage 5: stage 901 neither continues the chain nor gets a closed stage of
  // its own.
  EXPECT_THAT(Column(data().GetNewStageList(), &StageData::StageID),
              ElementsAre(1, 2, 3, 4, 5, 901));
  EXPECT_EQ(data().GetGameModeData(1, 1)->GameID, 90001);
}

}  // namespace
}  // namespace ww
