/*
 * Leads an engine straight into one game by preparing the save and the globals that the game scene
 * is entered with. PrepareGame comes first: it boots through StartUp, opens the stage in the save
 * and stores the chosen ids in Global. EnterGame reads those ids, books the try and loads the
 * scene. Outcome can then be asked how the game stands.
 */
#include "tools/playtest/player/game_entry.h"

#include "app/app_manager.h"
#include "app/boot.h"
#include "app/popups/public_popup_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/templates/scenes.h"
#include "stage/game_scene_manager.h"

namespace ww::playtest {
namespace {

constexpr int kHardMode = 1;
constexpr int kSpareStage = 999;

// The game that this one is the hard version of, or else itself.
int NormalGameOf(int gameId) {
  DBManager& data = DBManager::Instance();
  const auto isParent = [&](int id) {
    const auto hard = data.GetGameModeData(id, kHardMode);
    return hard && hard->GameID == gameId;
  };
  // The usual distance between the two ids is tried first, so 10012 asks about game 12. The whole
  // list is searched only if that fails.
  if (isParent(gameId - 10000)) return gameId - 10000;
  for (const GameData& game : data.GetGameDataListAll()) {
    if (isParent(game.GameID)) return game.GameID;
  }
  return gameId;
}

StageData StageOf(int gameId) {
  for (const StageData& stage : DBManager::Instance().GetNewStageList()) {
    if (stage.FixedGame == gameId) return stage;
  }
  // No stage holds this game, so it gets a made-up one under the spare number.
  return {.Usable = 1, .StageID = kSpareStage, .Lv = 1, .ObjImg = "x", .Gift = "x", .Rescue = "x"};
}

// Links stage and game in the save both ways, then marks the stages before it as won. The walk
// goes up the parents and stops at the first that is missing or already won: with 4 and 3 unwon
// and 2 won, opening 5 marks 4 and 3.
void OpenStage(const StageData& stage, int gameId) {
  BoxManager& box = BoxManager::Instance();
  box.UpdateSyncStages(stage);
  box.SetStages_AdsComplete(stage.StageID);
  box.SetStages_Game(stage.StageID, gameId);
  box.SetGames_Stage(gameId, stage.StageID);
  for (auto earlier = box.GetStages(stage.Parent); earlier && earlier->Win == 0;
       earlier = box.GetStages(earlier->Parent)) {
    box.SetStages_Win(earlier->StageID);
  }
}

}  // namespace

void StartUp(Engine& engine, const BuildFlags& flags) {
  Boot(engine, flags);
  // The start-up runs on without the title, which would lead to the map.
  Service<World>().DestroyScene();
  for (int frames = 0; !AppManager::Instance().isLoaded; ++frames) {
    // Gives up after as many steps as ten seconds hold, so a start-up that hangs becomes an error
    // and not an endless loop.
    if (frames > 10 * kStepsPerSecond) throw Error("the start-up does not end");
    engine.Step();
  }
  PublicPopupManager::Load();
}

void PrepareGame(Engine& engine, const GameSetUp& setUp) {
  if (!DBManager::Instance().GetGameData(setUp.gameId)) {
    throw Error("there is no game {}", setUp.gameId);
  }
  // Needed before the start-up, because a hard game decides which build flags to boot with.
  const int normalGame = NormalGameOf(setUp.gameId);
  const bool isHard = normalGame != setUp.gameId;
  StartUp(engine, isHard || setUp.isFull ? BuildFlags::Full() : BuildFlags::Shipped());

  const StageData stage = StageOf(normalGame);
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    box.AddPrologues(1);
    OpenStage(stage, normalGame);
    // A hard game has its normal version's stage won beforehand. Its own win is kept apart, under
    // the game mode, and is written only if isWon asks for it.
    if (isHard || setUp.isWon) box.SetStages_Win(stage.StageID);
    if (isHard && setUp.isWon) box.SyncGameModeWins(setUp.gameId, kHardMode, 1);
    if (setUp.catfood) box.SetHavings(HaveID::Catfood, *setUp.catfood);
  });
  Global.currentStageID = Global.selectedStageID = stage.StageID;
  // The hard game's own id, although the stage was looked up by the normal one.
  Global.currentGameID = setUp.gameId;
  Global.selectedGameMode = isHard ? kHardMode : 0;
}

void EnterGame() {
  BoxManager& box = BoxManager::Instance();
  const bool isHard = Global.selectedGameMode != 0;
  // Comes before the stage is read below, so the copy in Global already counts this try. A hard
  // game does not use up the stage's retries.
  if (!isHard) box.UseStages_Retry(Global.selectedStageID);
  box.AddGames_GameTry(Global.currentGameID);
  // Throws if the save has no such stage, so PrepareGame must have opened it.
  const Stages stage = box.GetStages(Global.selectedStageID).value();
  Global.currentStageData = std::make_shared<Stages>(stage);
  // For a hard game stage.Win says nothing, as PrepareGame sets it even for a first try. The wins
  // of the mode are counted instead.
  Global.isReplay = isHard ? box.GetGameModeWins_GameWin(Global.currentGameID) > 0 : stage.Win != 0;
  Global.isRetry = false;
  Global.isUsableMicrophone = AppManager::Instance().IsUserPermission(AppManager::kRecordAudio);
  // The shared popups outlive the scene, and the map is never left with one of them open.
  PublicPopupManager& shared = PublicPopupManager::Instance();
  for (UI_PopupBehaviour* popup : {shared.shop, shared.catBox, shared.hint}) {
    if (popup) popup->ClosePopup();
  }
  shared.CloseHint();
  shared.ResetHintLastStage();
  Service<Scenes>().Load("GameScene");
}

std::string Outcome() {
  const Ref<GameSceneManager> game = CurrentGame();
  if (!game) return "no game is running";
  if (game->ending() == Ending::None) return "the game goes on";
  if (game->ending() == Ending::Clear) return "clear";
  return game->failID().empty() ? "fail" : "fail " + game->failID();
}

}  // namespace ww::playtest
