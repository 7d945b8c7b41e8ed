// One manager lives for one try of one stage: a retry loads the scene again. Stages and popups
// reach it through CurrentGame(). The sources are in stage/scene/, the answer tables in
// stage/answers/.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/upper_rooms.h"
#include "data/records/stage_definitions.h"
#include "engine/engine.h"
#include "stage/content.h"
#include "stage/direction.h"
#include "stage/rewards.h"

namespace ww {

class ClearPopSetter;
class InvenListItem;
class InventoryAction;
class Label;

// The top bar's buttons, for stage objects that stand in for one. `Satan` is the mission.
enum class UIAction { Satan, Home, Retry, Hint };
constexpr auto EnumNames(UIAction) { return std::array{"Satan", "Home", "Retry", "Hint"}; }

enum class Ending { None, Clear, Fail };

// Builds the stage of `Global.currentGameID`, keeps its clocks and limits, and ends it.
class GameSceneManager final : public Component, public Pausable {
 public:
  Ref<Object> gameParent;
  Ref<Object> screenBlock;
  Ref<Object> limiter, timeIcon, touchIcon;
  Ref<Label> limitCountTxt;
  Ref<Label> catFoodCount;
  Ref<Object> satanIcon, resetIcon;
  Ref<Label> titleNumber;
  Ref<Object> invenList, invenListParent;
  Ref<InvenListItem> prefInvenItem;
  Ref<Object> joypad, joypad2;
  Ref<Object> popupParent;

  // The state of the try that stages and the answer tables use.
  int gameID = 1;
  std::optional<GameData> data;
  Ref<Object> gameContent;
  NamedObjects clearTargets;
  float limitTime = 99;
  int actionLimit = 0;  // 0 is no limit.
  int touchCount = 0;
  int playCount = 0;
  float playTime = 0;  // In steps of half a second.
  bool isMissionOn = false;
  bool isGamePause = false;  // The stage's own pause; the hint popup has another.
  bool isGameFinished = false;
  std::vector<Ref<InventoryAction>> invens;
  NameMap resultObjs;
  Ref<Object> padTarget;
  std::string customTextID;

  static void Describe(Type<GameSceneManager>& type);

  // The stage.
  void InitComplete();
  bool IsInit() const { return isInit_; }
  Ref<Object> GetGameContent() const { return gameContent; }
  // One of `clearTargets`, or none.
  Ref<Object> Named(std::string_view name) const;
  float GetZoomRate() const { return gameContent->transform().scale.x; }

  // Pause and blocker. Stages ask IsScreenBlocked before they react to a touch, and IsGamePause
  // before they advance a clock.
  bool IsGamePause() const override;
  void SetGamePause(bool isBool) { isGamePause = isBool; }
  bool IsGameFinished() const { return isGameFinished; }
  bool IsHintOpen() const { return isHintOpen_; }
  void SetGameFinished(bool isBool) { isGameFinished = isBool; }
  bool IsScreenBlocked() const { return screenBlock && screenBlock->IsActive(); }
  void ScreenBlock();
  // Covers the open popups too.
  void AbsoluteScreenBlock();
  void ScreenFree();

  // Limits.
  float GetLimitTime() const { return limitTime; }
  float GetMaxLimitTime() const { return data ? data->Timer : 0; }
  void StopTimer() { coTimer_.Stop(); }
  // Gives the touches left. Running out of them ends nothing by itself.
  int CountTouch(bool is_effect, Vec2 pos);
  int GetRestTouchCount() const { return std::max(actionLimit - touchCount, 0); }
  int GetTouchCount() const { return touchCount; }
  void RefreshActionCount(int ea);

  // The pad.
  void SetPadSpeed(float speed) { padSpeed_ = speed; }
  void StopPadAction() { padTarget = nullptr; }

  // The top bar.
  Ref<Object> GetResetIcon() const { return resetIcon; }
  Ref<Label> GetTitleNumber() const { return titleNumber; }
  void RefreshCatFood(int ea);
  void ClickedGoMain();
  void ClickedMission();
  void ClickedRetry();
  void ClickedHint();
  void SetOnHint1() { isOnHint1_ = true; }
  void SetOnHint2() { isOnHint2_ = true; }
  void SetOnHint3() { isOnHint3_ = true; }

  // The inventory.
  void AddIventory(InventoryAction* item);
  // Only an item with `isUsingDelete` leaves.
  void RemoveIventory(InventoryAction* item);
  Ref<Object> GetInvenContent() const { return invenListParent; }
  Vec2 GetLastInvenItemPos() const { return lastInvenItemPos_; }
  void SetLastInvenItemPos(Vec2 pos) { lastInvenItemPos_ = pos; }

  // Endings. The first call of a try decides it, delayed or not, and later ones do nothing.
  void GameClear(bool isEffect) { GameClear(0, isEffect); }
  void GameClear(float time, bool isEffect);
  void GameOver(bool isEffect) { GameOver(0, "", isEffect); }
  void GameOver(std::string fail_id, bool isEffect) { GameOver(0, std::move(fail_id), isEffect); }
  void GameOver(float time, std::string fail_id, bool isEffect);
  void GameOver(const char*) = delete;  // Would pass for a bool.
  Ending ending() const { return ending_; }
  const std::string& failID() const { return failID_; }
  // Fills the "{0}" of the fail texts that have one.
  std::string gameFailMemo;
  void SetGameFailMemo(std::string fail_memo) { gameFailMemo = std::move(fail_memo); }
  // Mark a wrong move, over the stage or at a point; the stage goes on.
  void WrongEffect();
  void WrongEffectPos(Vec2 pos);

  // Reports, which the answer tables turn into endings.
  void CustomResult(bool isCorrect);
  void CustomResult_GameOver(const std::string& wrong_text_id);
  void PlayActionResult(const std::string& go_name);
  void SetCustomFailText(std::string text_id) { customTextID = std::move(text_id); }
  void SelectObjectResult(Object* go);
  void KnockingResult(Object* go);
  void CutLineResult(const std::string& go_name);
  void ShakeResult();
  // No game answers a tilt this way: sensors report through their own keys.
  void PicthResult(Vec3) {}
  void ContactResult(const std::string& go_name, const std::string& tgt_name);
  void CombineResult(const std::string& go_name, const NameMap& results);
  // Whether the item was used.
  bool UseItemContactResult(const std::string& item_id, const NameMap& results);
  void LinkedObjResult(const NameMap& results);
  void ObjectCheckResult(const NameMap& results);
  void SlideObjResult(const std::string& go_name, Direction direction, float distance);
  void ObjectTimerResult(const std::string& go_name);
  void MathResult(bool isCorrect);
  // The countdown's own report.
  void TimeOutResult();

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

 private:
  // building.cpp
  void GameInit();
  void CreateGame();
  static void ReadEndingPopups();
  bool IsBuiltAtRoot() const;
  bool NeedsBriefing() const;
  void SetUpControls();
  void StartRoutines();
  void RebuildInventory();

  // clocks.cpp
  Routine CountPlayTime();
  Routine StartCountTimer();

  // pad.cpp
  Routine FollowPad();
  void StepPadTarget();

  // top_bar.cpp
  void CreateHardModeGiveupPop();
  void CreateQuizPop();
  void ClosedQuizPop() { isMissionOn = false; }
  void ClosedHintPop();

  // endings.cpp
  bool Decide(Ending ending);
  Routine Clear(float time, bool isEffect);
  Routine Fail(float time, bool isEffect);
  Vec2 ContentCentre() const;
  void CreateResultEffect(bool isCorrect, bool isEndObj, Vec2 pos);
  void ClosedClearTalkPop();
  void CreateRescuePop(std::string_view name, const std::string& cat, std::string answer);
  void ClosedRescuePop();
  void ClosedIQBonusPop();
  std::string FailText() const;

  // exits.cpp
  void CallbackBtnNextLevel();
  void CallbackBtnGoHome();
  void CallbackBtnRetry();
  void CallbackBtnSkip();
  void CallbackBtnAdsCatfood() {}
  void CallbackHardModeTryPop(const std::string& answer);
  void CallbackHardModeGiveupPop();
  void TryAgain(bool isHardLoss);
  Routine LeaveAfterWait(void (GameSceneManager::*load)());
  void LoadMainScene();
  void LoadHomeScene();
  void LoadGameScene();

  // chance_game.cpp
  void CallbackBtnMiniGame();
  void CallbackBtnCatfoodRPSGame() { StartChanceGame(false); }
  void CallbackBtnAdsRPSGame() { StartChanceGame(true); }
  void CallbackEndRPSGamePop(const std::string& result);
  void CallbackRandomBoxPop(const std::string& result);
  void ClosedRescuePop_Nolla() {}
  void StartChanceGame(bool isAds);
  void PayChancePrize();

  bool isInit_ = false;
  bool isHintOpen_ = false;
  bool isOnHint1_ = false, isOnHint2_ = false, isOnHint3_ = false;
  RoutineHandle coBestTimer_, coTimer_, coPad_;
  Vec2 lastInvenItemPos_{0};
  float padSpeed_ = 8.5f;  // A step.

  Ending ending_ = Ending::None;
  std::string failID_;
  ClearRewards rewards_;
  std::optional<ChancePrize> rpsGameResult_;
  Ref<ClearPopSetter> correctPop_;
};

// The game scene's manager, or none while another scene is loaded.
Ref<GameSceneManager> CurrentGame();

}  // namespace ww
