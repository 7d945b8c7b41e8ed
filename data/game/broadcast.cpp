/*
 * Answers the broadcast's questions from the game database: its comments, nicknames, subjects,
 * grades, furnishings and equipment levels. The equipment tables share one shape, a row for a
 * level under `Lv`, so their getters only name a record and a table and leave the query to two
 * helpers, one for a level's row and one for the highest level. The remaining getters carry their
 * own SQL. Nothing is cached, so a call runs its query again.
 */
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {
namespace {

// Reads the row of one equipment level, taking the columns from the record itself, so the table
// must have the columns that `Record::kColumns` names. The table name is formatted into the SQL
// because SQLite can't bind a name to a "?"; it must come from code, as the literals below do. The
// level is bound as a value.
template <class Record>
std::optional<Record> Level(Database& db, const std::string& table, int lv) {
  return db.First<Record>(
      fmt::format("SELECT {} FROM {} WHERE Lv = ? ORDER BY idx", Record::kColumns, table), {lv});
}

// Sorts the levels downwards and takes the top one, so rows 1, 2 and 3 give 3, whatever their
// order in the table. An empty table gives 0. Asking Level() for one more than this result finds
// no row.
int LastLevel(Database& db, const std::string& table) {
  return db.Number("SELECT Lv FROM " + table + " ORDER BY Lv DESC LIMIT 1").value_or(0);
}

}  // namespace

// Both conditions must match. The texts come from the "_Kr" table in every language, unlike the
// subjects' names below.
std::vector<BroadcastCommentData> DBManager::GetBroadcastCommentDataList_FanType(int fanType,
                                                                                 int character) {
  return db().List<BroadcastCommentData>(
      "SELECT idx, TextIdx, FanType, Character, Text FROM BroadcastComment_Kr WHERE FanType = "
      "? AND Character = ? ORDER BY idx",
      {fanType, character});
}

std::vector<BroadcastFanNameData> DBManager::GetBroadcastFanNameDataList_All() {
  return db().List<BroadcastFanNameData>(
      "SELECT idx, NickIdx, Nickname FROM BroadcastFanName_Kr ORDER BY idx");
}

// The whole row is read from the current language's table, so `NeedSubscribe` and `Cost` come from
// there too, not just the name.
std::vector<BroadcastSubjectData> DBManager::GetBroadcastSubjectDataList_All() {
  return db().List<BroadcastSubjectData>(Localised(
      "SELECT idx, SubjectID, Name, NeedSubscribe, Cost FROM BroadcastSubject{} ORDER BY idx"));
}

// The top of the highest grade's range. A subscriber count above it matches no row in
// GetBroadcastGrade(), which then gives 0 and not the highest grade.
int DBManager::GetBroadcastGrade_MaxSubscribe() {
  return db().Field(&BroadcastGradeData::MaxValue, 0,
                    "SELECT idx, MaxValue FROM BroadcastGrade ORDER BY MaxValue DESC LIMIT 1");
}

// The count is bound twice, once for each end of the range. With ranges 0 to 99 and 100 to 199, a
// count of 99 is in the first and 100 in the second. The query has no order, so the ranges must
// not overlap, and a count in a gap between them gives 0.
int DBManager::GetBroadcastGrade(int subscribe) {
  return db().Field(
      &BroadcastGradeData::Grade, 0,
      "SELECT idx, Grade, MinValue, MaxValue FROM BroadcastGrade WHERE MinValue <= ? AND "
      "MaxValue >= ?",
      {subscribe, subscribe});
}

std::vector<BroadcastInteriorData> DBManager::GetBroadcastInteriorList(int group) {
  return db().List<BroadcastInteriorData>(
      "SELECT idx, InteriorID, InteriorGroup, InIdx, Cost, Thumb, Prefab FROM "
      "BroadcastInterior WHERE InteriorGroup = ? ORDER BY idx",
      {group});
}

// `InIdx` counts within a group, so a furnishing is found by the pair and not by `InIdx` alone.
std::optional<BroadcastInteriorData> DBManager::GetBroadcastInterior(int group, int inIdx) {
  return db().First<BroadcastInteriorData>(
      "SELECT idx, InteriorID, InteriorGroup, InIdx, Cost, Thumb, Prefab FROM "
      "BroadcastInterior WHERE InteriorGroup = ? AND InIdx = ? ORDER BY idx",
      {group, inIdx});
}

std::optional<BroadcastCameraData> DBManager::GetBroadcastCamera(int lv) {
  return Level<BroadcastCameraData>(db(), "BroadcastCamera", lv);
}

int DBManager::GetBroadcastCamera_LastLv() { return LastLevel(db(), "BroadcastCamera"); }

std::optional<BroadcastComputerData> DBManager::GetBroadcastComputer(int lv) {
  return Level<BroadcastComputerData>(db(), "BroadcastComputer", lv);
}

int DBManager::GetBroadcastComputer_LastLv() { return LastLevel(db(), "BroadcastComputer"); }

std::optional<BroadcastStandData> DBManager::GetBroadcastStand(int lv) {
  return Level<BroadcastStandData>(db(), "BroadcastStand", lv);
}

int DBManager::GetBroadcastStand_LastLv() { return LastLevel(db(), "BroadcastStand"); }

std::optional<BroadcastMicData> DBManager::GetBroadcastMic(int lv) {
  return Level<BroadcastMicData>(db(), "BroadcastMic", lv);
}

int DBManager::GetBroadcastMic_LastLv() { return LastLevel(db(), "BroadcastMic"); }

std::optional<BroadcastGranmaData> DBManager::GetBroadcastGranma(int lv) {
  return Level<BroadcastGranmaData>(db(), "BroadcastGranma", lv);
}

int DBManager::GetBroadcastGranma_LastLv() { return LastLevel(db(), "BroadcastGranma"); }

std::optional<BroadcastCatData> DBManager::GetBroadcastCat(int lv) {
  return Level<BroadcastCatData>(db(), "BroadcastCat", lv);
}

int DBManager::GetBroadcastCat_LastLv() { return LastLevel(db(), "BroadcastCat"); }

std::optional<BroadcastFeverData> DBManager::GetBroadcastFever(int lv) {
  return Level<BroadcastFeverData>(db(), "BroadcastFever", lv);
}

int DBManager::GetBroadcastFever_LastLv() { return LastLevel(db(), "BroadcastFever"); }

}  // namespace ww
