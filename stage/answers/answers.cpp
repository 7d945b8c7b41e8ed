#include "stage/game_scene_manager.h"

namespace ww {

void GameSceneManager::CustomResult(bool) {}
void GameSceneManager::CustomResult_GameOver(const std::string&) {}
void GameSceneManager::PlayActionResult(const std::string&) {}
void GameSceneManager::SelectObjectResult(Object*) {}
void GameSceneManager::KnockingResult(Object*) {}
void GameSceneManager::CutLineResult(const std::string&) {}
void GameSceneManager::ShakeResult() {}
void GameSceneManager::PicthResult(Vec3) {}
void GameSceneManager::ContactResult(const std::string&, const std::string&) {}
void GameSceneManager::CombineResult(const std::string&, const NameMap&) {}
bool GameSceneManager::UseItemContactResult(const std::string&, const NameMap&) { return false; }
void GameSceneManager::LinkedObjResult(const NameMap&) {}
void GameSceneManager::ObjectCheckResult(const NameMap&) {}
void GameSceneManager::SlideObjResult(const std::string&, Direction, float) {}
void GameSceneManager::ObjectTimerResult(const std::string&) {}
void GameSceneManager::MathResult(bool) {}
void GameSceneManager::TimeOutResult() {}

}  // namespace ww
