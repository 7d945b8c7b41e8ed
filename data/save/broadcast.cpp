/*
 * Keeps the broadcast in the save: one channel row at idx 1, and tables of furnishings,
 * recordings, fans and bought subjects. Reads hand out copies, so a changed `BroadcastInfo` is
 * stored only by passing it to SetBroadcastInfo. A recording is added, counted up at a payout and
 * removed, the last two by the `idx` that the list returns. Furnishings, fans and subjects are
 * inserted only while their key is absent, so a repeated call adds no second row.
 */
#include "base/dates.h"
#include "data/box_manager.h"
#include "data/sql/rows.h"

namespace ww {

BroadcastInfo BoxManager::GetBroadcastInfo() {
  InsertIfMissing(db(), "BroadcastInfo", {{"idx", 1}}, {{"LiveName", " "}});
  // The insert above has made sure of the row, so the result can be dereferenced unchecked.
  return *db().First<BroadcastInfo>("SELECT * FROM BroadcastInfo WHERE idx = 1");
}

// Writes the whole record, so start from GetBroadcastInfo: a field left at its initial value
// replaces the stored one. `info.idx` is ignored, as the row is always 1.
void BoxManager::SetBroadcastInfo(const BroadcastInfo& info) {
  Cells cells = {{"LiveName", info.LiveName},
                 {"LiveGrade", info.LiveGrade},
                 {"Subscribe", info.Subscribe},
                 {"Camera", info.Camera},
                 {"Computer", info.Computer},
                 {"Stand", info.Stand},
                 {"Mic", info.Mic},
                 {"Granma", info.Granma},
                 {"CatLv", info.CatLv},
                 {"Fever", info.Fever},
                 {"Bed", info.Bed},
                 {"Shelf", info.Shelf},
                 {"Window", info.Window},
                 {"Desk", info.Desk},
                 {"Chair", info.Chair},
                 {"CameraDeco", info.CameraDeco},
                 {"MicDeco", info.MicDeco},
                 {"Light", info.Light},
                 {"Notebook", info.Notebook},
                 {"Keyboard", info.Keyboard}};
  // A new channel has not broadcast yet, so it keeps the defaults of the last two.
  if (InsertIfMissing(db(), "BroadcastInfo", {{"idx", 1}}, cells)) return;
  cells.insert(cells.end(), {{"UploadLv", info.UploadLv}, {"EndTime", info.EndTime}});
  Update(db(), "BroadcastInfo", {{"idx", 1}}, cells);
}

std::vector<BroadcastInteriors> BoxManager::GetBroacastInteriorsList_Group(int group) {
  return db().List<BroadcastInteriors>(
      "SELECT idx, InteriorID, InteriorGroup, InIdx, Cost, Thumb, Owned FROM "
      "BroadcastInteriors WHERE InteriorGroup = ? ORDER BY idx",
      {group});
}

// `owned` counts only when the row is new. A known furnishing keeps its stored values, so a later
// purchase has to go through UpdateBroacastInteriors_Owned.
void BoxManager::SyncBroacastInteriors(const BroadcastInteriorData& data, int owned) {
  InsertIfMissing(db(), "BroadcastInteriors", {{"InteriorID", data.InteriorID}},
                  {{"InteriorGroup", data.InteriorGroup},
                   {"InIdx", data.InIdx},
                   {"Cost", data.Cost},
                   {"Thumb", data.Thumb},
                   {"Owned", owned}});
}

void BoxManager::UpdateBroacastInteriors_Owned(int id, int owned) {
  db().Execute("UPDATE BroadcastInteriors SET Owned = ? WHERE InteriorID = ?", {owned, id});
}

std::vector<BroadcastRecs> BoxManager::GetBroacastRecs_List() {
  return db().List<BroadcastRecs>(
      "SELECT idx, SubjectID, LiveCat, CoinProfit, StarProfit, ResultCount, UploadTime FROM "
      "BroadcastRecs ORDER BY idx");
}

// No earlier row is looked for, so the same subject can be recorded again. `ResultCount` is left
// to the table's default.
void BoxManager::AddBroadcastRecs(std::string_view subjectId, std::string_view liveCat,
                                  std::string_view coinProfit, int starProfit,
                                  std::string_view uploadTime) {
  Insert(db(), "BroadcastRecs",
         {{"SubjectID", subjectId},
          {"LiveCat", liveCat},
          {"CoinProfit", coinProfit},
          {"StarProfit", starProfit},
          {"UploadTime", uploadTime}});
}

// Count and time change in one statement, so they cannot get out of step. The time of the upload
// itself is lost at the first payout.
void BoxManager::UpdateBroadcastRecs_CountUp(int idx) {
  db().Execute(
      "UPDATE BroadcastRecs SET ResultCount = ResultCount + 1, UploadTime = ? WHERE idx = ?",
      {DateText(Now()), idx});
}

void BoxManager::RemoveBroadcastRecs(int idx) {
  db().Execute("DELETE FROM BroadcastRecs WHERE idx = ?", {idx});
}

std::vector<BroadcastFans> BoxManager::GetBroacastFans_List() {
  return db().List<BroadcastFans>(
      "SELECT idx, FanName, FanColor, FanType, Character FROM BroadcastFans ORDER BY idx");
}

// The name is the key. If it is taken, the new colour, type and character are dropped and the
// earlier fan is returned.
BroadcastFans BoxManager::AddBroadcastFans(std::string_view name, int color, int type,
                                           int character) {
  InsertIfMissing(db(), "BroadcastFans", {{"FanName", name}},
                  {{"FanColor", color}, {"FanType", type}, {"Character", character}});
  // Read back instead of built from the arguments, since the row may be an older one and the
  // caller needs its real `idx`.
  return *db().First<BroadcastFans>(
      "SELECT idx, FanName, FanColor, FanType, Character FROM BroadcastFans WHERE FanName = ?",
      {name});
}

bool BoxManager::IsExistBroadcastSubjects(std::string_view subjectId) {
  return db().Exists("SELECT 1 FROM BroadcastSubjects WHERE SubjectID = ?", {subjectId});
}

void BoxManager::AddBroadcastSubjects(std::string_view subjectId) {
  InsertIfMissing(db(), "BroadcastSubjects", {{"SubjectID", subjectId}});
}

}  // namespace ww
