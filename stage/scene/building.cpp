/*
 * Builds the stage for the current game and sets up what surrounds it. InitComplete runs GameInit,
 * which reads the game's data, places its template, loads the popups of the ending and then shows
 * the briefing, controls and timers the data asks for. Later steps rely on gameContent and data,
 * either of which may be absent, so they test for them. The inventory methods keep the list of
 * items and redraw its cells whenever it changes.
 */
#include "app/scenes/broken_install.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/android_manager.h"
#include "services/sensors.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {
namespace {

// These fill the screen themselves, outside the stage area.
constexpr int kRootGames[] = {1000, 1001, 1003, 1004, 1005, 1006, 1007, 1008, 10047};

constexpr Color kBackdrop = Color::Rgb(0xFFF0DE);

float ShakeThreshold(int gameId) { return gameId == 36 ? 90 : gameId == 48 ? 30 : 120; }

}  // namespace

void GameSceneManager::InitComplete() {
  // Set first, because every step of GameInit looks things up by gameID.
  gameID = Global.currentGameID;
  GameInit();
  isInit_ = true;
}

void GameSceneManager::GameInit() {
  data = DBManager::Instance().GetGameData(gameID);
  limitTime = GetMaxLimitTime();
  actionLimit = data ? data->ActionLimit : 0;
  // Comes before the zoom, the controls and the clear targets, which all work on gameContent.
  CreateGame();
  ReadEndingPopups();

  if (StageZoom* zoom = gameParent->GetComponent<StageZoom>()) {
    const bool zooms = data && data->UseZoom == 1;
    // StageZoom is reached as an interface, so the cast crosses over to the component behind it.
    // On a reference it throws if there is none.
    dynamic_cast<Component&>(*zoom).SetEnabled(zooms);
    if (zooms) zoom->SetGameContent(gameContent);
  }
  titleNumber->text = Format("LV.{0}", Global.selectedStageID);
  // The exchange clears the retry mark as it reads it, so it suppresses one briefing and the next
  // stage decides afresh.
  if (!std::exchange(Global.isRetry, false) && NeedsBriefing()) CreateQuizPop();

  if (gameContent) {
    if (data) {
      SetUpControls();
      StartRoutines();
    }
    if (const auto targets = gameContent->GetComponent<ClearTargets>()) {
      clearTargets = targets->GetClearTarget();
    }
  }
  RefreshCatFood(BoxManager::Instance().GetHavings(HaveID::Catfood));
  // Keys pressed before the stage must not count.
  AndroidManager::Instance().ResetKeyLog();
}

// Read with the stage, once an engine, so that the tap that ends a try does not wait for them, nor
// the taps on what they offer: an item for an advert, more tries.
void GameSceneManager::ReadEndingPopups() {
  // The results are dropped on purpose; the calls are there for the loading.
  Utility::GetPrefabs_Game("ResultEffect");
  Utility::GetPrefabs_Public("GotItemPop");
  if (Global.selectedGameMode != 0) {
    Utility::GetPrefabs_Public("HardModeTryPop");
    return;
  }
  Utility::GetPrefabs_Public("ChargeRetryPop");
  for (const char* name : {"WrongPop", "GameSkipPop", "ClearTalkPop", "RescuePop", "IQBonusPop",
                           Global.isUseCoin ? "CorrectPop" : "NoCoinCorrectPop"}) {
    Utility::GetPrefabs_GamePopup(name);
  }
}

bool GameSceneManager::IsBuiltAtRoot() const { return std::ranges::count(kRootGames, gameID) > 0; }

void GameSceneManager::CreateGame() {
  const Ref<Object> original = Utility::GetPrefabs_Game(gameID);
  if (!original) return TellBrokenInstall(fmt::format("game {} has no template", gameID));

  const bool isAtRoot = IsBuiltAtRoot();
  gameContent = Instantiate(*original, isAtRoot ? nullptr : gameParent);
  gameContent->SetName(Format("Game{0}", gameID));
  // A game at the root keeps the scale and layout of its own template.
  if (!isAtRoot) {
    gameContent->transform().scale = Vec2(1);
    gameContent->transform().Stretch();
  }
  if (data && data->OnTitle == 1) gameContent->SetAsFirstSibling();

  const Ref<Image> backdrop = gameParent->GetComponent<Image>();
  // Behind a game at the root the backdrop is almost clear and lets taps through, since that game
  // does not lie inside gameParent. Elsewhere it is opaque and takes the taps that miss the game.
  backdrop->color = kBackdrop.WithAlpha(isAtRoot ? 1 / 255.0f : 1);
  backdrop->takesHits = !isAtRoot;
}

// In the normal mode a stage not yet won is briefed, as is a game started without a stage. In hard
// mode the game must be unwon and have a talk to show.
bool GameSceneManager::NeedsBriefing() const {
  if (Global.selectedGameMode == 0) {
    return !Global.currentStageData || Global.currentStageData->Win == 0;
  }
  return BoxManager::Instance().GetGameModeWins_GameWin(gameID) <= 0 &&
         DBManager::Instance().IsExistTalkQuiz(gameID);
}

void GameSceneManager::SetUpControls() {
  // Time goes before taps, as both use the same number box. A Timer of 30 with an ActionLimit of 5
  // shows the clock icon and not the touch icon.
  const bool isTimed = data->Timer > 0, isCounted = !isTimed && actionLimit > 0;
  limiter->SetActive(isTimed || isCounted);
  timeIcon->SetActive(isTimed);
  touchIcon->SetActive(isCounted);
  if (isCounted) RefreshActionCount(actionLimit);

  satanIcon->SetActive(data->ObjSatan != 1);
  invenList->SetActive(data->UseInven == 1);
  joypad->SetActive(data->UsePad == 1);
  joypad2->SetActive(data->UsePad == 2);

  // A sensor that comes with the template is kept as it is, with its own settings.
  if (data->UseShake == 1 && !gameContent->GetComponent<GyroSensor>()) {
    gameContent->AddComponent<GyroSensor>()->SetShakeEvent(ShakeThreshold(gameID), &object(),
                                                           "ShakeResult");
  }
  if (data->UsePad == 0) return;
  for (PadFigure* figure : gameContent->GetComponentsInChildren<PadFigure>()) {
    // If several figures are marked as starting targets, the last one found is used.
    if (figure->IsStartingTarget()) padTarget = &dynamic_cast<Component&>(*figure).object();
  }
}

void GameSceneManager::StartRoutines() {
  // Stopped first, so that a second start cannot leave two clocks counting at once.
  for (RoutineHandle* routine : {&coBestTimer_, &coTimer_, &coPad_}) routine->Stop();
  coBestTimer_ = StartRoutine(CountPlayTime());
  if (data->Timer > 0) coTimer_ = StartRoutine(StartCountTimer());
  if (data->UsePad != 0) coPad_ = StartRoutine(FollowPad());
}

void GameSceneManager::AddIventory(InventoryAction* item) {
  invens.push_back(item);
  RebuildInventory();
}

void GameSceneManager::RemoveIventory(InventoryAction* item) {
  const auto held = std::ranges::find(invens, item, &Ref<InventoryAction>::get);
  // The item leaves the list only if it is used up by its use; otherwise just the cells are
  // redrawn. The null test stops a null argument from matching an empty entry and being read.
  if (held != invens.end() && item && item->isUsingDelete) invens.erase(held);
  RebuildInventory();
}

void GameSceneManager::RebuildInventory() {
  Utility::ClearActiveChilds(*invenListParent);
  for (InventoryAction* item : invens) {
    if (!item) continue;
    const Ref<InvenListItem> cell = Instantiate(*prefInvenItem, invenListParent);
    cell->Init(item, gameID, item->GetObjID());
    cell->object().SetActive(true);
  }
}

}  // namespace ww
