/*
 * Works out what a clear, a hard mode loss or a chance game gives, and writes the first two to the
 * save. PayClear picks the hard or the normal payment by the selected mode and runs it in one
 * transaction; both end in PayWin, which fills ClearRewards for the popups. The prize draws only
 * choose, and their caller pays. All draws of cats go through DrawCat.
 */
#include "stage/rewards.h"

#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/engine.h"

namespace ww {
namespace {

// Empty when the roll falls outside the candidates' weights.
std::string DrawCat(const std::vector<NewCats>& candidates, int limit) {
  if (candidates.empty() || limit <= 0) return "";
  // Walks the weights until the roll is used up. With weights 3 and 5, a roll of 4 leaves 1 after
  // the first cat and falls below zero at the second, which is drawn. A roll of 8 passes both and
  // gives the empty text.
  int roll = Random::Int(0, limit);
  for (const NewCats& cat : candidates) {
    if ((roll -= cat.Draw) < 0) return cat.CatID;
  }
  return "";
}

std::string ChooseRescuedCat(const Stages& stage, const GameData& game) {
  if (IsNone(stage.Rescue)) return "";
  BoxManager& box = BoxManager::Instance();
  // An "o" points to the cat named in the game's own data; any other text is the cat's id. A cat
  // that is none or already owned is replaced by a weighted draw.
  const std::string& named = stage.Rescue == "o" ? game.IfCat : stage.Rescue;
  if (!IsNone(named) && !box.IsExistNewCats(named)) return named;
  return DrawFixedCat();
}

int ChallengeBonus(int gameId, const Performance& performance) {
  const int tries = BoxManager::Instance().GetGames_GameTry(gameId);
  // A negative limit means no limit.
  const auto holds = [](float value, int limit) { return limit < 0 || value <= limit; };
  for (const GameChallenge& row : DBManager::Instance().GetGameChallengeList(gameId)) {
    // With no limit at all the row would hold for every try, so it is skipped. The first row that
    // holds wins, which makes the order of the list count.
    if (row.BestTry < 0 && row.BestTime < 0 && row.BestAction < 0) continue;
    if (holds(tries, row.BestTry) && holds(performance.playTime, row.BestTime) &&
        holds(performance.playCount, row.BestAction)) {
      return row.BonusIQ;
    }
  }
  return 0;
}

void PayWin(int iq, int level, ClearRewards& rewards) {
  BoxManager& box = BoxManager::Instance();
  rewards.addedIQ = iq;
  rewards.addedCoin = DBManager::Instance().GetLvToCoin(level);
  rewards.isBonusGame = true;
  // bonusIQ must be set before PayWin is called, as PayNormalClear does. A hard clear leaves it at
  // 0.
  box.AddHavings(HaveID::IQ, rewards.addedIQ + rewards.bonusIQ);
  box.AddCoins(ToText(rewards.addedCoin));
  if (Global.currentStageData) box.SetStages_Win(Global.currentStageData->StageID);
}

void PayHardClear(ClearRewards& rewards) {
  BoxManager& box = BoxManager::Instance();
  // Only a stored 1 stops the payment. The 2 that RecordHardLoss writes does not.
  if (box.GetGameModeWins_GameWin(Global.currentGameID) == 1) return;
  const int level = box.GetGames_GameLv(Global.currentGameID);
  PayWin(DBManager::Instance().GetLvToIQ(level), level, rewards);
  box.SyncGameModeWins(Global.currentGameID, Global.selectedGameMode, 1);
}

void PayNormalClear(const Stages& stage, const GameData& game, const Performance& performance,
                    ClearRewards& rewards) {
  BoxManager& box = BoxManager::Instance();
  if (stage.Win != 1) {
    rewards.resquedCat = ChooseRescuedCat(stage, game);
    if (!rewards.resquedCat.empty()) box.SetNewCats_Home(rewards.resquedCat);
    rewards.bonusIQ = ChallengeBonus(game.GameID, performance);
    if (rewards.bonusIQ > 0) box.AddUserAction(UserActionID::Challenges, 1);
    PayWin(game.ClearIQ, box.GetGames_GameLv(stage.GameID), rewards);
  }
  // Outside the check for a first win, so a repeated clear pays nothing but still resets the
  // stage's retries.
  if (const auto definition = DBManager::Instance().GetStageData(stage.StageID)) {
    box.SetStages_ChargeRetry(stage.StageID, definition->Retry);
  }
}

// `fallback` takes the place of a special cat when none can be drawn.
ChancePrize DrawPrize(const std::vector<RPSResult>& rows, const char* fallback) {
  const int roll = Random::Int(0, 100);
  // RateCode is a running upper bound, so the rows must come in rising order. With bounds 30, 70
  // and 100, a roll of 45 takes the second row. A roll above the last bound gives the default
  // prize, "x".
  const auto row = std::ranges::find_if(rows, [&](const auto& it) { return roll < it.RateCode; });
  if (row == rows.end()) return {};
  if (row->Item != "SPCat") return {row->Item, row->EA};
  std::string cat = DrawSpecialCat();
  if (cat.empty()) return {fallback};
  return {row->Item, row->EA, std::move(cat)};
}

}  // namespace

bool IsNone(std::string_view cell) { return cell.empty() || Trim(cell) == "x"; }

std::string DrawFixedCat() {
  BoxManager& box = BoxManager::Instance();
  return DrawCat(box.GetNewCats_List_Fixed(), box.GetNewCats_SumDraw_Fixed());
}

ClearRewards PayClear(const GameData& game, const Performance& performance) {
  BoxManager& box = BoxManager::Instance();
  // Read before the transaction, so these are the amounts without this clear's gain.
  ClearRewards rewards{.prevIQ = box.GetHavings(HaveID::IQ), .prevCoin = box.GetCoins()};
  if (Global.selectedGameMode != 0) {
    box.Transaction([&] { PayHardClear(rewards); });
  } else if (const auto stage = Global.currentStageData) {
    box.Transaction([&] { PayNormalClear(*stage, game, performance, rewards); });
    // Set only when the clear paid, so repeating a won stage does not count as a first clear.
    if (rewards.isBonusGame) Global.firstClearStageID = stage->StageID;
  }
  return rewards;
}

void RecordHardLoss(int gameId) {
  BoxManager& box = BoxManager::Instance();
  const bool wasWon = box.GetGameModeWins_GameWin(gameId) > 0;
  // A game that was won before gets 2, not 0. The value stays above 0, so NeedsBriefing still
  // treats the game as won.
  box.SyncGameModeWins(gameId, Global.selectedGameMode, wasWon ? 2 : 0);
}

std::string DrawSpecialCat() {
  BoxManager& box = BoxManager::Instance();
  return DrawCat(box.GetNewCats_List_SP(), box.GetNewCats_SumDraw_SP());
}

ChancePrize DrawChancePrize() {
  return DrawPrize(DBManager::Instance().GetRPSResultList(), "RandomBox");
}

ChancePrize DrawBoxPrize() {
  // A box must not fall back on another box: PayChancePrize would pay nothing for it.
  return DrawPrize(DBManager::Instance().GetRandomBoxResultList(), "x");
}

}  // namespace ww
