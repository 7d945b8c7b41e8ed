/*
 * Reads stages, games, their dialogues, challenges and level rewards from the game database.
 * Stages live in two tables of the same shape, and the flags in `Global` decide which one a single
 * stage is read from. Games are listed in brief and looked up in full, with their texts joined in
 * the current language. Quiz and clear dialogues share one query that differs only in its table.
 */
#include "base/global.h"
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {
namespace {

// Ends after "FROM " so that a caller can append the table name. Both stage tables must therefore
// have these columns.
const std::string kSelectStages =
    "SELECT idx, StageID, Usable, Parent, Bonus, FixedGame, Retry, Lv, ObjImg, Ads, Gift, Rescue, "
    "Review FROM ";

}  // namespace

std::vector<StageData> DBManager::GetStageList() {
  return db().List<StageData>(kSelectStages + "Stage ORDER BY idx");
}

std::vector<StageData> DBManager::GetNewStageList() {
  return db().List<StageData>(kSelectStages + "NewStage ORDER BY idx");
}

// The bound is inclusive: with `dbCode` 5, rows of code 5 and above are returned. It reads only
// `NewStage`, whichever list the player is on.
std::vector<StageData> DBManager::GetStageList_UpdateTarget(int dbCode) {
  return db().List<StageData>(kSelectStages + "NewStage WHERE DBCode >= ? ORDER BY idx", {dbCode});
}

std::optional<StageData> DBManager::GetStageData(int stageId) {
  // Without dual stages, the old table serves everyone. With them, it serves only old users, up to
  // and including the limit. If the limit is 100, an old user gets stage 100 from `Stage` and 101
  // from `NewStage`, while a new user gets both from `NewStage`.
  const bool isOldList =
      !Global.isUseDualStage || (Global.isOldUser && stageId <= Global.switchStageLimit);
  return db().First<StageData>(
      kSelectStages + (isOldList ? "Stage" : "NewStage") + " WHERE StageID = ? ORDER BY idx",
      {stageId});
}

// Games that are not `Usable` are left out here, but GetGameData() still finds them by id.
std::vector<GameData> DBManager::GetGameDataListAll() {
  return db().List<GameData>(
      "SELECT idx, Usable, GameID, Lv FROM GameState WHERE Usable = 1 ORDER BY idx");
}

std::vector<GameData> DBManager::GetGameDataList_UpdateTarget(int dbCode) {
  return db().List<GameData>(
      "SELECT idx, Usable, GameID, Lv FROM GameState WHERE Usable = 1 AND DBCode >= ? ORDER BY idx",
      {dbCode});
}

// The LEFT JOIN returns the game's settings even if the current language has no texts for it.
// `GameID` and `idx` are qualified because the joined tables can share those names.
std::optional<GameData> DBManager::GetGameData(int gameId) {
  return db().First<GameData>(
      Localised("SELECT gs.idx, Usable, gs.GameID, Lv, Timer, ObjTitle, OnTitle, ActionLimit, "
                "UseInven, UseShake, UsePad, UseZoom, IfCat, ObjSatan, Success, Hint1, Hint2, "
                "Hint3, ClearIQ FROM GameState AS gs LEFT JOIN GameComment{} AS cmt "
                "ON gs.GameID = cmt.GameID WHERE gs.GameID = ? ORDER BY gs.idx"),
      {gameId});
}

std::optional<GameModeData> DBManager::GetGameModeData(int parentGameId, int gameMode) {
  return db().First<GameModeData>(
      "SELECT idx, GameMode, ParentGameID, GameID FROM GameModes "
      "WHERE GameMode = ? AND ParentGameID = ? ORDER BY idx",
      {gameMode, parentGameId});
}

// Borrows `GameData::Fail` as the target for the text, although the row comes from the `GameWrong`
// tables and not from `GameState`.
std::string DBManager::GetGameFailText(int gameId, std::string_view failId) {
  return db().Field(
      &GameData::Fail, "",
      Localised("SELECT idx, GameID, FailID, Fail FROM GameWrong{} WHERE GameID = ? AND FailID = ? "
                "ORDER BY idx"),
      {gameId, failId});
}

// Only the table name passes through Localised(), so with the suffix "_Kr", "TalkQuiz{}" becomes
// "TalkQuiz_Kr" and the rest of the SQL is not formatted. A speaker's picture is found by
// character and emotion together; a page without a matching picture stays in the list. The pages
// come in `idx` order, not by `PageID`.
std::vector<GameTalkData> DBManager::TalkPages(std::string_view table, int gameId) {
  return db().List<GameTalkData>(
      "SELECT talk.idx, GameID, PageID, talk.CharID, talk.Emotion, FlipImg, RightPos, Text, "
      "ImgName, OffsetX, OffsetY, Width, Height FROM " +
          Localised(table) +
          " AS talk LEFT JOIN TalkChar AS chr ON talk.CharID = chr.CharID "
          "AND talk.Emotion = chr.Emotion WHERE GameID = ? ORDER BY talk.idx",
      {gameId});
}

std::vector<GameTalkData> DBManager::GetTalkQuizList(int gameId) {
  return TalkPages("TalkQuiz{}", gameId);
}

// Loads the pages to see whether there are any, so the answer holds for the current language. A
// caller that needs the pages anyway can fetch the list and test it.
bool DBManager::IsExistTalkQuiz(int gameId) { return !GetTalkQuizList(gameId).empty(); }

std::vector<GameTalkData> DBManager::GetTalkClearList(int gameId) {
  return TalkPages("TalkClear{}", gameId);
}

std::vector<GameChallenge> DBManager::GetGameChallengeList(int gameId) {
  return db().List<GameChallenge>(
      "SELECT idx, GameID, Challenge, BonusIQ, BestTry, BestTime, BestAction FROM "
      "GameChallenge WHERE GameID = ? ORDER BY idx",
      {gameId});
}

// Gives the same rows in the same `idx` order as the method it calls.
std::vector<GameChallenge> DBManager::GetGameChallengeList_ASC(int gameId) {
  return GetGameChallengeList(gameId);
}

// Matches the level exactly. A level beyond the table gives 0, not the value of the last row.
int DBManager::GetLvToIQ(int lv) {
  return db().Field(&LvToIQ::IQ, 0, "SELECT idx, Lv, IQ FROM LvToIQ WHERE Lv = ? ORDER BY idx",
                    {lv});
}

int DBManager::GetLvToCoin(int lv) {
  return db().Field(&LvToCoin::Coin, 0,
                    "SELECT idx, Lv, Coin FROM LvToCoin WHERE Lv = ? ORDER BY idx", {lv});
}

}  // namespace ww
