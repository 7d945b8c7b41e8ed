// The game data's rows for chance games, the shop and notifications.
#pragma once

#include <string>

#include "data/sql/record.h"

namespace ww {

// A prize. A draw from 0 to 99 takes the first row of its group whose `RateCode` is above it.
struct RPSResult {
  int idx = 0;
  std::string ItemGroup;
  std::string Item;  // "SPCat", "RandomBox", "Coin", "Catfood" or "x".
  int EA = 0;
  int RateCode = 0;
  WW_COLUMNS(idx, ItemGroup, Item, EA, RateCode)
};

// The chance in percent of winning a throw, given the wins so far.
struct RPSWinRate {
  int idx = 0;
  int Sequence = 0;
  int Win = 0;
  int WinRate = 0;
  WW_COLUMNS(idx, Sequence, Win, WinRate)
};

// The chance in percent that so many wins pay the prize.
struct RPSGiftRate {
  int idx = 0;
  int Win = 0;
  int GiftRate = 0;
  WW_COLUMNS(idx, Win, GiftRate)
};

// The wheel's chances in percent. The rest loses.
struct RouletteRate {
  int idx = 0;
  int Lv = 0;
  int SPCat = 0, CatfoodX2 = 0, CatfoodX1 = 0, IQX50 = 0, IQX10 = 0;
  WW_COLUMNS(idx, Lv, SPCat, CatfoodX2, CatfoodX1, IQX50, IQX10)
};

// An item of the shop. `Cost_` is the former price ("0" for none), `Discount_` the price now.
struct ShopData {
  int idx = 0;
  std::string Extent;
  std::string ID;
  std::string Code;
  std::string Icon;
  int Catfood = 0;
  std::string Text_Kr;  // Shown in every language.
  std::string Cost_Kr, Discount_Kr;
  std::string Cost_En, Discount_En;
  std::string Cost_Jp, Discount_Jp;
  std::string Cost_TW, Discount_TW;
  WW_COLUMNS(idx, Extent, ID, Code, Icon, Catfood, Text_Kr, Cost_Kr, Discount_Kr, Cost_En,
             Discount_En, Cost_Jp, Discount_Jp, Cost_TW, Discount_TW)
};

// A notification text.
struct PushData {
  int idx = 0;
  int Usable = 0;
  int ID = 0;
  std::string MsgGroup;  // "Time12" or "Time18".
  std::string Text;
  WW_COLUMNS(idx, Usable, ID, MsgGroup, Text)
};

}  // namespace ww
