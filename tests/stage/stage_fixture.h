#pragma once

#include "data/box_manager.h"
#include "stage/game_scene_manager.h"
#include "tests/support/game_fixture.h"

namespace ww {

// The games of tests/resources.
inline constexpr int kPlainGame = 90001, kHardGame = 90002, kItemGame = 90003, kPadGame = 90004;
inline constexpr int kPlainStage = 901;

// A started game that can enter a stage as on a retry, and so without the briefing.
class StageFixture : public GameFixture {
 protected:
  using GameFixture::GameFixture;

  static void HandOver(int gameId) {
    Global.currentGameID = gameId;
    Global.selectedGameMode = gameId == kHardGame;
    Global.selectedStageID = kPlainStage;
    box().SetStages_Game(kPlainStage, kPlainGame);
    Global.currentStageData = std::make_shared<Stages>(box().GetStages(kPlainStage).value());
  }

  void Enter(int gameId) {
    HandOver(gameId);
    Global.isRetry = true;
    LoadScene("GameScene");
  }

  static GameSceneManager& game() { return *CurrentGame(); }
  static BoxManager& box() { return BoxManager::Instance(); }
};

}  // namespace ww
