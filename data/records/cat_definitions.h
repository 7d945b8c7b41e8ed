// The game data's rows for cats.
#pragma once

#include <string>

#include "data/sql/record.h"

namespace ww {

// A cat. `Rescued` to `MiniWins` are what a special cat asks for before it can be drawn.
struct CatData {
  int idx = 0;
  std::string CatID;
  std::string CatType;  // "Fixed" or "SP".
  std::string ThemeID;
  int Rare = 0;
  int Draw = 0;  // Its weight in a draw.
  int Rescued = 0, MoreIQ = 0, Failed = 0, Challenges = 0, ClearLv = 0;
  int DearExps = 0, Spends = 0, MiniPlays = 0, MiniWins = 0;
  int Idle1 = 0, Color1 = 0;
  int Idle2 = 0, Color2 = 0;
  int Idle3 = 0, Color3 = 0;
  int Idle4 = 0, Color4 = 0;
  int Idle5 = 0, Color5 = 0;
  WW_COLUMNS(idx, CatID, CatType, ThemeID, Rare, Draw, Rescued, MoreIQ, Failed, Challenges, ClearLv,
             DearExps, Spends, MiniPlays, MiniWins, Idle1, Color1, Idle2, Color2, Idle3, Color3,
             Idle4, Color4, Idle5, Color5)
};

// A cat's pictures under Sprites/CatBig/, and its texts.
struct CatImgData {
  int idx = 0;
  std::string CatID;
  std::string Thumb;
  int ThumbW = 0, ThumbH = 0;
  std::string Rescue;
  int RescueW = 0, RescueH = 0;
  std::string Name;
  std::string Comment;
  WW_COLUMNS(idx, CatID, Thumb, ThumbW, ThumbH, Rescue, RescueW, RescueH, Name, Comment)
};

// An action that a cat can learn.
struct CatIdleData {
  int idx = 0;
  std::string CatID;
  int IdleID = 0;
  int Color = 0;
  int DearLv = 0;  // The affection level that it needs.
  int Cost = 0;
  int PosX = 0, PosY = 0, Width = 0, Height = 0;
  std::string IdleName;
  WW_COLUMNS(idx, CatID, IdleID, Color, DearLv, Cost, PosX, PosY, Width, Height, IdleName)
};

// The cat that replaces one of an old save.
struct CatConvertData {
  int idx = 0;
  std::string CatID;
  std::string ConvertID;
  WW_COLUMNS(idx, CatID, ConvertID)
};

// The reward for collecting a theme.
struct CatThemePriceData {
  int idx = 0;
  int NeedCat = 0;
  std::string ThemeID;
  std::string Item;
  int EA = 0;
  std::string Comment;
  WW_COLUMNS(idx, NeedCat, ThemeID, Item, EA, Comment)
};

// The experience that passes an affection level, by kind of cat.
struct CatDearLimit {
  int idx = 0;
  int DearLv = 0;
  int Fixed = 0;
  int Sp = 0;
  WW_COLUMNS(idx, DearLv, Fixed, Sp)
};

// What a heart may grant. A draw from 0 to 99 takes the first row whose `RateCode` is above it.
struct CatDearRate {
  int idx = 0;
  int DearExp = 0;
  int RateCode = 0;
  WW_COLUMNS(idx, DearExp, RateCode)
};

// How well a cat suits a broadcast subject.
struct CatAptitudeData {
  int idx = 0;
  std::string CatID;
  std::string SubjectID;
  int Stress = 0;
  int FamousBonus = 0;
  std::string SubjectName;
  WW_COLUMNS(idx, CatID, SubjectID, Stress, FamousBonus, SubjectName)
};

}  // namespace ww
