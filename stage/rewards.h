// What the end of a try writes to the save. Each payment is one transaction.
#pragma once

#include <string>
#include <string_view>

namespace ww {

struct GameData;

// The game data writes "x", or nothing, for none.
bool IsNone(std::string_view cell);

// An unowned "Fixed" cat by weight, or the empty text when none is left.
std::string DrawFixedCat();

// How the try went, for the challenges.
struct Performance {
  float playTime = 0;
  int playCount = 0;
};

// What a clear paid, and what was held before it.
struct ClearRewards {
  std::string resquedCat;
  int prevIQ = 0, addedIQ = 0, bonusIQ = 0;
  std::string prevCoin = "0";
  int addedCoin = 0;
  bool isBonusGame = false;  // It was a clear that pays.
};

// For the stage and the mode that `Global` hands over.
ClearRewards PayClear(const GameData& game, const Performance& performance);
// After a fail or a give-up.
void RecordHardLoss(int gameId);

// A prize of the chance game: "SPCat", "Catfood", "Coin", "RandomBox", or "x" for nothing.
struct ChancePrize {
  std::string Item = "x";
  int EA = 1;
  std::string cat;
};

// An unowned special cat, or the empty text: the roll may fall on one whose needs are not met.
std::string DrawSpecialCat();
ChancePrize DrawChancePrize();
ChancePrize DrawBoxPrize();

}  // namespace ww
