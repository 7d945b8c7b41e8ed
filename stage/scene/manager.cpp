/*
 * Ties GameSceneManager to the engine and to the app. Describe binds its fields and the names
 * under which buttons and popups reach its methods; OnCreate makes it the app's gameMgr, which
 * CurrentGame hands out, and asks the app to answer with InitComplete. The remaining methods are
 * small services for the rest of the class: finding a target by name, telling whether play is
 * paused, and blocking or freeing the screen.
 */
#include "app/app_manager.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {

namespace {

// A sensor may report a tilt by name; no stage's answer depends on it.
void IgnoreTilt(GameSceneManager&) {}

}  // namespace

WW_COMPONENT(GameSceneManager);

// Gives null when there is no AppManager yet as well as when no game has been set, so a caller has
// to check the result.
Ref<GameSceneManager> CurrentGame() {
  const Ref<AppManager> app = AppManager::Existing();
  return app ? app->gameMgr : nullptr;
}

// Messages are found by their text. The names given to SetCallback, such as "ClosedQuizPop", must
// match those here letter for letter; the compiler does not notice when one side is renamed.
void GameSceneManager::Describe(Type<GameSceneManager>& type) {
  using Self = GameSceneManager;
  type.Field("gameParent", &Self::gameParent).Required();
  // The one field that is not required, which is why the methods that use the block test it for
  // null first.
  type.Field("screenBlock", &Self::screenBlock);
  type.Field("limiter", &Self::limiter).Required();
  type.Field("timeIcon", &Self::timeIcon).Required();
  type.Field("touchIcon", &Self::touchIcon).Required();
  type.Field("limitCountTxt", &Self::limitCountTxt).Required();
  type.Field("catFoodCount", &Self::catFoodCount).Required();
  type.Field("satanIcon", &Self::satanIcon).Required();
  type.Field("resetIcon", &Self::resetIcon).Required();
  type.Field("titleNumber", &Self::titleNumber).Required();
  type.Field("invenList", &Self::invenList).Required();
  type.Field("invenListParent", &Self::invenListParent).Required();
  type.Field("prefInvenItem", &Self::prefInvenItem).Required();
  type.Field("joypad", &Self::joypad).Required();
  type.Field("joypad2", &Self::joypad2).Required();
  type.Field("popupParent", &Self::popupParent).Required();

  type.Message("InitComplete", &Self::InitComplete);
  type.Message("RefreshCatFood", &Self::RefreshCatFood);
  type.Message("ShakeResult", &Self::ShakeResult);
  type.Message("PicthResult", &IgnoreTilt);
  type.Message("WrongEffect", &Self::WrongEffect);
  type.Message("ClickedGoMain", &Self::ClickedGoMain);
  type.Message("ClickedMission", &Self::ClickedMission);
  type.Message("ClickedRetry", &Self::ClickedRetry);
  type.Message("ClickedHint", &Self::ClickedHint);

  type.Message("ClosedQuizPop", &Self::ClosedQuizPop);
  type.Message("ClosedHintPop", &Self::ClosedHintPop);
  type.Message("ClosedClearTalkPop", &Self::ClosedClearTalkPop);
  type.Message("ClosedRescuePop", &Self::ClosedRescuePop);
  type.Message("ClosedIQBonusPop", &Self::ClosedIQBonusPop);
  type.Message("CallbackBtnNextLevel", &Self::CallbackBtnNextLevel);
  type.Message("CallbackBtnGoHome", &Self::CallbackBtnGoHome);
  type.Message("CallbackBtnRetry", &Self::CallbackBtnRetry);
  type.Message("CallbackBtnSkip", &Self::CallbackBtnSkip);
  type.Message("CallbackBtnAdsCatfood", &Self::CallbackBtnAdsCatfood);
  type.Message("CallbackHardModeTryPop", &Self::CallbackHardModeTryPop);
  type.Message("CallbackHardModeGiveupPop", &Self::CallbackHardModeGiveupPop);
  type.Message("CallbackBtnMiniGame", &Self::CallbackBtnMiniGame);
  type.Message("CallbackBtnCatfoodRPSGame", &Self::CallbackBtnCatfoodRPSGame);
  type.Message("CallbackBtnAdsRPSGame", &Self::CallbackBtnAdsRPSGame);
  type.Message("CallbackEndRPSGamePop", &Self::CallbackEndRPSGamePop);
  type.Message("CallbackRandomBoxPop", &Self::CallbackRandomBoxPop);
  type.Message("ClosedRescuePop_Nolla", &Self::ClosedRescuePop_Nolla);
}

void GameSceneManager::OnCreate() {
  // Set before Init, so that CurrentGame already finds this object when InitComplete arrives.
  AppManager::Instance().gameMgr = this;
  AppManager::Instance().Init(&object(), "InitComplete");
}

void GameSceneManager::OnStart() { Global.scene = Scene::Game; }

void GameSceneManager::OnEnable() {
  // An enabling before the stage is initialised or has its data starts nothing, and neither does
  // one after an ending has been chosen.
  if (isInit_ && data && ending_ == Ending::None) StartRoutines();
}

// An unknown name gives null instead of an error.
Ref<Object> GameSceneManager::Named(std::string_view name) const {
  const auto found = clearTargets.find(name);
  return found == clearTargets.end() ? nullptr : found->second;
}

bool GameSceneManager::IsGamePause() const {
  // One reason is enough. The mission and hint popups each have a flag of their own, so closing
  // the one does not resume play while the other is open.
  return isMissionOn || isGameFinished || isHintOpen_ || isGamePause;
}

// Calls are not counted: a single ScreenFree undoes however many blocks came before it.
void GameSceneManager::ScreenBlock() {
  if (screenBlock) screenBlock->SetActive(true);
}

void GameSceneManager::AbsoluteScreenBlock() {
  ScreenBlock();
  // ScreenFree does not restore the old place among the siblings, so the block stays last after it
  // has been switched off.
  if (screenBlock) screenBlock->SetAsLastSibling();
}

void GameSceneManager::ScreenFree() {
  if (screenBlock) screenBlock->SetActive(false);
}

}  // namespace ww
