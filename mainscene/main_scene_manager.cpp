/*
 * Starts the main scene and handles its top-level buttons, the Escape key and the popups they
 * open. OnCreate hands AppManager the name of InitComplete, which fills the counters, lifts the
 * loading cover and sets isInit_. Until then OnUpdate ignores Escape.
 */
#include "mainscene/main_scene_manager.h"

#include "app/app_manager.h"
#include "app/base/utility.h"
#include "app/popups/notices.h"
#include "app/popups/public_popup_manager.h"
#include "app/qw_scene_manager.h"
#include "app/settings/setting_pops.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "engine/input/input.h"
#include "services/ads/watch_ad.h"
#include "services/android_manager.h"

namespace ww {

WW_COMPONENT(MainSceneManager);

void MainSceneManager::Describe(Type<MainSceneManager>& type) {
  using Self = MainSceneManager;
  // Not required, so each use checks it for null first.
  type.Field("loadingFadeOut", &Self::loadingFadeOut);
  type.Field("iqNumber", &Self::iqNumber).Required();
  type.Field("catFoodCount", &Self::catFoodCount).Required();
  type.Field("popupParent", &Self::popupParent).Required();
  // OnCreate passes this name as text to AppManager, so the two must stay the same.
  type.Message("InitComplete", &Self::InitComplete);
  type.Message("RefreshCatFood", &Self::RefreshCatFood);
  type.Message("ClickedCatBox", &Self::ClickedCatBox);
  type.Message("ClickedCatFood", &Self::ClickedCatFood);
  type.Message("ClickedSetting", &Self::ClickedSetting);
}

void MainSceneManager::OnCreate() {
  AppManager& app = AppManager::Instance();
  // Lifts the cover early only if the app is already loaded and no prologue is in the list;
  // otherwise it stays until InitComplete.
  if (QW_SceneManager::Instance().IsDirect() && loadingFadeOut && app.isLoaded &&
      BoxManager::Instance().GetPrologues_List().empty()) {
    loadingFadeOut->FadeOut(&object(), "");
  }
  app.Init(&object(), "InitComplete");
  app.mainMgr = this;
  AndroidManager::Instance().ResetKeyLog();
}

void MainSceneManager::OnStart() { Global.scene = Scene::Main; }

void MainSceneManager::InitComplete() {
  BoxManager& box = BoxManager::Instance();
  RefreshIQ(box.GetHavings(HaveID::IQ));
  RefreshCatFood(box.GetHavings(HaveID::Catfood));
  if (loadingFadeOut) loadingFadeOut->FadeOut(&object(), "");
  // Set last, so that code asking IsInit finds the counters filled.
  isInit_ = true;
}

void MainSceneManager::OnUpdate() {
  // Escape is also ignored during an ad.
  if (!isInit_ || !Input::WasPressed(Key::Escape) || IsWatchingAd()) return;
  // A closed popup only hides.
  if (quitPop_ && quitPop_->IsActive()) return;
  // The hidden popup from an earlier Escape is destroyed before its reference is replaced;
  // otherwise one more would pile up under popupParent with each use.
  if (quitPop_) quitPop_->Destroy();
  quitPop_ = CreateQuitPop();
}

void MainSceneManager::ClickedCatBox() {
  PlaySfx(SoundCode::SFX_2);
  PublicPopupManager::Instance().OpenCatBox("");
}

void MainSceneManager::ClickedCatFood() {
  PlaySfx(SoundCode::SFX_2);
  PublicPopupManager::Instance().OpenShop();
}

void MainSceneManager::ClickedSetting() {
  PlaySfx(SoundCode::SFX_2);
  CreateSettingPop();
}

void MainSceneManager::CreateSettingPop() {
  const auto popup =
      CreatePopup<SettingPopSetter>(Utility::GetPrefabs_MainPopup("SettingPop"), popupParent);
  // Init comes before Open, so the popup is set up by the time it opens.
  popup->Init();
  popup->Open();
}

// Returns the popup's object so that OnUpdate can tell whether it is still showing and won't stack
// a second one.
Ref<Object> MainSceneManager::CreateQuitPop() {
  const auto popup =
      CreatePopup<QuitPopSetter>(Utility::GetPrefabs_MainPopup("QuitPop"), popupParent);
  popup->Init();
  popup->Open();
  return &popup->object();
}

}  // namespace ww
