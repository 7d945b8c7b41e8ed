// The save's rows for the home's decoration and the broadcast.
#pragma once

#include <string>

#include "data/sql/record.h"

namespace ww {

// An owned decoration. One that was never placed has -1 for its layer and cell.
struct HomeItems {
  int idx = 0;
  int ItemID = 0;
  std::string Thumb;
  std::string Prefab;
  std::string Cost;
  int TileType = 0;
  int TileW = 0, TileH = 0;
  int TileX = 0, TileY = 0;
  int IsSet = 0;
  WW_COLUMNS(idx, ItemID, Thumb, Prefab, Cost, TileType, TileW, TileH, TileX, TileY, IsSet)
};

// A bought ground tile.
struct HomeTiles {
  int idx = 0;
  std::string TileType;
  int InID = 0;
  std::string Thumb;
  std::string Prefab;
  std::string Cost;
  WW_COLUMNS(idx, TileType, InID, Thumb, Prefab, Cost)
};

// A bought part of the house.
struct HomeHouses {
  int idx = 0;
  std::string HouseGroup;
  int InID = 0;
  std::string Thumb;
  std::string Image;
  std::string Cost;
  WW_COLUMNS(idx, HouseGroup, InID, Thumb, Image, Cost)
};

// A bought set of walls.
struct HomeWalls {
  int idx = 0;
  int WallID = 0;
  std::string Thumb;
  std::string PrefFront, PrefLeft, PrefRight, PrefBack;
  std::string Cost;
  WW_COLUMNS(idx, WallID, Thumb, PrefFront, PrefLeft, PrefRight, PrefBack, Cost)
};

// The player's channel: its upgrade levels and the room's furnishings.
struct BroadcastInfo {
  int idx = 0;
  std::string LiveName;  // One space until it is named.
  int LiveGrade = 0;
  std::string Subscribe;
  int Camera = 0, Computer = 0, Stand = 0, Mic = 0, Granma = 0, CatLv = 0, Fever = 0;
  int Bed = 0, Shelf = 0, Window = 0, Desk = 0;
  int UploadLv = 0;
  std::string EndTime;  // Of the last broadcast.
  int Chair = 0, CameraDeco = 0, MicDeco = 0, Light = 0, Notebook = 0, Keyboard = 0;
  WW_COLUMNS(idx, LiveName, LiveGrade, Subscribe, Camera, Computer, Stand, Mic, Granma, CatLv,
             Fever, Bed, Shelf, Window, Desk, UploadLv, EndTime, Chair, CameraDeco, MicDeco, Light,
             Notebook, Keyboard)
};

// A furnishing that the player has seen.
struct BroadcastInteriors {
  int idx = 0;
  int InteriorID = 0;
  int InteriorGroup = 0;
  int InIdx = 0;
  std::string Cost;
  std::string Thumb;
  int Owned = 0;
  WW_COLUMNS(idx, InteriorID, InteriorGroup, InIdx, Cost, Thumb, Owned)
};

// An uploaded recording.
struct BroadcastRecs {
  int idx = 0;
  std::string SubjectID;
  std::string LiveCat;
  std::string CoinProfit;
  int StarProfit = 0;
  int ResultCount = 0;     // Payouts so far.
  std::string UploadTime;  // Or the time of the last payout.
  WW_COLUMNS(idx, SubjectID, LiveCat, CoinProfit, StarProfit, ResultCount, UploadTime)
};

// A fan of the channel.
struct BroadcastFans {
  int idx = 0;
  std::string FanName;
  int FanColor = 0;
  int FanType = 0;
  int Character = 0;
  WW_COLUMNS(idx, FanName, FanColor, FanType, Character)
};

// A bought subject.
struct BroadcastSubjects {
  int idx = 0;
  std::string SubjectID;
  WW_COLUMNS(idx, SubjectID)
};

}  // namespace ww
