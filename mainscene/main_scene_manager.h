#pragma once

#include <optional>
#include <string>

#include "app/scenes/fades.h"
#include "base/global.h"
#include "base/utility.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ww {

class MapStageSetter;
class NollaSetter;
class StageMap;

// Runs the main scene, which is the map. The sources are in mainscene/scene/.
class MainSceneManager final : public Component {
 public:
  Ref<Object> markerTL, markerBR;  // The band between them counts as in sight.
  Ref<Object> screenBlock;
  Ref<Object> mapList;  // The scroll view.
  Ref<StageMap> content;
  Ref<NollaSetter> nolla;
  Ref<LoadingFadeOutPopSetter> loadingFadeOut;  // Optional.
  Ref<Label> testModeText, iqNumber, coinNumber, catFoodCount;
  Ref<Object> coinGroup;
  Ref<InputField> inputStage;  // A game's id, which a developer wants on the next tapped stage.
  Ref<Image> TopBanner;
  Ref<Object> btnHome, btnCatBox, btnNews, btnModeTest, btnLeaderboard;
  Ref<Object> popupParent;
  Ref<Object> quitPop;       // The quit popup, once it has been asked for.
  int selectedAdsStage = 0;  // The stage whose unlock is on offer.

  static void Describe(Type<MainSceneManager>& type);

  // Start-up and state.
  bool IsInit() const { return isInit_; }
  const Transform& GetTopLeftLimit() const { return markerTL->transform(); }
  const Transform& GetBottomRightLimit() const { return markerBR->transform(); }
  // Whether any of the screen's heights from `bottom` to `top` lies between the markers.
  bool IsInBand(float bottom, float top) const;
  Ref<Object> GetPopupParent() const { return popupParent; }
  bool IsOpenedPop() const;
  void ScreenBlock() { screenBlock->SetActive(true); }
  void ScreenBlockOff() { screenBlock->SetActive(false); }
  bool IsScreenBlocked() const { return screenBlock->IsActive(); }

  void RefreshCatFood(int ea) { catFoodCount->text = ToText(ea); }
  void RefreshIQ(int iq) { iqNumber->text = ToText(iq); }
  void RefreshCoin(const std::string& coin) { coinNumber->text = coin; }

  // Buttons.
  void ClickedCatBox();
  void ClickedCatFood();
  void ClickedSetting();
  void ClickedHome();
  void ClickedNews();
  void ClickNolla();
  void ClickedOpenLinkBanner();
  void ClickedMode();
  void ClickedLeaderboard();

  // Leaving.
  void ClickedStageAction(int stage);
  void LoadGameScene();
  void LoadHomeScene();
  void DelayLoadGameScene(float sec);
  void DelayLoadHomeScene(float sec);

  // The scene's popups, each opened under `popupParent` with its Init called.
  void CreateProloguePop();
  void CreateStartingHelperPop();
  void CreateUpdateGiftPop();
  void CreateReviewPop(const std::string& pop_id, int stage_id);
  Ref<Object> CreateQuitPop();
  void CreateSettingPop();
  void CreateHomeComingPop();
  void CreateChannelPop();
  void CreateCatBoxPop();
  void CreateShopPop();
  void CreateBlockedStagePop(int stage_id);
  void CreateBlockedHardModePop();
  void CreateHardModeTryPop();
  void CreateChargeRetryPop(int stage_id);
  void CreateStageComingPop();
  void CreateNollaManagerPop();
  void CreateGiftEventPop(const Ref<MapStageSetter>& node);
  void CreateGiftPop(const std::string& item_code, int count);

  // The character.
  void SetNollaPosition(int stage);
  void NextNollaAction();
  void MoveNolla(int cur_stage, int next_stage);
  void SetNollaCostume(int index);
  // Makes the stage to play next the current one, or the last won if none is left.
  void SettleCurrentStage();

  void OnCreate() override;
  void OnStart() override { Global.scene = Scene::Main; }
  void OnUpdate() override;

 private:
  // A popup of Prefabs/Main/Popup, with its Init called.
  template <class Setter, class... Arguments>
  Ref<Setter> OpenPop(std::string_view name, const Arguments&... arguments) {
    return OpenPop<Setter>(Utility::GetPrefabs_MainPopup(name), arguments...);
  }
  template <class Setter, class... Arguments>
  Ref<Setter> OpenPop(const Ref<Object>& original, const Arguments&... arguments) {
    const auto popup = CreatePopup<Setter>(original, popupParent);
    popup->Init(arguments...);
    popup->Open();
    return popup;
  }

  // Start-up, and the popups that follow it.
  void InitComplete();
  void FocusMap();
  void AskForMicrophone();
  Routine AskForMicrophoneFirst();
  void CheckMicrophone(std::string text_id);
  void CallbackMicPermission(bool isAsked);
  void StartedGame();
  void ClosedProloguePop();
  void ClosedStartingHelperPop();
  void CallbackReviewPopLeftBtn(const std::string& msg);
  void CallbackReviewPopRightBtn(const std::string& msg);

  // The bars.
  void RefreshBanner();
  void RefreshMode();

  // A tap on a stage.
  void EnterStage(const Stages& row);
  void EnterWithTypedGame(const Stages& row);
  void AnnounceComingStage(int stage);
  bool PassesHardModeGate();
  void StartTry();
  void CallbackHardModeTryPop(const std::string& msg);
  void CallbackBlockedStagePop();
  void CallbackBlockedHardModePop(const std::string& msg);
  Routine WalkOntoUnlockedStage(int stage);
  Routine DelayLoad(float sec, Scene scene);

  // The character.
  void ShowNollaBehindCover();
  void SetCurrentStage(int stage);
  void ClosedGiftEventPop(const std::string& msg);

  bool isInit_ = false;
  std::string lang_;  // That of the banner.
};

// For the parts of the main scene. Throws in any other.
MainSceneManager& MainScene();

}  // namespace ww
