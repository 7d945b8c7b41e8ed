/*
 * Reads and changes the player's cats, whose rows exist before the cats are owned; `Home` = 1
 * marks ownership. The "Fixed" and "SP" queries offer the unowned cats of a type and the sum of
 * their `Draw` weights, and the SP list also checks the player's progress. The setters record
 * ownership, learned actions and affection, while the heart timers have a table of their own.
 */
#include <algorithm>
#include <utility>

#include "data/box_manager.h"
#include "data/sql/rows.h"

namespace ww {
namespace {

std::vector<NewCats> Unowned(Database& db, std::string_view type) {
  return db.List<NewCats>("SELECT * FROM NewCats WHERE CatType = ? AND Home = 0", {type});
}

// Adds up the `Draw` weights: unowned cats with 10 and 30 give 40. The alias has to match the
// field of `GlobalDB`. A sum without GROUP BY yields one row even if no cat matches, so there is a
// row to dereference.
int UnownedWeight(Database& db, std::string_view type) {
  const char* sql = "SELECT sum(Draw) AS SumCount FROM NewCats WHERE CatType = ? AND Home = 0";
  return db.First<GlobalDB>(sql, {type})->SumCount;
}

}  // namespace

std::vector<NewCats> BoxManager::GetNewCats_List() {
  return db().List<NewCats>("SELECT * FROM NewCats");
}

std::vector<NewCats> BoxManager::GetNewCats_ListRare(int rare) {
  return db().List<NewCats>("SELECT * FROM NewCats WHERE Rare = ?", {rare});
}

std::vector<NewCats> BoxManager::GetNewCats_List_RareInHome(int rare) {
  return db().List<NewCats>("SELECT * FROM NewCats WHERE Home = 1 AND Rare = ?", {rare});
}

std::vector<NewCats> BoxManager::GetNewCats_ListAll() {
  return db().List<NewCats>("SELECT * FROM NewCats ORDER BY Rare DESC, idx");
}

std::vector<NewCats> BoxManager::GetNewCats_List_InHome() {
  return db().List<NewCats>("SELECT * FROM NewCats WHERE Home = 1");
}

std::vector<NewCats> BoxManager::GetNewCats_List_Fixed() { return Unowned(db(), "Fixed"); }

int BoxManager::GetNewCats_SumDraw_Fixed() { return UnownedWeight(db(), "Fixed"); }

// An SP cat is offered only once the player has reached every one of its thresholds.
std::vector<NewCats> BoxManager::GetNewCats_List_SP() {
  // Pairs each threshold column with the player's present value, read once before the cats are
  // filtered. `Rescued` is held against the number of cats owned.
  const std::pair<int NewCats::*, int> reached[] = {
      {&NewCats::Rescued, static_cast<int>(GetNewCats_List_InHome().size())},
      {&NewCats::MoreIQ, GetHavings(HaveID::IQ)},
      {&NewCats::Failed, GetUserAction(UserActionID::Failed)},
      {&NewCats::Challenges, GetUserAction(UserActionID::Challenges)},
      {&NewCats::ClearLv, GetStages_LastWinStageID()},
      {&NewCats::DearExps, GetUserAction(UserActionID::DearExps)},
      {&NewCats::Spends, GetUserAction(UserActionID::Spends)},
      {&NewCats::MiniPlays, GetUserAction(UserActionID::MiniPlays)},
      {&NewCats::MiniWins, GetUserAction(UserActionID::MiniWins)},
  };
  std::vector<NewCats> cats = Unowned(db(), "SP");
  for (const auto& entry : reached) {
    // Reaching a threshold exactly is enough: a cat with `MoreIQ` 300 is dropped at IQ 299 and
    // stays at 300. A negative value counts as 0, so a threshold of 0 never bars a cat.
    std::erase_if(cats,
                  [&](const NewCats& cat) { return cat.*entry.first > std::max(entry.second, 0); });
  }
  return cats;
}

int BoxManager::GetNewCats_SumDraw_SP() { return UnownedWeight(db(), "SP"); }

// Asks for ownership, not for a row: a synced cat that is not owned gives false. GetNewCats finds
// both kinds.
bool BoxManager::IsExistNewCats(std::string_view catId) {
  return db().Exists("SELECT 1 FROM NewCats WHERE CatID = ? AND Home = 1", {catId});
}

std::optional<NewCats> BoxManager::GetNewCats(std::string_view catId) {
  return db().First<NewCats>("SELECT * FROM NewCats WHERE CatID = ?", {catId});
}

void BoxManager::SetNewCats_Home(std::string_view catId) {
  db().Execute("UPDATE NewCats SET Home = 1 WHERE CatID = ?", {catId});
}

// `idleIdx` counts from 0 but the columns from 1, so 2 writes `Color3`. Storing a colour is what
// marks the action as learned.
void BoxManager::SetNewCats_Idle(std::string_view catId, int idleIdx, int idleColor) {
  static constexpr const char* kColumns[] = {"Color1", "Color2", "Color3", "Color4", "Color5"};
  // Keeps the array access in range; other indexes change nothing.
  if (idleIdx < 0 || idleIdx >= std::ssize(kColumns)) return;
  Update(db(), "NewCats", {{"CatID", catId}}, {{kColumns[idleIdx], idleColor}});
}

// `max` is the experience that the present level holds. With 80 stored and a `max` of 100, adding
// 30 raises the level and leaves 10, while adding 20 gives 100 and no new level. One call raises
// at most one level. The stored level is the one that counts, not the argument.
void BoxManager::SetNewCats_DearExp(std::string_view catId, int /*lv*/, int exp, int max) {
  const auto cat = GetNewCats(catId);
  if (!cat) return;
  const int total = cat->DearExp + exp;
  const bool isLevelUp = total > max;
  db().Execute("UPDATE NewCats SET DearLv = ?, DearExp = ? WHERE CatID = ?",
               {cat->DearLv + (isLevelUp ? 1 : 0), isLevelUp ? total - max : total, catId});
}

// The cat is not owned and knows only its first action: those columns keep their defaults.
void BoxManager::UpdateSyncNewCats_Default(const CatData& data) {
  // A known cat keeps its row untouched, and with it the player's progress, so this can be
  // repeated for the same cat.
  InsertIfMissing(db(), "NewCats", {{"CatID", data.CatID}},
                  {{"CatType", data.CatType},   {"ThemeID", data.ThemeID},
                   {"Rare", data.Rare},         {"Draw", data.Draw},
                   {"Rescued", data.Rescued},   {"MoreIQ", data.MoreIQ},
                   {"Failed", data.Failed},     {"Challenges", data.Challenges},
                   {"ClearLv", data.ClearLv},   {"DearExps", data.DearExps},
                   {"Spends", data.Spends},     {"MiniPlays", data.MiniPlays},
                   {"MiniWins", data.MiniWins}, {"DearLv", 1},
                   {"Idle1", data.Idle1},       {"Color1", data.Color1},
                   {"Idle2", data.Idle2},       {"Idle3", data.Idle3},
                   {"Idle4", data.Idle4},       {"Idle5", data.Idle5}});
}

std::vector<DearCats> BoxManager::GetDearCatsList() {
  return db().List<DearCats>("SELECT idx, CatID, DearTime, UsedDear FROM DearCats");
}

// The key is the timer, not the cat: a timer that is given another cat forgets the former one.
// Each call also sets the heart waiting again.
void BoxManager::SetDearCats(int idx, std::string_view catId, std::string_view time) {
  Sync(db(), "DearCats", {{"idx", idx}}, {{"CatID", catId}, {"DearTime", time}, {"UsedDear", 1}});
}

void BoxManager::SetDearCats_Used(std::string_view catId) {
  db().Execute("UPDATE DearCats SET UsedDear = 0 WHERE CatID = ?", {catId});
}

std::vector<Cats> BoxManager::GetCats_List_OldHome() {
  // A save without the old table would make the query fail. `Rare` and `Draw` are not selected
  // below, so don't rely on them in the result.
  if (!db().HasTable("Cats")) return {};
  return db().List<Cats>("SELECT idx, CatID, CatType, Home FROM Cats WHERE Home = 1");
}

}  // namespace ww
