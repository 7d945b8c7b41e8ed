/*
 * Lists the checks that need more than the constraints of a single table, mostly links between
 * tables and complete sets of rows. Each rule names a table, an SQL condition that is true for a
 * bad row, and the message for that row. Inside a subquery `this` means the row being checked, and
 * `idx` is its position in the table, counted from 1. Where a table has translated columns, the
 * rules look at its `_En` variant.
 */
#include "tools/content/gamedata/schema.h"

namespace ww {
namespace {

// A rule about a whole table blames its first row, so an empty table breaks none.
constexpr std::string_view kGap = "levels must count from 0 without a gap";
// Positions count from 1 and levels from 0, so the first row must have Lv 0. Levels 0, 1, 3 break
// the rule at the third row, where 3 is not 2. The order of the rows matters as well: 1, 0 breaks
// it twice. CatDearLimit starts at level 1 and so compares with `idx` itself.
constexpr std::string_view kIsAfterGap = "Lv != idx - 1";
// Each row is compared with the smallest RateCode after it. The last row has none after it, so min
// gives NULL and ifnull falls back to the test for 100. The codes 20, 60, 100 pass; 20, 20, 100
// fail at the first row, and 20, 60, 90 at the third. RPSResult applies this within each
// ItemGroup, so each group needs its own 100.
constexpr std::string_view kRising = "RateCode must rise from row to row and end at 100";

// Text columns use 'x' for none, and Parent and FixedGame use 0, so link checks let those values
// through first. Rules that only count rows lean on the ranges and UNIQUE constraints of the
// schema: RPSWinRate has room for 1 + 2 + 3 + 4 + 5 = 15 different rows, so 15 rows mean that none
// is missing. Where no constraint keeps rows apart, as with FanType, the rule counts distinct
// values. In BroadcastGrade each range starts one above the last: if grade 0 ends at 99, grade 1
// must start at 100. Stage has no rules of its own, as it gets the same rows as NewStage.
constexpr RowRule kRules[] = {
    {"NewStage", "Parent != 0 AND Parent NOT IN (SELECT StageID FROM NewStage)",
     "its parent is no stage"},
    {"NewStage", "StageID = 1 AND (Ads OR Gift != 'x')",
     "the first stage can have no lock or gift"},
    {"NewStage", "Ads AND Gift != 'x'", "a stage cannot have both a lock and a gift"},
    {"NewStage", "Usable AND FixedGame = 0",
     "a stage needs its own game: without one it would draw any free game of its level, "
     "hard versions and other stages' games included"},
    {"NewStage", "FixedGame != 0 AND FixedGame NOT IN (SELECT GameID FROM GameState WHERE Usable)",
     "its game has no file in games/, or is not usable"},
    {"NewStage", "Gift != 'x' AND Gift NOT IN (SELECT ID FROM UIText_En)",
     "its gift is no UI text id"},
    {"NewStage", "Rescue NOT IN ('x', 'o') AND Rescue NOT IN (SELECT CatID FROM Cat)",
     "it rescues an unknown cat"},

    {"GameState", "IfCat != 'x' AND IfCat NOT IN (SELECT CatID FROM Cat)",
     "it rescues an unknown cat"},
    {"GameState", "Lv NOT IN (SELECT Lv FROM LvToIQ) OR Lv NOT IN (SELECT Lv FROM LvToCoin)",
     "its level needs a row in LvToIQ and in LvToCoin"},
    {"GameState", "GameID IN (36, 48, 10048, 10095, 10099) AND NOT UseShake",
     "this game needs `shake`"},
    {"GameState", "GameID IN (4, 10004) AND NOT UsePad", "this game needs a `pad`"},
    {"GameState", "GameID IN (99, 10099) AND ActionLimit <= 0",
     "this maze needs `touches`: without a limit its first rest would end it"},
    {"GameWrong_En",
     "GameID IN (51, 64, 10051) AND GameID NOT IN (SELECT GameID FROM GameWrong_En "
     "WHERE instr(Fail, '{0}'))",
     "this game reports a value, which a fail text must show as {0}"},
    {"GameModes", "ParentGameID NOT IN (SELECT GameID FROM GameState)",
     "it is the hard version of a game that has no file"},
    {"GameModes", "GameID NOT IN (SELECT GameID FROM GameState WHERE Usable)",
     "a hard version must be usable, or it gets no save row, try count or level"},
    {"GameChallenge", "max(BestTry, BestTime, BestAction) < 0", "a challenge needs a limit"},

    {"Cat", "ThemeID NOT IN (SELECT ThemeID FROM CatThemePrice JOIN CatTheme_Kr USING (ThemeID))",
     "its theme needs a row in CatThemePrice and in CatTheme_Kr"},
    {"Cat",
     "CatID NOT IN (SELECT CatID FROM CatImg) OR CatID NOT IN (SELECT CatID FROM CatText_En) "
     "OR CatID NOT IN (SELECT CatID FROM CatIdleSlot)",
     "every cat needs its pictures, its texts and its idle slots"},
    {"CatIdleSlot", "Idle1 != 1 OR Color1 <= 0",
     "the first slot must hold action 1, with a colour above 0"},
    {"CatIdleSlot",
     "EXISTS (SELECT 1 FROM (SELECT Idle2 AS id UNION ALL SELECT Idle3 UNION ALL SELECT Idle4 "
     "UNION ALL SELECT Idle5) WHERE id != 0 AND id NOT IN "
     "(SELECT IdleID FROM CatIdle WHERE CatID = this.CatID))",
     "a slot names an action that the cat does not have"},
    {"CatThemePrice", "NeedCat > (SELECT count(*) FROM Cat WHERE ThemeID = this.ThemeID)",
     "the theme has fewer cats than it needs"},
    {"CatConvert", "ConvertID NOT IN (SELECT CatID FROM Cat)", "it leads to an unknown cat"},
    {"CatDearLimit", "DearLv != idx", "levels must count from 1 without a gap"},
    {"CatDearRate",
     "ifnull((SELECT min(RateCode) <= this.RateCode FROM CatDearRate WHERE idx > this.idx), "
     "RateCode < 100)",
     kRising},
    {"CatAptitude", "CatID NOT IN (SELECT CatID FROM Cat)", "the cat is unknown"},
    {"CatAptitude", "SubjectID NOT IN (SELECT SubjectID FROM BroadcastSubject_En)",
     "the subject is unknown"},

    {"RPSResult",
     "ifnull((SELECT min(RateCode) <= this.RateCode FROM RPSResult "
     "WHERE ItemGroup = this.ItemGroup AND idx > this.idx), RateCode < 100)",
     kRising},
    {"RPSResult", "idx = 1 AND (SELECT count(DISTINCT ItemGroup) FROM RPSResult) < 2",
     "both groups, RPS and Box, need rows"},
    {"RPSWinRate", "idx = 1 AND (SELECT count(*) FROM RPSWinRate) < 15",
     "each of the five throws needs a row for every number of wins before it"},
    {"RPSGiftRate", "idx = 1 AND (SELECT count(*) FROM RPSGiftRate) < 6",
     "0 to 5 wins each need a row"},
    {"RouletteRate", "idx = 1 AND 1 NOT IN (SELECT Lv FROM RouletteRate)", "level 1 needs a row"},
    {"ShopItem",
     "idx = 1 AND (SELECT count(*) FROM ShopItem WHERE Extent = 'Android' AND Type = 'Can' "
     "AND ID IN ('Ads', 'X100')) < 2",
     "the shop needs the items Ads and X100, of type Can"},
    {"Push_En", "idx = 1 AND (SELECT count(DISTINCT MsgGroup) FROM Push_En WHERE Usable) < 2",
     "both Time12 and Time18 need a usable text"},

    {"HomeWall", "idx = 1 AND 1 NOT IN (SELECT WallID FROM HomeWall)", "wall set 1 needs a row"},
    {"BroadcastComment_Kr",
     "idx = 1 AND (SELECT count(DISTINCT FanType) FROM BroadcastComment_Kr WHERE Character = 0) < "
     "3",
     "each FanType needs a comment for Character 0"},
    {"BroadcastSubject_En", "idx = 1 AND (SubjectID != 'Talk' OR Cost OR NeedSubscribe)",
     "the first subject must be Talk, and free"},
    {"BroadcastGrade",
     "Grade != idx - 1 OR MinValue != "
     "ifnull((SELECT MaxValue + 1 FROM BroadcastGrade WHERE idx = this.idx - 1), 0)",
     "grades and their ranges must count from 0 without a gap"},
    {"BroadcastGrade", "idx = 1 AND (SELECT count(*) FROM BroadcastGrade) < 5",
     "grades 0 to 4 each need a row"},
    {"BroadcastCamera", kIsAfterGap, kGap},
    {"BroadcastComputer", kIsAfterGap, kGap},
    {"BroadcastStand", kIsAfterGap, kGap},
    {"BroadcastMic", kIsAfterGap, kGap},
    {"BroadcastGranma", kIsAfterGap, kGap},
    {"BroadcastCat", kIsAfterGap, kGap},
    {"BroadcastFever", kIsAfterGap, kGap},
    {"BroadcastInterior",
     "idx = 1 AND (SELECT count(*) FROM BroadcastInterior WHERE InIdx = 0 AND Cost = 0) < 10",
     "groups 0 to 9 each need a free interior with InIdx 0"},
};

}  // namespace

// A view of a constant array, valid for the whole run.
std::span<const RowRule> RowRules() { return kRules; }

}  // namespace ww
