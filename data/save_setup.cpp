#include "data/save_setup.h"

#include <utility>

#include "base/dates.h"
#include "base/global.h"
#include "data/db_manager.h"
#include "data/save/schema.h"
#include "engine/core/log.h"

namespace ww {
namespace {

constexpr int kStartingCatfood = 20;
constexpr int kUpdateGiftCatfood = 20;

// The last schema codes of the releases that upgrades must tell apart.
constexpr int kLastWithOldStageList = 3;
constexpr int kLastWithOldCats = 4;
constexpr int kLastBeforeRestart = 8;  // Wins and IQ from these do not carry over.

struct LaterTable {
  std::string_view name;
  TableCreation (BoxManager::*make)();
};

constexpr LaterTable kLaterTables[] = {
    {"UserCheck", &BoxManager::TryCreateTable_UserCheck},
    {"NewCats", &BoxManager::TryCreateTable_NewCats},
    {"UserAction", &BoxManager::TryCreateTable_UserAction},
    {"UserPriced", &BoxManager::TryCreateTable_UserPriced},
    {"DearCats", &BoxManager::TryCreateTable_DearCats},
    {"GameModeWins", &BoxManager::TryCreateTable_GameModeWins},
    {"ShopAds", &BoxManager::TryCreateTable_ShopAds},
};

struct FeatureTable {
  bool BuildFlags::*flag;
  TableCreation (BoxManager::*make)();
};

constexpr FeatureTable kFeatureTables[] = {
    {&BuildFlags::isUseCoin, &BoxManager::TryCreateTable_Coins},
    {&BuildFlags::isUseBroadcast, &BoxManager::TryCreateTable_BroadcastInfo},
    {&BuildFlags::isUseBroadcast, &BoxManager::TryCreateTable_BroadcastInteriors},
    {&BuildFlags::isUseBroadcast, &BoxManager::TryCreateTable_BroadcastRecs},
    {&BuildFlags::isUseBroadcast, &BoxManager::TryCreateTable_BroadcastFans},
    {&BuildFlags::isUseBroadcast, &BoxManager::TryCreateTable_BroadcastSubjects},
    {&BuildFlags::isUseExterior, &BoxManager::TryCreateTable_HomeItems},
    {&BuildFlags::isUseExterior, &BoxManager::TryCreateTable_HomeTiles},
    {&BuildFlags::isUseExterior, &BoxManager::TryCreateTable_HomeHouses},
    {&BuildFlags::isUseExterior, &BoxManager::TryCreateTable_HomeWalls},
};

// Ends the run for a reason that has been reported already.
struct GiveUp {};

void Stamp(BoxManager& box) {
  box.SyncBoxVersion(Global.DB_VERSION, ApplicationVersion(), DateText(Now()));
}

}  // namespace

bool SaveSetup::Step() {
  try {
    if (!std::exchange(isPlanned_, true)) Plan();
    if (steps_.empty()) return false;
    steps_.front()();
    steps_.pop_front();
    return !steps_.empty();
  } catch (const StorageError& error) {
    LogError("Cannot prepare the save: {}", error.what());
  } catch (const GiveUp&) {
  }
  steps_.clear();
  hasFailed_ = true;
  return false;
}

void SaveSetup::Plan() {
  const auto version = box_.GetBoxVersion();
  if (!version) throw GiveUp{};
  // A stamped code with games is a filled save that has lost its date, and is paid nothing again.
  // The blank code is an unfinished fill.
  if ((version->RecDate.empty() || version->RecDate == kZeroDate) &&
      (version->Code == kBlankSaveCode || box_.GetGames_Count() == 0)) {
    return PlanFill();
  }

  if (version->Code < Global.DB_VERSION) {
    PlanUpgrade(version->Code);
  } else {
    steps_.push_back([this] {
      if (Global.isUseDualStage) Global.isOldUser = box_.IsOldUser();
      MakeFeatureTables();
    });
  }
  // Unlike the fill, these two leave the frame of their last write to itself.
  steps_.push_back([] {});
}

// The first three steps only add what is missing, so they can be repeated.
void SaveSetup::PlanFill() {
  DBManager& data = DBManager::Instance();
  const auto add = [this](auto definitions, auto sync, bool isFirst = false) {
    steps_.push_back([this, definitions = std::move(definitions), sync, isFirst] {
      // A blank save has them all, unless an older release made it.
      if (isFirst) {
        for (const LaterTable& table : kLaterTables) MakeTable(table.make);
      }
      box_.Transaction([&] {
        for (const auto& definition : definitions) (box_.*sync)(definition);
      });
    });
  };
  add(Global.isUseDualStage ? data.GetNewStageList() : data.GetStageList(),
      &BoxManager::UpdateSyncStages, true);
  add(data.GetGameDataListAll(), &BoxManager::UpdateSyncGames);
  add(data.GetCatList(), &BoxManager::UpdateSyncNewCats_Default);
  steps_.push_back([this] { FinishFill(); });
}

void SaveSetup::FinishFill() {
  box_.Transaction([&] {
    MakeFeatureTables();
    box_.AddHavings(HaveID::Catfood, kStartingCatfood);
    Stamp(box_);
    box_.SyncOldUser(0);
  });
  Global.isOldUser = false;
  isFirstStart_ = true;
}

// All steps but the last can be repeated.
void SaveSetup::PlanUpgrade(int code) {
  for (const LaterTable& table : kLaterTables) {
    if (code < FirstCodeWithTable(table.name)) {
      steps_.push_back([this, table] { MakeTable(table.make); });
    }
  }
  for (const FeatureTable& table : kFeatureTables) {
    if (Global.*table.flag) steps_.push_back([this, table] { MakeTable(table.make); });
  }
  for (const CatData& cat : DBManager::Instance().GetCatList()) {
    steps_.push_back([this, cat] { box_.UpdateSyncNewCats_Default(cat); });
  }
  if (code <= kLastWithOldCats) PlanOldCats();
  steps_.push_back([this, code] { FinishUpgrade(code); });
}

void SaveSetup::PlanOldCats() {
  for (const Cats& cat : box_.GetCats_List_OldHome()) {
    if (const auto conversion = DBManager::Instance().GetCatConvertData(cat.CatID)) {
      steps_.push_back([this, id = conversion->ConvertID] { box_.SetNewCats_Home(id); });
    } else {
      Log("The old cat {} has no successor and stays behind", cat.CatID);
    }
  }
}

// Stages and games belong with the stamp: done twice, a new stage would come out bound to its game,
// and an upgrade that keeps failing would reset the player's wins at every attempt.
void SaveSetup::FinishUpgrade(int code) {
  DBManager& data = DBManager::Instance();
  const bool isRestart = code <= kLastBeforeRestart;
  const bool isOldUser = Global.isUseDualStage && code <= kLastWithOldStageList;
  box_.Transaction([&] {
    for (const StageData& stage : data.GetStageList_UpdateTarget(code)) {
      box_.AbsoluteUpdateSyncStages(stage, isRestart);
    }
    for (const GameData& game : data.GetGameDataList_UpdateTarget(code)) {
      box_.AbsoluteUpdateSyncGames(game);
    }
    if (isRestart) {
      box_.AbsoluteHavings(HaveID::IQ, 0);
      box_.AddHavings(HaveID::Catfood, kUpdateGiftCatfood);
    }
    Stamp(box_);
    if (isOldUser) box_.SyncOldUser(1);
  });
  if (isRestart) Global.isUpdatedPop = true;
  Global.isOldUser = isOldUser;
  isUpdated_ = true;
}

void SaveSetup::MakeTable(TableMaker maker) {
  box_.Transaction([&] {
    const TableCreation outcome = (box_.*maker)();
    if (outcome == TableCreation::Failed) throw GiveUp{};
    if (outcome != TableCreation::Created || maker != &BoxManager::TryCreateTable_Coins) return;
    // Coins were a held item until they had this table.
    if (const int coins = box_.GetHavings(HaveID::Coin); coins > 0) {
      box_.AddCoins(std::to_string(coins));
      box_.AddHavings(HaveID::Coin, -coins);
    }
  });
}

void SaveSetup::MakeFeatureTables() {
  for (const FeatureTable& table : kFeatureTables) {
    if (Global.*table.flag) MakeTable(table.make);
  }
}

}  // namespace ww
