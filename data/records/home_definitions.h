// The game data's catalogues for the home and the broadcast. A text `Cost` is a decimal string;
// an upgrade's `Cost` and `UpRate` (percent) are those of leaving its level.
#pragma once

#include <string>

#include "data/sql/record.h"

namespace ww {

// A decoration for the home's grid.
struct HomeItemData {
  int idx = 0;
  int ItemID = 0;
  std::string Thumb;
  std::string Prefab;
  std::string Cost;
  int TileW = 0, TileH = 0;
  int LimitEA = 0;  // How many may be owned, or 0 for any number.
  WW_COLUMNS(idx, ItemID, Thumb, Prefab, Cost, TileW, TileH, LimitEA)
};

// A ground tile.
struct HomeTileSQLData {
  int idx = 0;
  std::string TileType;  // "FieldBot" or "RoofTop".
  int InID = 0;
  std::string Thumb;
  std::string Prefab;
  std::string Cost;
  WW_COLUMNS(idx, TileType, InID, Thumb, Prefab, Cost)
};

// A part of the house.
struct HomeHouseData {
  int idx = 0;
  std::string HouseGroup;
  int InID = 0;
  std::string Thumb;
  std::string Image;
  std::string Cost;
  WW_COLUMNS(idx, HouseGroup, InID, Thumb, Image, Cost)
};

// A set of four walls.
struct HomeWallData {
  int idx = 0;
  int WallID = 0;
  std::string Thumb;
  std::string PrefFront, PrefLeft, PrefRight, PrefBack;
  std::string Cost;
  WW_COLUMNS(idx, WallID, Thumb, PrefFront, PrefLeft, PrefRight, PrefBack, Cost)
};

// What a viewer may write.
struct BroadcastCommentData {
  int idx = 0;
  int TextIdx = 0;
  int FanType = 0;  // 0 viewer, 1 fan, 2 hater.
  int Character = 0;
  std::string Text;
  WW_COLUMNS(idx, TextIdx, FanType, Character, Text)
};

// A viewer's nickname.
struct BroadcastFanNameData {
  int idx = 0;
  int NickIdx = 0;
  std::string Nickname;
  WW_COLUMNS(idx, NickIdx, Nickname)
};

// Something to broadcast about.
struct BroadcastSubjectData {
  int idx = 0;
  std::string SubjectID;
  std::string Name;
  int NeedSubscribe = 0;
  int Cost = 0;
  WW_COLUMNS(idx, SubjectID, Name, NeedSubscribe, Cost)
};

// A channel grade and its range of subscribers, both ends included.
struct BroadcastGradeData {
  int idx = 0;
  int Grade = 0;
  int MinValue = 0, MaxValue = 0;
  WW_COLUMNS(idx, Grade, MinValue, MaxValue)
};

// The most viewers that taps can bring in.
struct BroadcastCameraData {
  int idx = 0;
  int Lv = 0;
  int Viewer = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, Viewer, UpRate, Cost)
};

// The revenue of a tap.
struct BroadcastComputerData {
  int idx = 0;
  int Lv = 0;
  int Revenue = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, Revenue, UpRate, Cost)
};

// The viewers that an automatic tap adds.
struct BroadcastStandData {
  int idx = 0;
  int Lv = 0;
  int AutoTab = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, AutoTab, UpRate, Cost)
};

// The percentage of viewers who subscribe.
struct BroadcastMicData {
  int idx = 0;
  int Lv = 0;
  float Subscribe = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, Subscribe, UpRate, Cost)
};

// A broadcast's length in seconds.
struct BroadcastGranmaData {
  int idx = 0;
  int Lv = 0;
  float GranmaTime = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, GranmaTime, UpRate, Cost)
};

// The taps that fill the satisfaction gauge.
struct BroadcastCatData {
  int idx = 0;
  int Lv = 0;
  float NeedTab = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, NeedTab, UpRate, Cost)
};

// A fever's length in seconds.
struct BroadcastFeverData {
  int idx = 0;
  int Lv = 0;
  float FeverTime = 0;
  int UpRate = 0;
  std::string Cost;
  WW_COLUMNS(idx, Lv, FeverTime, UpRate, Cost)
};

// A furnishing for one slot of the broadcast room.
struct BroadcastInteriorData {
  int idx = 0;
  int InteriorID = 0;
  int InteriorGroup = 0;
  int InIdx = 0;
  int Cost = 0;
  std::string Thumb;
  std::string Prefab;
  WW_COLUMNS(idx, InteriorID, InteriorGroup, InIdx, Cost, Thumb, Prefab)
};

}  // namespace ww
