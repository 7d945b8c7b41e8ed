/*
 * Keeps the player's amounts: holdings, coins, action counts and claimed rewards. Each add reads
 * the stored amount, writes the sum back and returns it, and a missing row counts as 0. Coins are
 * summed as decimal strings, the others as clamped ints.
 */
#include <algorithm>
#include <climits>
#include <cstdint>

#include "base/decimal.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/sql/rows.h"

namespace ww {
namespace {

// These are never below none, even if the save says so.
bool HasFloor(HaveID id) { return id == HaveID::IQ || id == HaveID::Catfood || id == HaveID::Coin; }

// A count that a save has at the end of the range stays there.
int Sum(int count, int added) {
  // Widened to 64 bits before adding, because an int overflow would be undefined and come too
  // early for the clamp.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + added, INT_MIN, INT_MAX));
}

}  // namespace

int BoxManager::GetHavings(HaveID id) {
  const int count =
      db().Field(&Havings::Haves, 0, "SELECT idx, ID, Haves FROM Havings WHERE ID = ?", {id});
  // Raised on reading too, so a stored IQ of -5 plus 10 gives 10, not 5.
  return HasFloor(id) ? std::max(count, 0) : count;
}

int BoxManager::AddHavings(HaveID id, int count) {
  const int sum = Sum(GetHavings(id), count);
  // Spending more than is held ends at 0: 3 Catfood less 5 leaves none.
  return SetHavings(id, HasFloor(id) ? std::max(sum, 0) : sum);
}

// Stores `count` as given; the floor is left to AddHavings and GetHavings.
int BoxManager::SetHavings(HaveID id, int count) {
  Sync(db(), "Havings", {{"ID", id}}, {{"Haves", count}});
  return count;
}

int BoxManager::AbsoluteHavings(HaveID id, int count) {
  SetHavings(id, count);
  return 0;
}

std::string BoxManager::GetCoins() {
  if (!Global.isUseCoin) return "0";
  return db().Field(&Coins::Coin, "0", "SELECT idx, Coin FROM Coins WHERE idx = 1");
}

std::string BoxManager::AddCoins(std::string_view coin) {
  // While coins are off, the stored amount is neither read nor changed.
  if (!Global.isUseCoin) return "0";
  std::string sum = Utility::CombineStringNumber(GetCoins(), coin);
  Sync(db(), "Coins", {{"idx", 1}}, {{"Coin", sum}});
  return sum;
}

int BoxManager::GetUserAction(UserActionID id) {
  return db().Field(&UserAction::EA, 0, "SELECT idx, ID, EA FROM UserAction WHERE ID = ?", {id});
}

int BoxManager::AddUserAction(UserActionID id, int count) {
  const int sum = Sum(GetUserAction(id), count);
  Sync(db(), "UserAction", {{"ID", id}}, {{"EA", sum}});
  return sum;
}

std::optional<UserPriced> BoxManager::GetUserPriced(std::string_view id) {
  return db().First<UserPriced>("SELECT idx, ID, Item, EA FROM UserPriced WHERE ID = ?", {id});
}

// The count adds up over claims, but `Item` is replaced by the latest one.
int BoxManager::AddUserPriced(std::string_view id, std::string_view item, int count) {
  const int sum = Sum(GetUserPriced(id).value_or(UserPriced{}).EA, count);
  Sync(db(), "UserPriced", {{"ID", id}}, {{"Item", item}, {"EA", sum}});
  return sum;
}

}  // namespace ww
