/*
 * Answers the buttons around a running stage: leaving, the mission, another try and the hint. Each
 * click plays its sound and then loads a scene, gives an answer or opens a popup, which is told by
 * name which method to call back. While the mission or hint popup is open its flag makes
 * IsGamePause true.
 */
#include "app/popups/public_popup_manager.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/dialogue.h"
#include "stage/popups/fail_popups.h"

namespace ww {

void GameSceneManager::RefreshCatFood(int ea) { catFoodCount->text = Format("<sprite=0>{0}", ea); }

void GameSceneManager::ClickedGoMain() {
  PlaySfx(SoundCode::SFX_2);
  if (Global.isOnlyStage) return LoadGameScene();
  // Mode 0 leaves at once. In other modes the player is asked first, and the hard loss is recorded
  // when CallbackHardModeGiveupPop is called, not by this click.
  if (Global.selectedGameMode == 0) return LoadMainScene();
  CreateHardModeGiveupPop();
}

void GameSceneManager::CreateHardModeGiveupPop() {
  const auto giveUp = CreatePopup<HardModeGiveupPopSetter>(
      Utility::GetPrefabs_GamePopup("HardModeGiveupPop"), popupParent);
  giveUp->Init();
  giveUp->SetCallback(&object(), "CallbackHardModeGiveupPop");
  giveUp->Open();
}

void GameSceneManager::ClickedMission() {
  PlaySfx(SoundCode::SFX_2);
  // There this button is the answer.
  if (gameID == 73) return CustomResult(true);
  CreateQuizPop();
}

void GameSceneManager::CreateQuizPop() {
  // Comes before the flag: without data no popup would open, and nothing would call ClosedQuizPop
  // for a mission that had been switched on.
  if (!data) return;
  isMissionOn = true;
  const auto quiz =
      CreatePopup<QuizPopSetter>(Utility::GetPrefabs_GamePopup("QuizPop"), popupParent);
  quiz->Init(*data);
  quiz->SetCallback(&object(), "ClosedQuizPop");
  quiz->Open();
}

void GameSceneManager::ClickedRetry() {
  PlaySfx(SoundCode::SFX_2);
  BoxManager::Instance().AddGames_GameTry(gameID);
  Global.isRetry = true;
  LoadGameScene();
}

void GameSceneManager::ClickedHint() {
  PlaySfx(SoundCode::SFX_2);
  if (!data) return;
  // Stays set until the popup calls ClosedHintPop, and holds the pad's figure still for that time.
  isHintOpen_ = true;
  PublicPopupManager::Load();
  PublicPopupManager::Instance().OpenHint(*data, isOnHint1_, isOnHint2_, isOnHint3_, &object(),
                                          "ClosedHintPop");
}

void GameSceneManager::ClosedHintPop() {
  isHintOpen_ = false;
  PublicPopupManager::Instance().CloseHint();
}

}  // namespace ww
