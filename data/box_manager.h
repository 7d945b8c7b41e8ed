#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/cat_definitions.h"
#include "data/records/home_definitions.h"
#include "data/records/home_progress.h"
#include "data/records/progress.h"
#include "data/records/stage_definitions.h"
#include "data/sql/storage_error.h"
#include "engine/core/singleton.h"

namespace ww {

class Database;
class SaveFile;

enum class TableCreation { Created, AlreadyThere, Failed };

// Holds the save, which it opens, or creates, on first use. Nothing is cached: a write survives a
// kill when its call returns, or else the call throws StorageError; it survives a power cut once a
// transaction or WaitForDisk has returned. Unless noted, a missing row reads as none, 0 or an empty
// list, and changing one does nothing.
class BoxManager final : public Singleton<BoxManager> {
 public:
  static constexpr const char* kObjectName = "[Box Manager]";

  BoxManager();
  ~BoxManager() override;

  // Hears of every failure, also of one that a callback would only log. It runs inside the failing
  // call, so it must neither write to the save nor close it.
  void SetErrorListener(std::function<void(const StorageError&)> listener);
  // Why the save did not open. It is logged once, and there is no new attempt until Close.
  const std::optional<StorageError>& openError() const { return openError_; }
  // The next operation opens the save again.
  void Close();
  // Renames the save that did not open, so that the next operation begins a new one. Gives the
  // name it now has.
  std::filesystem::path SetDamagedSaveAside();

  // Keeps all that `writes` does or, if it throws, nothing, and returns once it is on the disk: a
  // player's action, after which the game may show what it gained. Transactions nest.
  void Transaction(const std::function<void()>& writes);
  // Returns once the writes so far are on the disk. Inside a transaction, that one waits.
  void WaitForDisk();
  // Shows what a player gained only once it is on the disk: at once outside a transaction, else
  // when the outermost one has reached the disk, and never if that fails.
  void WhenKept(std::function<void()> show);

  // Version and tables, for SaveSetup. There is no version while the save does not open.
  std::optional<BoxVersion> GetBoxVersion();
  void SyncBoxVersion(int code, std::string_view version, std::string_view date);
  bool IsOldUser();
  void SyncOldUser(int oldUser);
  TableCreation TryCreateTable_UserCheck() { return TryCreateTable("UserCheck"); }
  TableCreation TryCreateTable_NewCats() { return TryCreateTable("NewCats"); }
  TableCreation TryCreateTable_UserAction() { return TryCreateTable("UserAction"); }
  TableCreation TryCreateTable_UserPriced() { return TryCreateTable("UserPriced"); }
  TableCreation TryCreateTable_DearCats() { return TryCreateTable("DearCats"); }
  TableCreation TryCreateTable_GameModeWins() { return TryCreateTable("GameModeWins"); }
  TableCreation TryCreateTable_ShopAds() { return TryCreateTable("ShopAds"); }
  TableCreation TryCreateTable_Coins() { return TryCreateTable("Coins"); }
  TableCreation TryCreateTable_BroadcastInfo() { return TryCreateTable("BroadcastInfo"); }
  TableCreation TryCreateTable_BroadcastInteriors() { return TryCreateTable("BroadcastInteriors"); }
  TableCreation TryCreateTable_BroadcastRecs() { return TryCreateTable("BroadcastRecs"); }
  TableCreation TryCreateTable_BroadcastFans() { return TryCreateTable("BroadcastFans"); }
  TableCreation TryCreateTable_BroadcastSubjects() { return TryCreateTable("BroadcastSubjects"); }
  TableCreation TryCreateTable_HomeItems() { return TryCreateTable("HomeItems"); }
  TableCreation TryCreateTable_HomeTiles() { return TryCreateTable("HomeTiles"); }
  TableCreation TryCreateTable_HomeHouses() { return TryCreateTable("HomeHouses"); }
  TableCreation TryCreateTable_HomeWalls() { return TryCreateTable("HomeWalls"); }

  // Held items and counters. A write makes the row if need be, and gives the new amount.
  int GetHavings(HaveID id);
  // Never refuses a cost: IQ, cat food and coins stop at 0.
  int AddHavings(HaveID id, int count);
  int SetHavings(HaveID id, int count);
  // As SetHavings, but gives 0.
  int AbsoluteHavings(HaveID id, int count);
  // Both give "0" and touch nothing while `Global.isUseCoin` is off. A leading "-" subtracts.
  std::string GetCoins();
  std::string AddCoins(std::string_view coin);
  int GetUserAction(UserActionID id);
  int AddUserAction(UserActionID id, int count);
  std::optional<UserPriced> GetUserPriced(std::string_view id);
  int AddUserPriced(std::string_view id, std::string_view item, int count);

  // From and to the settings in `Global`. Both also give the engine the language.
  void LoadSettings();
  void SyncSettings();
  std::vector<Prologues> GetPrologues_List();
  void AddPrologues(int id);
  // The zero date until one is stored.
  std::string GetShopAdsDate();
  void SyncShopAdsDate(std::string_view date);

  // Stages.
  std::optional<Stages> GetStages(int stageId);
  // Won or skipped.
  std::vector<Stages> GetStages_List_Win();
  // The lowest stage neither won nor skipped, or 1.
  int GetStages_FirstClosedStageID();
  // The highest stage really won, or 1.
  int GetStages_LastWinStageID();
  // The first child that is no bonus stage.
  int GetStages_NextStageID(int stageId);
  int GetStages_Retry(int stageId);
  void SetStages_Game(int stageId, int gameId);
  void SetStages_Win(int stageId);
  // A won stage stays won.
  void SetStages_WinToSkip(int stageId);
  // Whether there was one left to use.
  bool UseStages_Retry(int stageId);
  void SetStages_ChargeRetry(int stageId, int count);
  void SetStages_AdsComplete(int stageId);
  void SetStages_Gift(int stageId);
  void SetStages_ReviewStageOff(int stageId);
  void SetStages_ReviewAllOff();
  // Adds the stage if it is missing.
  void UpdateSyncStages(const StageData& data);
  // Also overwrites one that is there, keeping its win and retries unless `isInitStage`.
  void AbsoluteUpdateSyncStages(const StageData& data, bool isInitStage);

  // Games.
  int GetGames_Count();
  int GetGames_GameTry(int gameId);
  int GetGames_GameLv(int gameId);
  std::vector<Games> GetGames_List_Frees(int lv);
  void SetGames_Stage(int gameId, int stageId);
  void AddGames_GameTry(int gameId);
  void UpdateSyncGames(const GameData& data);
  // Also frees a game that is there and forgets its tries.
  void AbsoluteUpdateSyncGames(const GameData& data);
  // -1 for a game never played in hard mode.
  int GetGameModeWins_GameWin(int gameId);
  void SyncGameModeWins(int gameId, int gameMode, int gameWin);

  // Cats.
  std::vector<NewCats> GetNewCats_List();
  std::vector<NewCats> GetNewCats_ListRare(int rare);
  std::vector<NewCats> GetNewCats_List_RareInHome(int rare);
  // The rarest first.
  std::vector<NewCats> GetNewCats_ListAll();
  std::vector<NewCats> GetNewCats_List_InHome();
  // The cats of a kind that are not yet owned, and the sum of their weights. The list of special
  // cats holds only those whose thresholds are met, yet their sum counts all, so a draw can miss.
  std::vector<NewCats> GetNewCats_List_Fixed();
  int GetNewCats_SumDraw_Fixed();
  std::vector<NewCats> GetNewCats_List_SP();
  int GetNewCats_SumDraw_SP();
  // Whether the cat is owned.
  bool IsExistNewCats(std::string_view catId);
  std::optional<NewCats> GetNewCats(std::string_view catId);
  void SetNewCats_Home(std::string_view catId);
  // Slots count from 0 to 4.
  void SetNewCats_Idle(std::string_view catId, int idleIdx, int idleColor);
  // Going past `max` raises the stored level by one; `lv` plays no part.
  void SetNewCats_DearExp(std::string_view catId, int lv, int exp, int max);
  void UpdateSyncNewCats_Default(const CatData& data);
  std::vector<DearCats> GetDearCatsList();
  // Gives the slot a heart that waits to be rubbed.
  void SetDearCats(int idx, std::string_view catId, std::string_view time);
  void SetDearCats_Used(std::string_view catId);
  std::vector<Cats> GetCats_List_OldHome();

  // The home's decoration.
  // The placed pieces of a layer, in drawing order.
  std::vector<HomeItems> GetHomeItems_List(int tileType);
  // The piece that is drawn just before that cell.
  std::optional<HomeItems> GetHomeItems_LastLowPointItem(int tileType, int x, int y);
  int GetHomeItems_Count(int itemId);
  // Owned, but not placed.
  int GetHomeItems_UsableCount(int itemId);
  bool IsExistHomeItems(int itemId);
  bool IsExistHomeTiles(std::string_view tileType, int inId);
  bool IsExistHomeHouses(std::string_view group, int inId);
  bool IsExistHomeWalls(int wallId);
  // Wall set 1 while none is in use.
  HomeWalls GetHomeWalls_Used();
  HomeItems AddHomeItems(const HomeItemData& item);
  HomeTiles AddHomeTiles(const HomeTileSQLData& item);
  HomeHouses AddHomeHouses(const HomeHouseData& item);
  HomeWalls AddHomeWalls(const HomeWallData& item);
  // None if a piece of that item is on the cell already, in whatever layer.
  std::optional<HomeItems> AddAndSetHomeItems(const HomeItemData& item, int tileType, int x, int y);
  // Places a stored piece.
  void UpdateHomeItems_New(int itemId, int editTileType, int editX, int editY, int isSet);
  // Moves a placed piece, or stores it again.
  void UpdateHomeItems_Point(int itemId, int tileType, int x, int y, int editTileType, int editX,
                             int editY, int isSet);

  // The broadcast.
  // Makes an unnamed channel if there is none.
  BroadcastInfo GetBroadcastInfo();
  void SetBroadcastInfo(const BroadcastInfo& info);
  std::vector<BroadcastInteriors> GetBroacastInteriorsList_Group(int group);
  // Adds the furnishing if it is missing.
  void SyncBroacastInteriors(const BroadcastInteriorData& data, int owned);
  void UpdateBroacastInteriors_Owned(int id, int owned);
  std::vector<BroadcastRecs> GetBroacastRecs_List();
  void AddBroadcastRecs(std::string_view subjectId, std::string_view liveCat,
                        std::string_view coinProfit, int starProfit, std::string_view uploadTime);
  // Counts a payout, and starts the wait for the next one now.
  void UpdateBroadcastRecs_CountUp(int idx);
  void RemoveBroadcastRecs(int idx);
  std::vector<BroadcastFans> GetBroacastFans_List();
  // A fan of that name who is known already is given as stored.
  BroadcastFans AddBroadcastFans(std::string_view name, int color, int type, int character);
  bool IsExistBroadcastSubjects(std::string_view subjectId);
  void AddBroadcastSubjects(std::string_view subjectId);

 private:
  bool Open();
  Database& db();
  TableCreation TryCreateTable(std::string_view name);

  std::unique_ptr<SaveFile> file_;
  std::optional<StorageError> openError_;
  int transactions_ = 0;
  std::vector<std::function<void()>> kept_;
  std::function<void(const StorageError&)> errorListener_;
};

}  // namespace ww
