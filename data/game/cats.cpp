/*
 * Reads cats, their pictures, actions, affection levels, theme rewards and broadcast aptitudes
 * from the game database. Where a cat's data is spread over two tables, a LEFT JOIN keeps the main
 * row even when its partner is absent. Column names that occur in both tables are qualified there,
 * as SQLite rejects an ambiguous name; a column added to one table must not clash with an
 * unqualified one.
 */
#include "data/db_manager.h"
#include "data/sql/database.h"

namespace ww {

// Joins the five action slots to the cat. A second slot row for the same `CatID` would make that
// cat appear twice in the list.
std::vector<CatData> DBManager::GetCatList() {
  return db().List<CatData>(
      "SELECT c.idx, c.CatID, CatType, ThemeID, Rare, Draw, Rescued, MoreIQ, Failed, "
      "Challenges, ClearLv, DearExps, Spends, MiniPlays, MiniWins, Idle1, Color1, Idle2, "
      "Color2, Idle3, Color3, Idle4, Color4, Idle5, Color5 FROM Cat AS c LEFT JOIN "
      "CatIdleSlot AS s ON c.CatID = s.CatID ORDER BY c.idx");
}

std::optional<CatImgData> DBManager::GetCatImgData(std::string_view catId) {
  return db().First<CatImgData>(
      "SELECT idx, CatID, Thumb, ThumbW, ThumbH, Rescue, RescueW, RescueH FROM CatImg WHERE "
      "CatID = ? ORDER BY idx",
      {catId});
}

// The name and description come from the current language's text table. A cat with pictures but no
// text row is still found; one with a text but no pictures is not.
std::optional<CatImgData> DBManager::GetCatInfoData(std::string_view catId) {
  return db().First<CatImgData>(
      Localised(
          "SELECT c.idx, c.CatID, Thumb, ThumbW, ThumbH, Rescue, RescueW, RescueH, Name, Comment "
          "FROM CatImg AS c LEFT JOIN CatText{} AS t ON c.CatID = t.CatID WHERE c.CatID = ? ORDER "
          "BY c.idx"),
      {catId});
}

// The join needs both `CatID` and `IdleID`, because the name belongs to one action of one cat.
// Names come from the "_Kr" table in every language.
std::vector<CatIdleData> DBManager::GetCatIdleDataList(std::string_view catId) {
  return db().List<CatIdleData>(
      "SELECT c.idx, c.CatID, c.IdleID, Color, DearLv, Cost, PosX, PosY, Width, Height, "
      "IdleName FROM CatIdle AS c LEFT JOIN CatIdleText_Kr AS t ON c.CatID = t.CatID AND "
      "c.IdleID = t.IdleID WHERE c.CatID = ? ORDER BY c.idx",
      {catId});
}

// Reads a single action without the join, so `IdleName` is not fetched here; use the list above
// for names.
std::optional<CatIdleData> DBManager::GetCatIdleData(std::string_view catId,
                                                     std::string_view idleId) {
  return db().First<CatIdleData>(
      "SELECT idx, CatID, IdleID, Color, DearLv, Cost, PosX, PosY, Width, Height FROM CatIdle "
      "WHERE CatID = ? AND IdleID = ? ORDER BY idx",
      {catId, idleId});
}

std::optional<CatConvertData> DBManager::GetCatConvertData(std::string_view catId) {
  return db().First<CatConvertData>(
      "SELECT idx, CatID, ConvertID FROM CatConvert WHERE CatID = ? ORDER BY idx", {catId});
}

std::vector<CatThemePriceData> DBManager::GetCatThemePriceList() {
  return db().List<CatThemePriceData>(
      "SELECT c.idx, c.ThemeID, NeedCat, Item, EA, Comment FROM CatThemePrice AS c LEFT JOIN "
      "CatTheme_Kr AS t ON c.ThemeID = t.ThemeID ORDER BY c.idx");
}

int DBManager::GetCatDearLimit(std::string_view catType, int dearLv) {
  // Only the exact text "Fixed" picks the `Fixed` column. "SP" and whatever else is passed pick
  // `Sp`.
  const auto column = catType == "Fixed" ? &CatDearLimit::Fixed : &CatDearLimit::Sp;
  return db().Field(column, 0,
                    "SELECT idx, DearLv, Fixed, Sp FROM CatDearLimit WHERE DearLv = ? ORDER BY idx",
                    {dearLv});
}

// The order carries meaning, since a draw takes the first row whose `RateCode` is above it. With
// codes 60, 90 and 100, a draw of 75 passes the first row and takes the second, so `idx` must
// follow rising codes.
std::vector<CatDearRate> DBManager::GetCatDearRateList() {
  return db().List<CatDearRate>("SELECT idx, DearExp, RateCode FROM CatDearRate ORDER BY idx");
}

// Grouping leaves one row for a cat, and SQLite is free to choose which of the cat's rows supplies
// the other columns. Rely on `CatID` alone, and ask GetCatAptitude() for the values of a given
// subject.
std::vector<CatAptitudeData> DBManager::GetCatAptitudeDataList_GroupCatID() {
  return db().List<CatAptitudeData>(
      "SELECT idx, CatID, SubjectID, Stress, FamousBonus FROM CatAptitude GROUP BY CatID "
      "ORDER BY idx");
}

// With no order in the query, a subject and cat should share at most one row for the result to be
// definite.
std::optional<CatAptitudeData> DBManager::GetCatAptitude(std::string_view subjectId,
                                                         std::string_view catId) {
  return db().First<CatAptitudeData>(
      "SELECT idx, CatID, SubjectID, Stress, FamousBonus FROM CatAptitude WHERE SubjectID = ? "
      "AND CatID = ?",
      {subjectId, catId});
}

}  // namespace ww
