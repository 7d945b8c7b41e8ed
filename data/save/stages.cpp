/*
 * Reads and writes the player's progress in Stages, Games and GameModeWins, mostly with one SQL
 * statement per method. Win is 0 for an open stage, 1 for a won one and 2 for a skipped one, and
 * the queries differ in which of these they count. The sync methods at the end of each group bring
 * in definitions, either adding only missing rows or overwriting existing ones. A plain update for
 * an unknown ID changes nothing and reports no error.
 */
#include "data/box_manager.h"
#include "data/sql/rows.h"

namespace ww {
namespace {

// Ends in a space because callers append their WHERE directly.
const std::string kSelectStages =
    "SELECT idx, Usable, StageID, GameID, Win, Parent, Bonus, Retry, Lv, ObjImg, Ads, Gift, "
    "Rescue, Review FROM Stages ";

// What a stage's row always takes from its definition, and the three values that may differ.
Cells StageCells(const StageData& data, int gameId, int win, int retry) {
  return {{"Usable", data.Usable}, {"GameID", gameId},      {"Win", win},
          {"Parent", data.Parent}, {"Bonus", data.Bonus},   {"Retry", retry},
          {"Lv", data.Lv},         {"ObjImg", data.ObjImg}, {"Ads", data.Ads},
          {"Gift", data.Gift},     {"Rescue", data.Rescue}, {"Review", data.Review}};
}

// StageID 0 marks a game as bound to no stage, which is what GetGames_List_Frees looks for.
Cells FreeGameCells(const GameData& data) {
  return {{"Usable", data.Usable}, {"Lv", data.Lv}, {"StageID", 0}, {"GameTry", 0}};
}

}  // namespace

std::optional<Stages> BoxManager::GetStages(int stageId) {
  return db().First<Stages>(kSelectStages + "WHERE StageID = ?", {stageId});
}

// Includes skipped stages. If stages 1 to 4 are usable and have Win 1, 1, 2 and 0, this gives 1, 2
// and 3, GetStages_LastWinStageID gives 2, and GetStages_FirstClosedStageID gives 4.
std::vector<Stages> BoxManager::GetStages_List_Win() {
  return db().List<Stages>(kSelectStages + "WHERE Win != 0");
}

int BoxManager::GetStages_FirstClosedStageID() {
  return db().Field(
      &Stages::StageID, 1,
      "SELECT idx, StageID FROM Stages WHERE Win = 0 AND Usable = 1 ORDER BY StageID ASC "
      "LIMIT 1");
}

int BoxManager::GetStages_LastWinStageID() {
  return db().Field(
      &Stages::StageID, 1,
      "SELECT idx, StageID FROM Stages WHERE Win = 1 AND Usable = 1 ORDER BY StageID DESC "
      "LIMIT 1");
}

int BoxManager::GetStages_NextStageID(int stageId) {
  return db().Field(&Stages::StageID, 0,
                    "SELECT idx, StageID FROM Stages WHERE Parent = ? AND Bonus = 0 AND Usable = 1",
                    {stageId});
}

int BoxManager::GetStages_Retry(int stageId) {
  return db().Field(&Stages::Retry, 0, "SELECT idx, Retry FROM Stages WHERE StageID = ?",
                    {stageId});
}

void BoxManager::SetStages_Game(int stageId, int gameId) {
  db().Execute("UPDATE Stages SET GameID = ? WHERE StageID = ?", {gameId, stageId});
}

void BoxManager::SetStages_Win(int stageId) {
  db().Execute("UPDATE Stages SET Win = 1 WHERE StageID = ?", {stageId});
}

// The test on Win keeps a stage that was really won from being lowered to skipped.
void BoxManager::SetStages_WinToSkip(int stageId) {
  db().Execute("UPDATE Stages SET Win = 2 WHERE StageID = ? AND Win != 1", {stageId});
}

bool BoxManager::UseStages_Retry(int stageId) {
  // Test and decrement are one statement, so Retry cannot fall below 0. With Retry at 1, the first
  // call changes a row and returns true; the next finds 0, changes none and returns false, as it
  // also does for an unknown stage.
  const char* sql = "UPDATE Stages SET Retry = Retry - 1 WHERE StageID = ? AND Retry > 0";
  return db().Execute(sql, {stageId}) > 0;
}

// Sets the count and does not add to what is left.
void BoxManager::SetStages_ChargeRetry(int stageId, int count) {
  db().Execute("UPDATE Stages SET Retry = ? WHERE StageID = ?", {count, stageId});
}

void BoxManager::SetStages_AdsComplete(int stageId) {
  db().Execute("UPDATE Stages SET Ads = 0 WHERE StageID = ?", {stageId});
}

void BoxManager::SetStages_Gift(int stageId) {
  db().Execute("UPDATE Stages SET Gift = 'x' WHERE StageID = ?", {stageId});
}

void BoxManager::SetStages_ReviewStageOff(int stageId) {
  db().Execute("UPDATE Stages SET Review = 0 WHERE StageID = ?", {stageId});
}

void BoxManager::SetStages_ReviewAllOff() {
  db().Execute("UPDATE Stages SET Review = 0 WHERE Review = 1");
}

// An existing row keeps its progress, so this can be repeated. A new one starts with GameID 0, not
// with the definition's FixedGame.
void BoxManager::UpdateSyncStages(const StageData& data) {
  InsertIfMissing(db(), "Stages", {{"StageID", data.StageID}}, StageCells(data, 0, 0, data.Retry));
}

// Not repeatable for a new stage: the first call inserts it with GameID 0, and a second would find
// the row and bind it to FixedGame.
void BoxManager::AbsoluteUpdateSyncStages(const StageData& data, bool isInitStage) {
  const auto stored = GetStages(data.StageID);
  if (!stored) return UpdateSyncStages(data);
  // With Win 1 and Retry 2 stored and a definition that has Retry 3, isInitStage leaves Win 0 and
  // Retry 3; otherwise 1 and 2 stay.
  Update(db(), "Stages", {{"StageID", data.StageID}},
         isInitStage ? StageCells(data, data.FixedGame, 0, data.Retry)
                     : StageCells(data, data.FixedGame, stored->Win, stored->Retry));
}

int BoxManager::GetGames_Count() {
  // count(*) gives a row even for an empty table, so there is always a value to dereference.
  return *db().Number("SELECT count(*) FROM Games WHERE Usable = 1");
}

int BoxManager::GetGames_GameTry(int gameId) {
  return db().Field(&Games::GameTry, 0, "SELECT idx, GameTry FROM Games WHERE GameID = ?",
                    {gameId});
}

int BoxManager::GetGames_GameLv(int gameId) {
  return db().Field(&Games::Lv, 0, "SELECT idx, Lv FROM Games WHERE GameID = ?", {gameId});
}

std::vector<Games> BoxManager::GetGames_List_Frees(int lv) {
  return db().List<Games>(
      "SELECT idx, GameID, Lv, StageID, GameTry FROM Games WHERE Lv = ? AND StageID = 0 AND "
      "Usable = 1",
      {lv});
}

// Writes only the game's side of the pairing; the stage's GameID is set separately by
// SetStages_Game.
void BoxManager::SetGames_Stage(int gameId, int stageId) {
  db().Execute("UPDATE Games SET StageID = ? WHERE GameID = ?", {stageId, gameId});
}

void BoxManager::AddGames_GameTry(int gameId) {
  db().Execute("UPDATE Games SET GameTry = GameTry + 1 WHERE GameID = ?", {gameId});
}

void BoxManager::UpdateSyncGames(const GameData& data) {
  InsertIfMissing(db(), "Games", {{"GameID", data.GameID}}, FreeGameCells(data));
}

// Unlike UpdateSyncGames, this also resets a game that is already stored: its tries return to 0
// and it becomes free again.
void BoxManager::AbsoluteUpdateSyncGames(const GameData& data) {
  Sync(db(), "Games", {{"GameID", data.GameID}}, FreeGameCells(data));
}

// The fallback is -1 so that a game without a row differs from one with a stored 0.
int BoxManager::GetGameModeWins_GameWin(int gameId) {
  return db().Field(&GameModeWins::GameWin, -1,
                    "SELECT idx, GameWin FROM GameModeWins WHERE GameID = ?", {gameId});
}

void BoxManager::SyncGameModeWins(int gameId, int gameMode, int gameWin) {
  Sync(db(), "GameModeWins", {{"GameID", gameId}, {"GameMode", gameMode}}, {{"GameWin", gameWin}});
}

}  // namespace ww
