#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/cat_definitions.h"
#include "data/records/home_definitions.h"
#include "data/records/reward_definitions.h"
#include "data/records/stage_definitions.h"
#include "engine/core/singleton.h"

namespace ww {

class Database;

// Reads the game data: every definition and every text. Texts are in the language of the moment.
// What has no row reads as none, an empty list, 0 or "".
class DBManager final : public Singleton<DBManager> {
 public:
  static constexpr const char* kObjectName = "[DB Manager]";
  static constexpr const char* kFileName = "game.db";

  DBManager();
  ~DBManager() override;

  // The next query opens the file again.
  void Close();
  // What keeps the file from being read whole: that it is missing or damaged. None when it reads.
  std::optional<std::string> FindDamage();

  std::string GetUIText(std::string_view id);

  // Stages.
  std::vector<StageData> GetStageList();
  std::vector<StageData> GetNewStageList();
  std::vector<StageData> GetStageList_UpdateTarget(int dbCode);
  // From the list that this player is on.
  std::optional<StageData> GetStageData(int stageId);

  // Games. The two lists fill only `Usable`, `GameID` and `Lv`.
  std::vector<GameData> GetGameDataListAll();
  std::vector<GameData> GetGameDataList_UpdateTarget(int dbCode);
  std::optional<GameData> GetGameData(int gameId);
  std::optional<GameModeData> GetGameModeData(int parentGameId, int gameMode);
  std::string GetGameFailText(int gameId, std::string_view failId);
  std::vector<GameTalkData> GetTalkQuizList(int gameId);
  bool IsExistTalkQuiz(int gameId);
  std::vector<GameTalkData> GetTalkClearList(int gameId);
  std::vector<GameChallenge> GetGameChallengeList(int gameId);
  std::vector<GameChallenge> GetGameChallengeList_ASC(int gameId);
  int GetLvToIQ(int lv);
  int GetLvToCoin(int lv);

  // Cats.
  std::vector<CatData> GetCatList();
  std::optional<CatImgData> GetCatImgData(std::string_view catId);
  // The same with the cat's name and description.
  std::optional<CatImgData> GetCatInfoData(std::string_view catId);
  std::vector<CatIdleData> GetCatIdleDataList(std::string_view catId);
  std::optional<CatIdleData> GetCatIdleData(std::string_view catId, std::string_view idleId);
  std::optional<CatConvertData> GetCatConvertData(std::string_view catId);
  std::vector<CatThemePriceData> GetCatThemePriceList();
  int GetCatDearLimit(std::string_view catType, int dearLv);
  std::vector<CatDearRate> GetCatDearRateList();
  // One row for each cat that can broadcast.
  std::vector<CatAptitudeData> GetCatAptitudeDataList_GroupCatID();
  std::optional<CatAptitudeData> GetCatAptitude(std::string_view subjectId, std::string_view catId);

  // Chance games, shop and notifications.
  std::vector<RPSResult> GetRPSResultList();
  std::vector<RPSResult> GetRandomBoxResultList();
  int GetRPSWinRate(int sequence, int win);
  int GetRPSGiftRate(int win);
  std::optional<RouletteRate> GetRouletteRate(int lv);
  std::optional<ShopData> GetShopData(std::string_view id);
  std::vector<ShopData> GetShopDataListforType(std::string_view type);
  std::vector<PushData> GetPushDataList(std::string_view group);

  // The home's decoration.
  std::vector<HomeItemData> GetHomeItemList();
  std::vector<HomeTileSQLData> GetHomeTileList(std::string_view tileType);
  std::vector<HomeHouseData> GetHomeHouseList(std::string_view group);
  std::vector<HomeWallData> GetHomeWallList();
  std::optional<HomeWallData> GetHomeWall(int wallId);

  // The broadcast.
  std::vector<BroadcastCommentData> GetBroadcastCommentDataList_FanType(int fanType, int character);
  std::vector<BroadcastFanNameData> GetBroadcastFanNameDataList_All();
  std::vector<BroadcastSubjectData> GetBroadcastSubjectDataList_All();
  int GetBroadcastGrade_MaxSubscribe();
  int GetBroadcastGrade(int subscribe);
  std::vector<BroadcastInteriorData> GetBroadcastInteriorList(int group);
  std::optional<BroadcastInteriorData> GetBroadcastInterior(int group, int inIdx);
  std::optional<BroadcastCameraData> GetBroadcastCamera(int lv);
  int GetBroadcastCamera_LastLv();
  std::optional<BroadcastComputerData> GetBroadcastComputer(int lv);
  int GetBroadcastComputer_LastLv();
  std::optional<BroadcastStandData> GetBroadcastStand(int lv);
  int GetBroadcastStand_LastLv();
  std::optional<BroadcastMicData> GetBroadcastMic(int lv);
  int GetBroadcastMic_LastLv();
  std::optional<BroadcastGranmaData> GetBroadcastGranma(int lv);
  int GetBroadcastGranma_LastLv();
  std::optional<BroadcastCatData> GetBroadcastCat(int lv);
  int GetBroadcastCat_LastLv();
  std::optional<BroadcastFeverData> GetBroadcastFever(int lv);
  int GetBroadcastFever_LastLv();

 private:
  Database& db();
  // Puts the current language's table suffix, one of four fixed texts, in place of "{}".
  static std::string Localised(std::string_view sql);
  std::vector<GameTalkData> TalkPages(std::string_view table, int gameId);

  std::unique_ptr<Database> database_;
};

inline std::string UiText(std::string_view id) { return DBManager::Instance().GetUIText(id); }

}  // namespace ww
