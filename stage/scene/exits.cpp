/*
 * Carries out the ways a player leaves a stage. Buttons and popup answers first note in Global or
 * in the save what the next scene has to know, and then call one of three loaders, at once or
 * through LeaveAfterWait. Each loader blocks the screen and writes Global.scene before it asks for
 * the scene.
 */
#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "data/box_manager.h"
#include "engine/templates/scenes.h"
#include "services/firebase_manager.h"
#include "stage/game_scene_manager.h"

namespace ww {

void GameSceneManager::CallbackBtnNextLevel() {
  if (Global.isOnlyStage) return LoadGameScene();
  StartRoutine(LeaveAfterWait(&GameSceneManager::LoadMainScene));
}

void GameSceneManager::CallbackBtnGoHome() {
  StartRoutine(LeaveAfterWait(&GameSceneManager::LoadHomeScene));
}

void GameSceneManager::CallbackBtnRetry() { TryAgain(false); }

void GameSceneManager::CallbackBtnSkip() {
  // isReplay has to be read here, since LoadMainScene sets it to false.
  if (!Global.isReplay) Global.isNextMove = true;
  if (Global.currentStageData && Global.currentStageData->Review == 1) Global.isReviewOn = true;
  StartRoutine(LeaveAfterWait(&GameSceneManager::LoadMainScene));
}

void GameSceneManager::CallbackHardModeTryPop(const std::string& answer) {
  // Whatever is not exactly "closed", an empty answer included, counts as another try. The hard
  // loss is recorded on both ways: by TryAgain here, directly below.
  if (answer != "closed") return TryAgain(true);
  RecordHardLoss(gameID);
  StartRoutine(LeaveAfterWait(&GameSceneManager::LoadMainScene));
}

void GameSceneManager::CallbackHardModeGiveupPop() {
  RecordHardLoss(gameID);
  LoadMainScene();
}

void GameSceneManager::TryAgain(bool isHardLoss) {
  // The hard loss and the new try belong to one event, so they are written within one transaction.
  BoxManager::Instance().Transaction([&] {
    if (isHardLoss) RecordHardLoss(gameID);
    BoxManager::Instance().AddGames_GameTry(gameID);
  });
  Global.isRetry = true;
  StartRoutine(LeaveAfterWait(&GameSceneManager::LoadGameScene));
  FirebaseManager::Instance().GameContinue(ToText(gameID));
}

// Takes the loader as a member pointer, so that the exits share one wait. The block goes up first
// and so covers the 0.3 seconds; the loader's own call to ScreenBlock serves those who call it
// directly.
Routine GameSceneManager::LeaveAfterWait(void (GameSceneManager::*load)()) {
  ScreenBlock();
  co_await Seconds(0.3f);
  (this->*load)();
}

void GameSceneManager::LoadMainScene() {
  ScreenBlock();
  Global.isReplay = false;
  Global.scene = Scene::Main;
  QW_SceneManager::Instance().LoadScene(Scene::Main, true);
}

void GameSceneManager::LoadHomeScene() {
  ScreenBlock();
  Global.isReplay = false;
  Global.scene = Scene::Home;
  AppManager::Instance().CreateLoadingFadePop(Scene::Home);
}

// Unlike the other two loaders this one leaves isReplay as it is, so a replay that is tried again
// remains a replay.
void GameSceneManager::LoadGameScene() {
  ScreenBlock();
  Global.scene = Scene::Game;
  Service<Scenes>().Load("GameScene");
}

}  // namespace ww
