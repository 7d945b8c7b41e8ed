/*
 * Turns a tap on a stage into a running game, or into the popup that stands in its way.
 * `ClickedStageAction` sorts the taps, `EnterStage` finds and binds a game, `HandOver` writes it
 * to `Global`, and `StartTry` counts the try and loads the scene. Popups interrupt this path and
 * resume it through callbacks, which rely on the stage and game stored before they opened.
 */
#include "app/app_manager.h"
#include "app/popups/public_popup_manager.h"
#include "app/qw_scene_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/stage_map.h"
#include "mainscene/popups/small_pops.h"
#include "mainscene/popups/stage_notices.h"
#include "services/firebase_manager.h"

namespace ww {
namespace {

constexpr int kHardMode = 1;
// A hard game's `GameWin`. It is 0 or 2 after a fail.
constexpr int kNeverTried = -1, kWon = 1, kWonThenFailed = 2;

bool IsHardMode() { return Global.selectedGameMode == kHardMode; }

// A stage without a row counts as not won, which keeps the stages after it closed.
int WinOf(int stage) {
  const auto row = BoxManager::Instance().GetStages(stage);
  return row ? row->Win : 0;
}

// Whether the stage is bound to a game that this build has. A save from elsewhere, or a mangled
// one, may name a game that does not exist, and so the stage is bound anew.
bool IsBound(const Stages& row) {
  return row.GameID != 0 && DBManager::Instance().GetGameData(row.GameID).has_value();
}

// None when the stage's level has no free game left.
std::optional<int> ChooseGame(const Stages& row) {
  if (IsBound(row)) return row.GameID;
  const auto definition = DBManager::Instance().GetStageData(row.StageID);
  if (definition && definition->FixedGame != 0) return definition->FixedGame;
  const std::vector<Games> free = BoxManager::Instance().GetGames_List_Frees(row.Lv);
  if (free.empty()) return std::nullopt;
  return free[Random::Int(0, std::ssize(free))].GameID;
}

void BindGame(int stage, int game) {
  BoxManager& box = BoxManager::Instance();
  // Game and stage name each other, so both sides are written in one transaction.
  box.Transaction([&] {
    box.SetGames_Stage(game, stage);
    box.SetStages_Game(stage, game);
  });
}

// Tells the game scene what to play. A hard game stands in for its parent, and is never bound.
void HandOver(int stage, int game) {
  const auto hard = DBManager::Instance().GetGameModeData(game, kHardMode);
  // If the game has no hard counterpart, the normal one is played even in hard mode.
  Global.currentGameID = IsHardMode() && hard ? hard->GameID : game;
  // The row is read again because `BindGame` may just have changed it, and the caller's copy would
  // lack the new game. The stage must have a row, since the result is not checked.
  Global.currentStageData = std::make_shared<Stages>(*BoxManager::Instance().GetStages(stage));
}

}  // namespace

void MainSceneManager::ClickedStageAction(int stage) {
  const auto row = BoxManager::Instance().GetStages(stage);
  if (!row || row->Usable != 1) return AnnounceComingStage(stage);
  // A typed number skips the checks below for the parent and the ad. Empty text and "0" both mean
  // that nothing was typed.
  if (!inputStage->text().empty() && inputStage->text() != "0") return EnterWithTypedGame(*row);
  // Stage 1 has no parent to ask about. For the others any `Win` but 0 on the parent will do,
  // while `AnnounceComingStage` wants exactly 1.
  if (stage >= 2 && WinOf(row->Parent) == 0) return;

  Global.selectedStageID = stage;
  if (row->Ads == 0) return EnterStage(*row);
  // The popup's callback takes no argument, so the stage is kept here for it.
  selectedAdsStage = stage;
  CreateBlockedStagePop(stage);
  PlaySfx(SoundCode::SFX_2);
}

void MainSceneManager::EnterStage(const Stages& row) {
  const std::optional<int> game = ChooseGame(row);
  if (!game) return;
  // The binding has to precede `HandOver`, which copies the stored row for the game scene.
  if (!IsBound(row)) BindGame(row.StageID, *game);
  HandOver(row.StageID, *game);

  if (IsHardMode()) {
    // Hard mode asks for a normal win on the stage first, and then for the gate of the hard game
    // itself.
    if (row.Win == 0) {
      CreateBlockedHardModePop();
      PlaySfx(SoundCode::SFX_2);
    } else if (PassesHardModeGate()) {
      StartTry();
    }
    return;
  }
  const auto definition = DBManager::Instance().GetStageData(row.StageID);
  // `UseStages_Retry` stands last, so it is called only for stages whose definition has a `Retry`
  // above 0.
  if (definition && definition->Retry > 0 && !BoxManager::Instance().UseStages_Retry(row.StageID)) {
    return CreateChargeRetryPop(row.StageID);
  }
  if (row.Win == 1) Global.isReplay = true;
  StartTry();
}

void MainSceneManager::EnterWithTypedGame(const Stages& row) {
  const std::optional<int> game = ParseInt(inputStage->text());
  // The stage keeps its game for good, so a slip of the finger must not be stored.
  if (!game || !DBManager::Instance().GetGameData(*game)) return;
  Global.selectedStageID = row.StageID;
  BindGame(row.StageID, *game);
  HandOver(row.StageID, *game);
  // If the gate opens its popup, the game goes on from `CallbackHardModeTryPop` with what
  // `HandOver` has stored.
  if (IsHardMode() && !PassesHardModeGate()) return;
  // This path counts the try but does not send the reports of `StartTry`.
  BoxManager::Instance().AddGames_GameTry(Global.currentGameID);
  LoadGameScene();
}

void MainSceneManager::AnnounceComingStage(int stage) {
  const auto definition = DBManager::Instance().GetStageData(stage);
  // A stage to come is announced only to a player who has won the one before it. Otherwise the tap
  // does nothing.
  if (!definition || WinOf(definition->Parent) != 1) return;
  CreateStageComingPop();
  PlaySfx(SoundCode::SFX_2);
}

// A try after a fail has to be paid for, and goes on in the popup's answer.
bool MainSceneManager::PassesHardModeGate() {
  // `HandOver` must have run, because this looks up the game that it stored.
  const int gameWin = BoxManager::Instance().GetGameModeWins_GameWin(Global.currentGameID);
  if (gameWin == kWon) Global.isReplay = true;
  // A won game (1) and an untried one (-1) pass at once. After a fail, 0 or 2, the popup opens and
  // the caller must stop.
  if (gameWin == kWon || gameWin == kNeverTried) return true;
  CreateHardModeTryPop();
  return false;
}

void MainSceneManager::CallbackHardModeTryPop(const std::string& msg) {
  if (msg == "closed") return;
  const int gameWin = BoxManager::Instance().GetGameModeWins_GameWin(Global.currentGameID);
  // A 2 is a replay as well, since the game was won before the fail. A 0 is not.
  if (gameWin == kWon || gameWin == kWonThenFailed) Global.isReplay = true;
  StartTry();
}

void MainSceneManager::StartTry() {
  BoxManager::Instance().AddGames_GameTry(Global.currentGameID);
  LoadGameScene();
  FirebaseManager::Instance().GameStart(ToText(Global.currentGameID));
  FirebaseManager::Instance().StageStart(ToText(Global.selectedStageID));
}

void MainSceneManager::LoadGameScene() {
  PublicPopupManager::Instance().ResetHintLastStage();
  ScreenBlock();
  // The permission is read at each load, so one granted or withdrawn since the last game counts.
  Global.isUsableMicrophone = AppManager::Instance().IsUserPermission(AppManager::kRecordAudio);
  Global.scene = Scene::Game;
  QW_SceneManager::Instance().LoadScene(Scene::Game, true);
}

void MainSceneManager::CreateBlockedStagePop(int stage_id) {
  OpenPop<BlockedStagePopSetter>("BlockedStagePop", stage_id)
      ->SetCallback(&object(), "CallbackBlockedStagePop");
}

void MainSceneManager::CreateBlockedHardModePop() {
  OpenPop<BlockedHardModePopSetter>("BlockedHardModePop", "BlockedHardMode");
}

void MainSceneManager::CreateHardModeTryPop() {
  OpenPop<HardModeTryPopSetter>(Utility::GetPrefabs_Public("HardModeTryPop"))
      ->SetCallback(&object(), "CallbackHardModeTryPop");
}

void MainSceneManager::CreateChargeRetryPop(int stage_id) {
  OpenPop<ChargeRetryPopSetter>(Utility::GetPrefabs_Public("ChargeRetryPop"), stage_id);
}

void MainSceneManager::CreateStageComingPop() { OpenPop<StageComingPopSetter>("StageComingPop"); }

void MainSceneManager::CallbackBlockedStagePop() {
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] { box.SetStages_AdsComplete(selectedAdsStage); });
  StartRoutine(WalkOntoUnlockedStage(selectedAdsStage));
}

void MainSceneManager::CallbackBlockedHardModePop(const std::string& msg) {
  DebugLog("CallbackBlockedHardModePop {}", msg);
}

Routine MainSceneManager::WalkOntoUnlockedStage(int stage) {
  co_await EndOfFrame();
  const Ref<MapStageSetter> node = content->Node(stage);
  // A stage that has no node on the map ends here, with neither walk nor sound.
  if (!node) co_return;
  node->RemoveAds();
  node->RefreshUI(true);
  // She starts from the parent's node, which is where a barred stage keeps her waiting.
  MoveNolla(node->GetStageData()->Parent, stage);
  PlaySfx(SoundCode::SFX_6);
}

}  // namespace ww
