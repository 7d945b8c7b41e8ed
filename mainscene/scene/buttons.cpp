/*
 * Answers the main scene's buttons and the Escape key, and keeps the banner in step with the
 * language. Most handlers play the tap sound and open a popup through `OpenPop`. A change to the
 * home scene goes through `LoadHomeScene`, which blocks the screen before it sets `Global.scene`
 * and loads.
 */
#include "app/app_settings.h"
#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/popups/public_popup_manager.h"
#include "app/qw_scene_manager.h"
#include "app/settings/setting_pops.h"
#include "app/sound/sound_manager.h"
#include "engine/input/input.h"
#include "mainscene/book/cat_box.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/popups/costumes.h"
#include "mainscene/popups/small_pops.h"
#include "services/ads/watch_ad.h"
#include "services/shop/shop_pop.h"

namespace ww {
namespace {

constexpr int kDeveloperCatfood = 30;

// The shared popups stand above the scene's own, and would hide a quit popup out of reach.
bool IsSharedPopupOpen() {
  // There may be no host yet, and then no shared popup can be open.
  const Ref<PublicPopupManager> host = PublicPopupManager::Existing();
  if (!host) return false;
  for (const Ref<UI_PopupBehaviour>& popup : {host->shop, host->catBox, host->hint}) {
    if (popup && popup->object().IsActive()) return true;
  }
  return false;
}

}  // namespace

void MainSceneManager::OnUpdate() {
  // The language is compared on each update, so a change made anywhere swaps the banner without a
  // message. `RefreshBanner` stores the new one, which ends the difference.
  if (lang_ != Global.LANGUAGE) RefreshBanner();
  // `isInit_` keeps Escape idle until `InitComplete` has filled the scene.
  if (!isInit_ || !Input::WasPressed(Key::Escape) || IsWatchingAd() || IsSharedPopupOpen()) {
    return;
  }
  // A closed popup only hides.
  if (quitPop && quitPop->IsActive()) return;
  // The popup closed last time is still held here, hidden. It is destroyed before its successor is
  // made, or they would pile up.
  if (quitPop) quitPop->Destroy();
  quitPop = CreateQuitPop();
}

void MainSceneManager::RefreshBanner() {
  lang_ = Global.LANGUAGE;
  const AppSettings& settings = AppSettings::Get();
  TopBanner->sprite = lang_ == "ko" ? settings.koreanBanner : settings.banner;
  // The banner needs both a picture and a link. Without the link a tap on it would have nothing to
  // open.
  TopBanner->object().SetActive(TopBanner->sprite && !Global.BANNER_LINK_URL.empty());
}

void MainSceneManager::RefreshMode() {
  testModeText->text = Global.selectedGameMode != 0 ? "HARD" : "NORMAL";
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

void MainSceneManager::ClickedHome() {
  // Without the developer flag the tap ends at the notice, and neither sound below is played.
  if (!Global.isDev) return CreateHomeComingPop();
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_10_1);
  LoadHomeScene();
}

void MainSceneManager::ClickedNews() {
  PlaySfx(SoundCode::SFX_2);
  CreateChannelPop();
}

void MainSceneManager::ClickNolla() {
  PlaySfx(SoundCode::SFX_2);
  CreateNollaManagerPop();
}

void MainSceneManager::ClickedOpenLinkBanner() {
  PlaySfx(SoundCode::SFX_2);
  CurrentDevice().OpenLink(Global.BANNER_LINK_URL);
}

void MainSceneManager::ClickedMode() {
  PlaySfx(SoundCode::SFX_2);
  // Any mode but 0 goes back to 0, so the button switches between 0 and 1 whatever was stored.
  Global.selectedGameMode = Global.selectedGameMode == 0 ? 1 : 0;
  RefreshMode();
}

void MainSceneManager::ClickedLeaderboard() {
  // `OnCreate` shows this button only with the developer or the test cat food flag set.
  ChangeCatfood(kDeveloperCatfood);
  PlaySfx(SoundCode::SFX_2);
}

void MainSceneManager::LoadHomeScene() {
  ScreenBlock();
  Global.scene = Scene::Home;
  QW_SceneManager::Instance().LoadScene(Scene::Home, false);
}

void MainSceneManager::DelayLoadGameScene(float sec) { StartRoutine(DelayLoad(sec, Scene::Game)); }

void MainSceneManager::DelayLoadHomeScene(float sec) { StartRoutine(DelayLoad(sec, Scene::Home)); }

Routine MainSceneManager::DelayLoad(float sec, Scene scene) {
  // The block comes before the wait and not just with the load, so that no tap in between opens
  // something else.
  ScreenBlock();
  co_await Seconds(sec);
  // Any scene but the game leads home.
  scene == Scene::Game ? LoadGameScene() : LoadHomeScene();
}

Ref<Object> MainSceneManager::CreateQuitPop() {
  return &OpenPop<QuitPopSetter>("QuitPop")->object();
}

void MainSceneManager::CreateSettingPop() { OpenPop<SettingPopSetter>("SettingPop"); }

void MainSceneManager::CreateHomeComingPop() { OpenPop<HomeComingPopSetter>("HomeComingPop"); }

void MainSceneManager::CreateChannelPop() { OpenPop<ChannelPopSetter>("ChannelPop"); }

void MainSceneManager::CreateCatBoxPop() {
  OpenPop<CatBoxPopSetter>(Utility::GetPrefabs_HomePopup("CatBoxPop"), std::string());
}

void MainSceneManager::CreateShopPop() { OpenPop<ShopPopSetter>("ShopPop"); }

// Its texts are filled by its Init, which the template leaves empty.
void MainSceneManager::CreateNollaManagerPop() {
  OpenPop<NollaManagerPopSetter>("NollaManagerPop");
}

}  // namespace ww
