// The save's rows for what the player holds and has done.
#pragma once

#include <array>
#include <string>

#include "data/sql/record.h"

namespace ww {

// The values are stored in the save.
enum class HaveID {
  IQ,
  Catfood,
  Coin,  // Only in old saves: coins now have a table of their own.
  Star,
  DizHint,
  MysteryHint,
  WearingCostume,
  Costume_OnePiece,
  Costume_Worrior,
  Costume_WW,
};
constexpr auto EnumNames(HaveID) {
  return std::array{"IQ",
                    "Catfood",
                    "Coin",
                    "Star",
                    "DizHint",
                    "MysteryHint",
                    "WearingCostume",
                    "Costume_OnePiece",
                    "Costume_Worrior",
                    "Costume_WW"};
}

// The values are stored in the save.
enum class UserActionID { Failed, Challenges, DearExps, Spends, MiniPlays, MiniWins };

// The save's schema code, and which release last brought it up to date, and when.
struct BoxVersion {
  int idx = 0;
  int Code = 0;
  std::string Version;
  std::string RecDate;  // The zero date until the save is filled.
  WW_COLUMNS(idx, Code, Version, RecDate)
};

// Whether the player began on the first stage list.
struct UserCheck {
  int idx = 0;
  int OldUser = 0;
  WW_COLUMNS(idx, OldUser)
};

// The amount held of one `HaveID`.
struct Havings {
  int idx = 0;
  std::string ID;
  int Haves = 0;
  WW_COLUMNS(idx, ID, Haves)
};

// The coins held, as a decimal string.
struct Coins {
  int idx = 0;
  std::string Coin;
  WW_COLUMNS(idx, Coin)
};

// The count of one `UserActionID`.
struct UserAction {
  int idx = 0;
  std::string ID;
  int EA = 0;
  WW_COLUMNS(idx, ID, EA)
};

// A theme's reward that was claimed.
struct UserPriced {
  int idx = 0;
  std::string ID;
  std::string Item;
  int EA = 0;
  WW_COLUMNS(idx, ID, Item, EA)
};

// The player's switches and language.
struct Settings {
  int idx = 0;
  int BGM = 0, SFX = 0, Vibration = 0;
  int Push = 0, PushAds = 0, PushNight = 0;
  std::string Language;  // "-" follows the system.
  WW_COLUMNS(idx, BGM, SFX, Vibration, Push, PushAds, PushNight, Language)
};

// A prologue or guide that was shown.
struct Prologues {
  int idx = 0;
  int ID = 0;
  WW_COLUMNS(idx, ID)
};

// When the shop's free ad is ready again.
struct ShopAds {
  int idx = 0;
  std::string ShopAdsDate;
  WW_COLUMNS(idx, ShopAdsDate)
};

// The player's state of a stage, beside a copy of its `StageData`.
struct Stages {
  int idx = 0;
  int StageID = 0;
  int Usable = 0;
  int GameID = 0;  // 0 until a game is bound.
  int Win = 0;     // 0 open, 1 won, 2 skipped.
  int Parent = 0;
  int Bonus = 0;
  int Retry = 0;  // Tries left.
  int Lv = 0;
  std::string ObjImg;
  int Ads = 0;       // 1 while locked.
  std::string Gift;  // "x" once taken or refused.
  std::string Rescue;
  int Review = 0;
  WW_COLUMNS(idx, StageID, Usable, GameID, Win, Parent, Bonus, Retry, Lv, ObjImg, Ads, Gift, Rescue,
             Review)
};

// The player's state of a game.
struct Games {
  int idx = 0;
  int GameID = 0;
  int Lv = 0;
  int StageID = 0;  // 0 while it is free.
  int GameTry = 0;
  WW_COLUMNS(idx, GameID, Lv, StageID, GameTry)
};

// The result of a hard game.
struct GameModeWins {
  int idx = 0;
  int GameID = 0;
  int GameMode = 0;
  int GameWin = 0;  // 0 not won, 1 won, 2 won and later failed.
  WW_COLUMNS(idx, GameID, GameMode, GameWin)
};

// The player's state of a cat, beside a copy of its `CatData`. A slot with a colour is learned.
struct NewCats {
  int idx = 0;
  std::string CatID;
  std::string CatType;
  std::string ThemeID;
  int Rare = 0;
  int Draw = 0;
  int Rescued = 0, MoreIQ = 0, Failed = 0, Challenges = 0, ClearLv = 0;
  int DearExps = 0, Spends = 0, MiniPlays = 0, MiniWins = 0;
  int Home = 0;  // 1 once it is owned.
  int DearLv = 0, DearExp = 0;
  int Idle1 = 0, Color1 = 0;
  int Idle2 = 0, Color2 = 0;
  int Idle3 = 0, Color3 = 0;
  int Idle4 = 0, Color4 = 0;
  int Idle5 = 0, Color5 = 0;
  std::string CatName;
  WW_COLUMNS(idx, CatID, CatType, ThemeID, Rare, Draw, Rescued, MoreIQ, Failed, Challenges, ClearLv,
             DearExps, Spends, MiniPlays, MiniWins, Home, DearLv, DearExp, Idle1, Color1, Idle2,
             Color2, Idle3, Color3, Idle4, Color4, Idle5, Color5, CatName)
};

// One of the home's heart timers.
struct DearCats {
  int idx = 0;
  std::string CatID;
  std::string DearTime;
  int UsedDear = 0;  // 1 while the heart waits to be rubbed.
  WW_COLUMNS(idx, CatID, DearTime, UsedDear)
};

// A cat of a save of code 4 or less.
struct Cats {
  int idx = 0;
  std::string CatID;
  std::string CatType;
  int Rare = 0;
  int Draw = 0;
  int Home = 0;
  WW_COLUMNS(idx, CatID, CatType, Rare, Draw, Home)
};

// The result of a sum.
struct GlobalDB {
  int idx = 0;
  int SumCount = 0;
  WW_COLUMNS(idx, SumCount)
};

}  // namespace ww
