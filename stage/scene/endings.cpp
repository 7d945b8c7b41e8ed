/*
 * Ends a try and leads through the popups that follow. GameClear and GameOver both pass Decide,
 * which lets only the first ending through, and then start a routine that shows the mark and opens
 * the first popup. After a clear the steps form a chain of talk, rescued cat, IQ bonus and result:
 * each popup answers to the method that opens the next, and that method moves on by itself when it
 * has nothing to show. rewards_ is filled once in Clear and read by the whole chain.
 */
#include "app/app_manager.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/firebase_manager.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/clear_popups.h"
#include "stage/popups/dialogue.h"
#include "stage/popups/fail_popups.h"
#include "stage/result_effect.h"

namespace ww {
namespace {

// The stage stays in view this long before the first popup.
constexpr float kPauseBeforePopups = 1.6f;

}  // namespace

void GameSceneManager::GameClear(float time, bool isEffect) {
  if (Decide(Ending::Clear)) StartRoutine(Clear(time, isEffect));
}

void GameSceneManager::GameOver(float time, std::string fail_id, bool isEffect) {
  // The fail id is stored only after the ending is accepted, so a late call cannot change the text
  // of a fail already decided.
  if (!Decide(Ending::Fail)) return;
  failID_ = std::move(fail_id);
  StartRoutine(Fail(time, isEffect));
}

bool GameSceneManager::Decide(Ending ending) {
  // A clear and a fail may come close together, for example while Clear still waits out its delay.
  // The first one stands.
  if (ending_ != Ending::None) return false;
  ending_ = ending;
  isGameFinished = true;
  ScreenBlock();
  coBestTimer_.Stop();
  coTimer_.Stop();
  return true;
}

Routine GameSceneManager::Clear(float time, bool isEffect) {
  if (time > 0) co_await Seconds(time);
  ScreenBlock();
  if (isEffect) CreateResultEffect(true, false, ContentCentre());
  // Paid and saved before the first popup, so the popups only show what has already been given.
  // Without data the game goes in with its id alone.
  rewards_ = PayClear(data.value_or(GameData{.GameID = gameID}), {playTime, playCount});
  if (!rewards_.resquedCat.empty()) FirebaseManager::Instance().CatCollect(rewards_.resquedCat);
  // A hard clear has no talk and skips the pause. Its rewards hold neither a cat nor a bonus, so
  // the chain runs straight through to the result.
  if (Global.selectedGameMode != 0) co_return ClosedClearTalkPop();

  co_await Seconds(kPauseBeforePopups);
  const std::vector<GameTalkData> pages = DBManager::Instance().GetTalkClearList(gameID);
  if (pages.empty()) co_return ClosedClearTalkPop();
  const auto talk =
      CreatePopup<ClearTalkPopSetter>(Utility::GetPrefabs_GamePopup("ClearTalkPop"), popupParent);
  talk->Init(pages);
  talk->SetCallback(&object(), "ClosedClearTalkPop");
  talk->Open();
}

void GameSceneManager::ClosedClearTalkPop() {
  if (rewards_.resquedCat.empty()) return ClosedRescuePop();
  CreateRescuePop("RescuePop", rewards_.resquedCat, "ClosedRescuePop");
}

void GameSceneManager::CreateRescuePop(std::string_view name, const std::string& cat,
                                       std::string answer) {
  const Ref<Object> popup = PlacePopup(Utility::GetPrefabs_GamePopup(name), popupParent);
  const Ref<RescuePopup> rescue = popup->GetComponent<RescuePopup>();
  // Also serves the chance game, which passes another prefab and answer. The cat and the callback
  // are set before the popup is told to open.
  rescue->Init(cat);
  rescue->SetCallback(&object(), std::move(answer));
  popup->Send("OpenPopup");
}

void GameSceneManager::ClosedRescuePop() {
  if (rewards_.bonusIQ <= 0) return ClosedIQBonusPop();
  const auto bonus =
      CreatePopup<IQBonusPopSetter>(Utility::GetPrefabs_GamePopup("IQBonusPop"), popupParent);
  bonus->Init(rewards_.bonusIQ);
  bonus->SetCallback(&object(), "ClosedIQBonusPop");
  bonus->Open();
}

void GameSceneManager::ClosedIQBonusPop() {
  const std::string comment = data && !IsNone(data->Success) ? data->Success : "";
  // The names bind by position, so they must follow the order of the fields in ClearRewards.
  // Swapping two int fields there would still compile and show the wrong numbers.
  const auto& [cat, iq, addedIQ, bonusIQ, coin, addedCoin, isBonusGame] = rewards_;
  if (Global.isUseCoin) {
    const auto popup =
        CreatePopup<CorrectPopSetter>(Utility::GetPrefabs_GamePopup("CorrectPop"), popupParent);
    popup->Init(comment, iq, addedIQ, bonusIQ, coin, addedCoin, cat);
    // Kept so that StartChanceGame can switch off the roulette button once a round has begun.
    correctPop_ = popup;
  } else {
    const auto popup = CreatePopup<NoCoinCorrectPopSetter>(
        Utility::GetPrefabs_GamePopup("NoCoinCorrectPop"), popupParent);
    // Both variants carry the same object name, whichever prefab is used.
    popup->object().SetName("CorrectPop");
    popup->Init(comment, iq, addedIQ, bonusIQ, cat, isBonusGame);
    correctPop_ = popup;
  }
  correctPop_->SetCallback(&object(), "CallbackBtnGoHome", "CallbackBtnMiniGame",
                           "CallbackBtnNextLevel");
  correctPop_->Open();
}

Routine GameSceneManager::Fail(float time, bool isEffect) {
  if (time > 0) co_await Seconds(time);
  ScreenBlock();
  if (isEffect) CreateResultEffect(false, false, ContentCentre());
  co_await Seconds(kPauseBeforePopups);

  if (Global.selectedGameMode != 0) {
    const auto offer = CreatePopup<HardModeTryPopSetter>(
        Utility::GetPrefabs_Public("HardModeTryPop"), popupParent);
    offer->Init();
    offer->SetCallback(&object(), "CallbackHardModeTryPop");
    offer->Open();
  } else {
    const auto wrong =
        CreatePopup<WrongPopSetter>(Utility::GetPrefabs_GamePopup("WrongPop"), popupParent);
    wrong->Init(FailText());
    wrong->SetCallback(&object(), "CallbackBtnAdsCatfood", "CallbackBtnRetry", "CallbackBtnSkip");
    wrong->Open();
  }
  // Counted as soon as the popup is up, whatever the player then chooses.
  BoxManager::Instance().AddUserAction(UserActionID::Failed, 1);
  FirebaseManager::Instance().GameFail(ToText(gameID));
}

std::string GameSceneManager::FailText() const {
  if (failID_.empty()) return "";
  const std::string text = DBManager::Instance().GetGameFailText(gameID, failID_);
  // The texts of these games have a place for gameFailMemo. Others are returned untouched, so
  // braces in them are not read as a format.
  const bool quotesPlayer = gameID == 51 || gameID == 64 || gameID == 10051;
  return quotesPlayer ? Format(text, gameFailMemo) : text;
}

void GameSceneManager::WrongEffect() { CreateResultEffect(false, true, ContentCentre()); }

void GameSceneManager::WrongEffectPos(Vec2 pos) { CreateResultEffect(false, true, pos); }

// Of the part that is in view, since a stage may be zoomed and panned.
Vec2 GameSceneManager::ContentCentre() const {
  const Rect area = gameParent->transform().WorldBounds();
  const Rect stage = gameContent ? gameContent->transform().WorldBounds() : area;
  // With no overlap the cut below would give a rectangle turned inside out, so the area's centre
  // is used. With an area from 0 to 100 across and a stage from 50 to 250, the part in view is 50
  // to 100 and its centre 75.
  if (!stage.Overlaps(area)) return area.centre();
  return Rect{glm::max(stage.min, area.min), glm::min(stage.max, area.max)}.centre();
}

void GameSceneManager::CreateResultEffect(bool isCorrect, bool isEndObj, Vec2 pos) {
  // A game at the root is not laid out inside gameParent, so the position given is dropped and the
  // mark goes to the centre of the stage area.
  if (IsBuiltAtRoot()) pos = gameParent->transform().WorldBounds().centre();
  ShowResultEffect(isCorrect, isEndObj, *gameParent, pos);
  if (!isCorrect) AppManager::Instance().Vibration();
}

}  // namespace ww
