/*
 * Brings the main scene up through a chain of messages. `OnCreate` sets the buttons and starts the
 * app's `Init`, which is given `InitComplete` to report to; that fills the counters, builds the
 * map and fades the cover out. `StartedGame` is named to the fade, and either opens the review
 * prompts or sends Nolla on her way. Popups and fades name their answers as strings, so each
 * string has to match a name bound in `Describe`.
 */
#include "app/app_manager.h"
#include "app/qw_scene_manager.h"
#include "base/debug_log.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/nolla_setter.h"
#include "mainscene/map/stage_map.h"
#include "mainscene/popups/prologue.h"
#include "mainscene/popups/small_pops.h"
#include "platform/device.h"
#include "services/android_manager.h"

namespace ww {
namespace {

// With 39 won stages nothing is asked yet; with 40 the asking may begin.
constexpr int kStagesBeforeMicrophone = 40;

struct ReviewPrompt {
  const char *id, *comment, *left, *right;
};

// The id completes the popup's name, as in "ReviewPop2", and the other three are keys for
// `UiText`.
constexpr ReviewPrompt kReviewPrompts[] = {{"1", "Review1", "Its_Fun", "TooBad"},
                                           {"2", "Review2", "ILikeIt", "DoLater"},
                                           {"3", "Review3", "Review", "DoLater"}};

// The highest stage that is won or skipped. The map may be scrolled up to it: held at the last
// won stage, it would ease back from the stage after a skipped one, which is the one to play.
int FurthestStage() {
  // The count starts at 1, so a save without wins still gives a stage. Rows 1, 2 and 4 give 4,
  // unless 4 is not usable, which gives 2.
  int furthest = 1;
  for (const Stages& row : BoxManager::Instance().GetStages_List_Win()) {
    if (row.Usable == 1) furthest = std::max(furthest, row.StageID);
  }
  return furthest;
}

}  // namespace

WW_COMPONENT(MainSceneManager);

// The pointer is set in `OnCreate` and is not checked here, so this may be called only once the
// scene has been created.
MainSceneManager& MainScene() { return *AppManager::Instance().mainMgr; }

void MainSceneManager::Describe(Type<MainSceneManager>& type) {
  using Self = MainSceneManager;
  type.Field("markerTL", &Self::markerTL).Required();
  type.Field("markerBR", &Self::markerBR).Required();
  type.Field("screenBlock", &Self::screenBlock).Required();
  type.Field("mapList", &Self::mapList).Required();
  type.Field("content", &Self::content).Required();
  type.Field("nolla", &Self::nolla).Required();
  // The cover is optional, and each use tests for it. Without one, `InitComplete` puts Nolla in
  // place itself.
  type.Field("loadingFadeOut", &Self::loadingFadeOut);
  type.Field("testModeText", &Self::testModeText).Required();
  type.Field("iqNumber", &Self::iqNumber).Required();
  type.Field("coinNumber", &Self::coinNumber).Required();
  type.Field("catFoodCount", &Self::catFoodCount).Required();
  type.Field("coinGroup", &Self::coinGroup).Required();
  type.Field("inputStage", &Self::inputStage).Required();
  type.Field("TopBanner", &Self::TopBanner).Required();
  type.Field("btnHome", &Self::btnHome).Required();
  type.Field("btnCatBox", &Self::btnCatBox).Required();
  type.Field("btnNews", &Self::btnNews).Required();
  type.Field("btnModeTest", &Self::btnModeTest).Required();
  type.Field("btnLeaderboard", &Self::btnLeaderboard).Required();
  type.Field("popupParent", &Self::popupParent).Required();

  type.Message("RefreshCatFood", &Self::RefreshCatFood);
  type.Message("RefreshIQ", &Self::RefreshIQ);
  type.Message("RefreshCoin", &Self::RefreshCoin);
  type.Message("ClickedCatBox", &Self::ClickedCatBox);
  type.Message("ClickedCatFood", &Self::ClickedCatFood);
  type.Message("ClickedSetting", &Self::ClickedSetting);
  type.Message("ClickedHome", &Self::ClickedHome);
  type.Message("ClickedNews", &Self::ClickedNews);
  type.Message("ClickNolla", &Self::ClickNolla);
  type.Message("ClickedOpenLinkBanner", &Self::ClickedOpenLinkBanner);
  type.Message("ClickedMode", &Self::ClickedMode);
  type.Message("ClickedLeaderboard", &Self::ClickedLeaderboard);
  type.Message("ClickedStageAction", &Self::ClickedStageAction);

  type.Message("InitComplete", &Self::InitComplete);
  type.Message("StartedGame", &Self::StartedGame);
  type.Message("ClosedProloguePop", &Self::ClosedProloguePop);
  type.Message("ClosedStartingHelperPop", &Self::ClosedStartingHelperPop);
  type.Message("CallbackMicPermission", &Self::CallbackMicPermission);
  type.Message("CallbackReviewPopLeftBtn", &Self::CallbackReviewPopLeftBtn);
  type.Message("CallbackReviewPopRightBtn", &Self::CallbackReviewPopRightBtn);
  type.Message("CallbackBlockedStagePop", &Self::CallbackBlockedStagePop);
  type.Message("CallbackHardModeTryPop", &Self::CallbackHardModeTryPop);
  type.Message("CallbackBlockedHardModePop", &Self::CallbackBlockedHardModePop);
  type.Message("ClosedGiftEventPop", &Self::ClosedGiftEventPop);
  // There is no method of the popup's own name: its closing goes straight to Nolla's next move.
  type.Message("ClosedGiftPop", &Self::NextNollaAction);
}

void MainSceneManager::OnCreate() {
  AppManager& app = AppManager::Instance();
  // An empty prologue list is also what makes `InitComplete` open the prologue, so here the cover
  // begins to lift before that.
  if (QW_SceneManager::Instance().IsDirect() && loadingFadeOut && app.isLoaded &&
      BoxManager::Instance().GetPrologues_List().empty()) {
    loadingFadeOut->FadeOut(&object(), "");
  }
  // This comes before `app.Init`, so that `MainScene()` works by the time `InitComplete` runs.
  app.mainMgr = this;
  inputStage->object().SetActive(Global.isSelectableStage);
  // `ClickedStageAction` reads this text whether or not the field can be seen, so a hidden field
  // has to be empty.
  if (!Global.isSelectableStage) inputStage->SetText("");
  btnHome->SetActive(true);
  btnCatBox->SetActive(true);
  btnNews->SetActive(false);
  btnModeTest->SetActive(Global.isDev);
  btnLeaderboard->SetActive(Global.isDev || Global.isTestCatfood);
  RefreshBanner();
  AndroidManager::Instance().ResetKeyLog();
  app.Init(&object(), "InitComplete");
}

void MainSceneManager::InitComplete() {
  BoxManager& box = BoxManager::Instance();
  DBManager& data = DBManager::Instance();
  // The prologue is recorded only when the popup after it closes, so a player who quits in between
  // sees it again.
  if (box.GetPrologues_List().empty()) CreateProloguePop();
  SetNollaCostume(box.GetHavings(HaveID::WearingCostume));
  RefreshIQ(box.GetHavings(HaveID::IQ));
  RefreshCoin(box.GetCoins());
  RefreshCatFood(box.GetHavings(HaveID::Catfood));

  // The map is built before it is scrolled or Nolla is placed, because both ask `content` about
  // its stages.
  content->Build(Global.isUseDualStage ? data.GetNewStageList() : data.GetStageList());
  FocusMap();
  if (loadingFadeOut) {
    ShowNollaBehindCover();
    loadingFadeOut->FadeOut(&object(), "StartedGame");
  } else {
    SetNollaPosition(Global.selectedStageID);
  }
  coinGroup->SetActive(Global.isUseCoin);
  // From here on `OnUpdate` answers the Escape key.
  isInit_ = true;

  AskForMicrophone();
  RefreshMode();
  // The exchange clears the flag, so the gift is told of once.
  if (std::exchange(Global.isUpdatedPop, false)) CreateUpdateGiftPop();
}

void MainSceneManager::FocusMap() {
  BoxManager& box = BoxManager::Instance();
  // This is a reference, so the stage chosen below is stored in `Global` as well. If nothing is
  // selected and stage 13 is the first closed one, 13 is selected and shown.
  int& selected = Global.selectedStageID;
  if (selected == 0) selected = box.GetStages_FirstClosedStageID();
  // That is also the answer when no stage is left.
  if (selected == 1) selected = box.GetStages_LastWinStageID();
  mapList->GetComponent<ScrollBreaker>()->SetLimitNormalize(content->FocusOf(FurthestStage()));
  mapList->GetComponent<ScrollView>()->SetNormalizedY(content->FocusOf(selected));
}

bool MainSceneManager::IsInBand(float bottom, float top) const {
  // Overlapping the band is enough. With limits at 0 and 100, a span from 90 to 120 is in, and one
  // from 101 to 120 is out.
  return top >= GetBottomRightLimit().position().y && bottom <= GetTopLeftLimit().position().y;
}

bool MainSceneManager::IsOpenedPop() const {
  return popupParent->GetComponentInChildren<NoticePop>();
}

void MainSceneManager::AskForMicrophone() {
  if (!Global.isUsePermission ||
      std::ssize(BoxManager::Instance().GetStages_List_Win()) < kStagesBeforeMicrophone) {
    return;
  }
  // The exchange sets the flag and tells whether it was set already. The first visit with enough
  // wins asks after a short wait; later ones ask only when the first cleared stage is the target.
  if (!std::exchange(Global.is1stPermission, true)) {
    StartRoutine(AskForMicrophoneFirst());
  } else if (Global.firstClearStageID == Global.target2ndPermissionStageID) {
    CheckMicrophone("PerMicSecond_And");
  }
}

Routine MainSceneManager::AskForMicrophoneFirst() {
  co_await Seconds(0.5f);
  CheckMicrophone("PerMicFirst_And");
}

void MainSceneManager::CheckMicrophone(std::string text_id) {
  AppManager::Instance().CheckPermission(AppManager::kRecordAudio, &object(),
                                         "CallbackMicPermission", std::move(text_id));
}

void MainSceneManager::CallbackMicPermission(bool isAsked) {
  // The answer needs no handling, since `LoadGameScene` looks the permission up for itself.
  DebugLog("-----CallbackMicPermission {}", isAsked);
}

void MainSceneManager::StartedGame() {
  // The flag is cleared as it is read, so one request brings the prompts up once. Nolla's next
  // move then waits for their last answer.
  if (!std::exchange(Global.isReviewOn, false)) return NextNollaAction();
  // The prompt is opened first because it takes the current stage, which is about to change.
  CreateReviewPop("1", Global.currentStageID);
  BoxManager& box = BoxManager::Instance();
  // She waits on the stage before the first closed one: 20 if that is 21. A first closed stage of
  // 1 gives 0, which is no stage, so the last won one is used.
  const int before = box.GetStages_FirstClosedStageID() - 1;
  SetCurrentStage(before < 1 ? box.GetStages_LastWinStageID() : before);
  SetNollaPosition(Global.currentStageID);
}

void MainSceneManager::ClosedProloguePop() { CreateStartingHelperPop(); }

// Only now does the prologue count as seen.
void MainSceneManager::ClosedStartingHelperPop() { BoxManager::Instance().AddPrologues(1); }

void MainSceneManager::CreateProloguePop() {
  OpenPop<ProloguePopSetter>(Utility::GetPrefabs_TitlePopup("ProloguePop"), &object(),
                             "ClosedProloguePop");
}

void MainSceneManager::CreateStartingHelperPop() {
  OpenPop<StartingHelperPopSetter>("StartingHelperPop", &object(), "ClosedStartingHelperPop");
}

void MainSceneManager::CreateUpdateGiftPop() { OpenPop<UpdateGiftPopSetter>("UpdateGiftPop"); }

// Any id but "1" and "2" is the last prompt.
void MainSceneManager::CreateReviewPop(const std::string& pop_id, int stage_id) {
  const auto found = std::ranges::find(kReviewPrompts, pop_id, &ReviewPrompt::id);
  const ReviewPrompt& prompt = found == std::end(kReviewPrompts) ? kReviewPrompts[2] : *found;
  // The popup is named after the prompt found, but is handed the id as it came in. An unknown id
  // "7" opens "ReviewPop3" and answers "7".
  OpenPop<ReviewPopSetter>(std::string("ReviewPop") + prompt.id, pop_id, stage_id,
                           UiText(prompt.comment), UiText(prompt.left), UiText(prompt.right))
      ->SetCallback(&object(), "CallbackReviewPopLeftBtn", "CallbackReviewPopRightBtn");
}

void MainSceneManager::CallbackReviewPopLeftBtn(const std::string& msg) {
  // The first prompt leads on to another: its left button to the second, its right one to the
  // third. On those two, either button ends the prompts, and the left one also opens a link.
  if (msg == "1") return CreateReviewPop("2", Global.currentStageID);
  // She is sent on before the link opens, since that may put the app in the background.
  NextNollaAction();
  CurrentDevice().OpenLink(msg == "2" ? Global.MARKET_URL : Global.INSTA_QUENWICK_GAMES_URL);
}

void MainSceneManager::CallbackReviewPopRightBtn(const std::string& msg) {
  msg == "1" ? CreateReviewPop("3", Global.currentStageID) : NextNollaAction();
}

}  // namespace ww
