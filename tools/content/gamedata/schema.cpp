/*
 * Declares the tables of the game-data database as constant data. An entry holds a table's name,
 * its SQL column definitions and, for translated tables, the names of the translated columns,
 * separated by spaces. Defaults fill in what an author leaves out, while NOT NULL columns without
 * a default must come from the content or be derived from it. CHECK and UNIQUE cover what can be
 * seen within one table; comparisons between tables are left to the row rules. Column names are
 * repeated as plain text by the code that adds rows and by the rules, so a renaming has to reach
 * all three.
 */
#include "tools/content/gamedata/schema.h"

namespace ww {
namespace {

// Shared by NewStage and Stage, because every stage row is added to both. A stage given as a bare
// game id sets only StageID, FixedGame, Parent and Lv, and the rest comes from here: usable, no
// lock, and 'x' for no picture, gift or rescue. The row that announces further stages sets no game
// and keeps FixedGame 0, which the rules accept only because it is not usable. StageID must be
// above 0, since 0 as a Parent means none. The pieces join into one string, so each but the last
// needs its closing comma and space.
constexpr std::string_view kStageColumns =
    "DBCode INT DEFAULT 0, Usable INT DEFAULT 1, "
    "StageID INT NOT NULL UNIQUE CHECK (StageID > 0), Parent INT DEFAULT 0, "
    "Bonus INT DEFAULT 0, FixedGame INT DEFAULT 0, Retry INT DEFAULT 0, Lv INT DEFAULT 1, "
    "ObjImg TEXT DEFAULT 'x', Ads INT DEFAULT 0 CHECK (Ads IN (0, 1)), Gift TEXT DEFAULT 'x', "
    "Rescue TEXT DEFAULT 'x', Review INT DEFAULT 0";

// Shared by the talk before a game and the talk after it. Pages count from 1 for each game, so a
// briefing of three lines gives pages 1, 2 and 3 in TalkQuiz, and TalkClear starts at 1 again
// without a clash, being a table of its own. A line without a speaker keeps 'x' in both CharID and
// Emotion. Text is the translated column, which both table entries name. UNIQUE is a constraint on
// the table and SQL wants it after the columns, so a new column goes in front of it.
constexpr std::string_view kTalkColumns =
    "GameID INT NOT NULL, PageID INT NOT NULL, CharID TEXT DEFAULT 'x', "
    "Emotion TEXT DEFAULT 'x', FlipImg INT DEFAULT 0, RightPos INT DEFAULT 0, "
    "Text TEXT NOT NULL, UNIQUE (GameID, PageID)";

// A `Cost` of type TEXT is a decimal string, which the builder checks.
constexpr GameTable kTables[] = {
    {"UIText", "ID TEXT NOT NULL UNIQUE, Text TEXT NOT NULL", "Text"},
    {"NewStage", kStageColumns},
    {"Stage", kStageColumns},
    {"GameState",
     "DBCode INT DEFAULT 0, Usable INT DEFAULT 1, "
     "GameID INT NOT NULL UNIQUE CHECK (GameID > 0), Lv INT DEFAULT 1, Timer REAL DEFAULT 0, "
     "ObjTitle INT DEFAULT 0, OnTitle INT DEFAULT 0, ActionLimit INT DEFAULT 0, "
     "UseInven INT DEFAULT 0, UseShake INT DEFAULT 0, "
     "UsePad INT DEFAULT 0 CHECK (UsePad BETWEEN 0 AND 2), UseZoom INT DEFAULT 0, "
     "IfCat TEXT DEFAULT 'x', ObjSatan INT DEFAULT 0, ClearIQ INT DEFAULT 5"},
    {"GameComment",
     "GameID INT NOT NULL UNIQUE, Success TEXT NOT NULL, Hint1 TEXT NOT NULL, "
     "Hint2 TEXT NOT NULL, Hint3 TEXT NOT NULL",
     "Success Hint1 Hint2 Hint3"},
    {"GameWrong",
     "GameID INT NOT NULL, FailID TEXT NOT NULL, Fail TEXT NOT NULL, UNIQUE (GameID, FailID)",
     "Fail"},
    {"GameModes",
     "GameMode INT DEFAULT 1, ParentGameID INT NOT NULL, GameID INT NOT NULL, "
     "UNIQUE (GameMode, ParentGameID)"},
    {"GameChallenge",
     "GameID INT NOT NULL, Challenge INT DEFAULT 0, BonusIQ INT NOT NULL, "
     "BestTry INT DEFAULT -1 CHECK (BestTry != 0), BestTime INT DEFAULT -1, "
     "BestAction INT DEFAULT -1"},
    {"TalkQuiz", kTalkColumns, "Text"},
    {"TalkClear", kTalkColumns, "Text"},
    {"TalkChar",
     "CharID TEXT NOT NULL, Emotion TEXT NOT NULL, ImgName TEXT, OffsetX INT DEFAULT 0, "
     "OffsetY INT DEFAULT 0, Width INT DEFAULT 0, Height INT DEFAULT 0, "
     "UNIQUE (CharID, Emotion)"},
    {"LvToIQ", "Lv INT NOT NULL UNIQUE, IQ INT NOT NULL"},
    {"LvToCoin", "Lv INT NOT NULL UNIQUE, Coin INT NOT NULL"},

    {"Cat",
     "CatID TEXT NOT NULL UNIQUE CHECK (CatID NOT IN ('x', 'o')), "
     "CatType TEXT DEFAULT 'Fixed' CHECK (CatType IN ('Fixed', 'SP')), ThemeID TEXT NOT NULL, "
     "Rare INT DEFAULT 1 CHECK (Rare BETWEEN 1 AND 4), Draw INT DEFAULT 1 CHECK (Draw > 0), "
     "Rescued INT DEFAULT 0, MoreIQ INT DEFAULT 0, Failed INT DEFAULT 0, "
     "Challenges INT DEFAULT 0, ClearLv INT DEFAULT 0, DearExps INT DEFAULT 0, "
     "Spends INT DEFAULT 0, MiniPlays INT DEFAULT 0, MiniWins INT DEFAULT 0"},
    {"CatIdleSlot",
     "CatID TEXT NOT NULL UNIQUE, Idle1 INT DEFAULT 0, Color1 INT DEFAULT 0, "
     "Idle2 INT DEFAULT 0, Color2 INT DEFAULT 0, Idle3 INT DEFAULT 0, Color3 INT DEFAULT 0, "
     "Idle4 INT DEFAULT 0, Color4 INT DEFAULT 0, Idle5 INT DEFAULT 0, Color5 INT DEFAULT 0"},
    {"CatImg",
     "CatID TEXT NOT NULL UNIQUE, Thumb TEXT NOT NULL, ThumbW INT NOT NULL, "
     "ThumbH INT NOT NULL, Rescue TEXT NOT NULL CHECK (Rescue = lower(Rescue)), "
     "RescueW INT NOT NULL, RescueH INT NOT NULL"},
    {"CatText", "CatID TEXT NOT NULL UNIQUE, Name TEXT NOT NULL, Comment TEXT NOT NULL",
     "Name Comment"},
    {"CatIdle",
     "CatID TEXT NOT NULL, IdleID INT NOT NULL, Color INT NOT NULL CHECK (Color > 0), "
     "DearLv INT DEFAULT 1, Cost INT DEFAULT 0, PosX INT DEFAULT 0, PosY INT DEFAULT 0, "
     "Width INT NOT NULL, Height INT NOT NULL, UNIQUE (CatID, IdleID)"},
    {"CatIdleText_Kr",
     "CatID TEXT NOT NULL, IdleID INT NOT NULL, IdleName TEXT NOT NULL, UNIQUE (CatID, IdleID)"},
    {"CatConvert", "CatID TEXT NOT NULL UNIQUE, ConvertID TEXT NOT NULL"},
    {"CatThemePrice",
     "ThemeID TEXT NOT NULL UNIQUE, NeedCat INT NOT NULL CHECK (NeedCat > 0), "
     "Item TEXT NOT NULL CHECK (Item IN ('Catfood', 'Coin', 'Cat', 'SPCat')), EA INT DEFAULT 1"},
    {"CatTheme_Kr", "ThemeID TEXT NOT NULL UNIQUE, Comment TEXT NOT NULL"},
    {"CatDearLimit",
     "DearLv INT NOT NULL UNIQUE, Fixed INT NOT NULL CHECK (Fixed > 0), "
     "Sp INT NOT NULL CHECK (Sp > 0)"},
    {"CatDearRate",
     "DearExp INT NOT NULL, RateCode INT NOT NULL CHECK (RateCode BETWEEN 0 AND 100)"},
    {"CatAptitude",
     "CatID TEXT NOT NULL, SubjectID TEXT NOT NULL, Stress INT DEFAULT 0, "
     "FamousBonus INT DEFAULT 0, UNIQUE (SubjectID, CatID)"},

    {"RPSResult",
     "ItemGroup TEXT NOT NULL CHECK (ItemGroup IN ('RPS', 'Box')), "
     "Item TEXT NOT NULL CHECK (Item IN ('SPCat', 'RandomBox', 'Coin', 'Catfood', 'x')), "
     "EA INT DEFAULT 0, RateCode INT NOT NULL CHECK (RateCode BETWEEN 0 AND 100)"},
    {"RPSWinRate",
     "Sequence INT NOT NULL CHECK (Sequence BETWEEN 1 AND 5), "
     "Win INT NOT NULL CHECK (Win BETWEEN 0 AND Sequence - 1), "
     "WinRate INT NOT NULL CHECK (WinRate BETWEEN 0 AND 100), UNIQUE (Sequence, Win)"},
    {"RPSGiftRate",
     "Win INT NOT NULL UNIQUE CHECK (Win BETWEEN 0 AND 5), "
     "GiftRate INT NOT NULL CHECK (GiftRate BETWEEN 0 AND 100)"},
    {"RouletteRate",
     "Lv INT NOT NULL UNIQUE, SPCat INT DEFAULT 0, CatfoodX2 INT DEFAULT 0, "
     "CatfoodX1 INT DEFAULT 0, IQX50 INT DEFAULT 0, IQX10 INT DEFAULT 0, "
     "CHECK (SPCat + CatfoodX2 + CatfoodX1 + IQX50 + IQX10 <= 100)"},
    {"ShopItem",
     "Extent TEXT DEFAULT 'Android', Type TEXT NOT NULL, ID TEXT NOT NULL, Code TEXT NOT NULL, "
     "Icon TEXT NOT NULL, Catfood INT DEFAULT 0, Text_Kr TEXT, Cost_Kr TEXT DEFAULT '0', "
     "Discount_Kr TEXT DEFAULT '0', Cost_En TEXT DEFAULT '0', Discount_En TEXT DEFAULT '0', "
     "Cost_Jp TEXT DEFAULT '0', Discount_Jp TEXT DEFAULT '0', Cost_TW TEXT DEFAULT '0', "
     "Discount_TW TEXT DEFAULT '0', UNIQUE (Extent, ID)"},
    {"Push",
     "Usable INT DEFAULT 1, ID INT DEFAULT 0, "
     "MsgGroup TEXT NOT NULL CHECK (MsgGroup IN ('Time12', 'Time18')), Text TEXT NOT NULL",
     "Text"},

    {"HomeItem",
     "ItemID INT NOT NULL UNIQUE CHECK (ItemID NOT BETWEEN 90000 AND 90004), "
     "Thumb TEXT NOT NULL, Prefab TEXT NOT NULL, Cost TEXT NOT NULL, TileW INT DEFAULT 1, "
     "TileH INT DEFAULT 1, LimitEA INT DEFAULT 0"},
    {"HomeTile",
     "TileType TEXT NOT NULL CHECK (TileType IN ('FieldBot', 'RoofTop')), InID INT NOT NULL, "
     "Thumb TEXT NOT NULL, Prefab TEXT NOT NULL, Cost TEXT NOT NULL, UNIQUE (TileType, InID)"},
    {"HomeHouse",
     "HouseGroup TEXT NOT NULL CHECK (HouseGroup IN ('Gate', 'House', 'Roof', 'Room1', 'Room2', "
     "'Room3', 'Room5', 'Room6')), InID INT NOT NULL, Thumb TEXT NOT NULL, Image TEXT NOT NULL, "
     "Cost TEXT NOT NULL, UNIQUE (HouseGroup, InID)"},
    {"HomeWall",
     "WallID INT NOT NULL UNIQUE, Thumb TEXT NOT NULL, PrefFront TEXT NOT NULL, "
     "PrefLeft TEXT NOT NULL, PrefRight TEXT NOT NULL, PrefBack TEXT NOT NULL, "
     "Cost TEXT NOT NULL"},

    {"BroadcastComment_Kr",
     "TextIdx INT DEFAULT 0, FanType INT NOT NULL CHECK (FanType BETWEEN 0 AND 2), "
     "Character INT DEFAULT 0, Text TEXT NOT NULL"},
    {"BroadcastFanName_Kr", "NickIdx INT DEFAULT 0, Nickname TEXT NOT NULL"},
    {"BroadcastSubject",
     "SubjectID TEXT NOT NULL UNIQUE CHECK (SubjectID NOT IN ('x', '-1')), Name TEXT NOT NULL, "
     "NeedSubscribe INT DEFAULT 0, Cost INT DEFAULT 0",
     "Name"},
    {"BroadcastGrade",
     "Grade INT NOT NULL UNIQUE CHECK (Grade BETWEEN 0 AND 4), MinValue INT NOT NULL, "
     "MaxValue INT NOT NULL CHECK (MaxValue >= MinValue)"},
    {"BroadcastCamera",
     "Lv INT NOT NULL UNIQUE, Viewer INT NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastComputer",
     "Lv INT NOT NULL UNIQUE, Revenue INT NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastStand",
     "Lv INT NOT NULL UNIQUE, AutoTab INT NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastMic",
     "Lv INT NOT NULL UNIQUE, Subscribe REAL NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastGranma",
     "Lv INT NOT NULL UNIQUE, GranmaTime REAL NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastCat",
     "Lv INT NOT NULL UNIQUE, NeedTab REAL NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastFever",
     "Lv INT NOT NULL UNIQUE, FeverTime REAL NOT NULL, "
     "UpRate INT NOT NULL CHECK (UpRate BETWEEN 0 AND 100), Cost TEXT NOT NULL"},
    {"BroadcastInterior",
     "InteriorID INT NOT NULL UNIQUE, "
     "InteriorGroup INT NOT NULL CHECK (InteriorGroup BETWEEN 0 AND 9), InIdx INT NOT NULL, "
     "Cost INT DEFAULT 0, Thumb TEXT NOT NULL, Prefab TEXT NOT NULL, "
     "UNIQUE (InteriorGroup, InIdx)"},
};

}  // namespace

// A view of a constant array, valid for the whole run. Some constraints carry more than their own
// table. A CatID may be neither 'x' nor 'o', because a stage's Rescue column uses these two as
// values that name no cat. InteriorGroup runs from 0 to 9 and is unique together with InIdx, which
// lets a rule prove that every group has its free interior by counting ten rows. Whoever widens
// such a range or drops such a UNIQUE must also change the rule that counts on it.
std::span<const GameTable> GameTables() { return kTables; }

}  // namespace ww
