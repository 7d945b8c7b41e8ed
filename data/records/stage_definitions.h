// The game data's rows for stages, games and their texts.
#pragma once

#include <string>

#include "data/sql/record.h"

namespace ww {

// A text of the interface. It may hold "{0}" and label markup.
struct UIText {
  int idx = 0;
  std::string ID;
  std::string Text;
  WW_COLUMNS(idx, ID, Text)
};

// A stage of the map.
struct StageData {
  int idx = 0;
  int DBCode = 0;  // The schema code at which the row last changed. Never selected.
  int Usable = 0;
  int StageID = 0;
  int Parent = 0;  // Its win opens this stage.
  int Bonus = 0;
  int FixedGame = 0;  // 0 draws a free game of level `Lv`.
  int Retry = 0;      // Tries to a charge, or 0 for no limit.
  int Lv = 0;
  std::string ObjImg;  // Under Sprites/MapObj/, or "x".
  int Ads = 0;         // 1 if it must be unlocked first.
  std::string Gift;    // A UI text id, or "x".
  std::string Rescue;  // A cat id, "o" for the game's `IfCat`, or "x".
  int Review = 0;
  WW_COLUMNS(idx, DBCode, Usable, StageID, Parent, Bonus, FixedGame, Retry, Lv, ObjImg, Ads, Gift,
             Rescue, Review)
};

// A puzzle's limits and its texts in the current language.
struct GameData {
  int idx = 0;
  int DBCode = 0;  // Never selected.
  int Usable = 0;
  int GameID = 0;
  int Lv = 0;
  float Timer = 0;  // Seconds, or 0 for no countdown.
  int ObjTitle = 0;
  int OnTitle = 0;  // 1 puts the content behind the rest of the game area.
  int ActionLimit = 0;
  int UseInven = 0;
  int UseShake = 0;
  int UsePad = 0;  // 0 none, else the first or second pad.
  int UseZoom = 0;
  std::string IfCat;  // A cat id, or "x".
  int ObjSatan = 0;   // 1 hides the briefing icon.
  std::string Success;
  std::string FailID, Fail;
  std::string Hint1, Hint2, Hint3;
  int ClearIQ = 0;
  WW_COLUMNS(idx, DBCode, Usable, GameID, Lv, Timer, ObjTitle, OnTitle, ActionLimit, UseInven,
             UseShake, UsePad, UseZoom, IfCat, ObjSatan, Success, FailID, Fail, Hint1, Hint2, Hint3,
             ClearIQ)
};

// The game that stands in for another in hard mode.
struct GameModeData {
  int idx = 0;
  int GameModes = 0;
  int ParentGameID = 0;
  int GameID = 0;
  WW_COLUMNS(idx, GameModes, ParentGameID, GameID)
};

// Limits that pay bonus IQ at a first clear. A negative limit does not apply.
struct GameChallenge {
  int idx = 0;
  int GameID = 0;
  int Challenge = 0;
  int BonusIQ = 0;
  int BestTry = 0, BestTime = 0, BestAction = 0;
  WW_COLUMNS(idx, GameID, Challenge, BonusIQ, BestTry, BestTime, BestAction)
};

// One page of a briefing or of the talk after a clear.
struct GameTalkData {
  int idx = 0;
  int GameID = 0;
  int PageID = 0;
  std::string CharID;  // "x" is narration.
  std::string Emotion;
  int FlipImg = 0;
  int RightPos = 0;
  std::string Text;
  std::string ImgName;
  int OffsetX = 0, OffsetY = 0, Width = 0, Height = 0;
  WW_COLUMNS(idx, GameID, PageID, CharID, Emotion, FlipImg, RightPos, Text, ImgName, OffsetX,
             OffsetY, Width, Height)
};

// What a first hard-mode clear pays.
struct LvToIQ {
  int idx = 0;
  int Lv = 0;
  int IQ = 0;
  WW_COLUMNS(idx, Lv, IQ)
};

// The coins that a first clear pays.
struct LvToCoin {
  int idx = 0;
  int Lv = 0;
  int Coin = 0;
  WW_COLUMNS(idx, Lv, Coin)
};

}  // namespace ww
