#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/sound/bgm_data.h"
#include "base/global.h"
#include "engine/engine.h"

namespace ww {

class BroadcastSceneManager;
class GameSceneManager;
class HomeSceneManager;
class MainSceneManager;
class PlatformServices;

// The one object that lives from the first scene to the quit. Every scene's manager begins with
//
//   AppManager::Instance().Init(&object(), "InitComplete");
//
// and builds its scene when that method is called with "ok". The sources are in app/manager/.
class AppManager final : public Singleton<AppManager> {
 public:
  static constexpr const char* kObjectName = "AppManager";

  // Each scene's manager enters itself. It reads as none while its scene is not loaded.
  Ref<GameSceneManager> gameMgr;
  Ref<MainSceneManager> mainMgr;
  Ref<HomeSceneManager> homeMgr;
  Ref<BroadcastSceneManager> broadcastMgr;

  // From the end of the first start-up on, when the save and the settings are ready.
  bool isLoaded = false;
  // Asks the system for a permission without our own notice first.
  bool isPermissionVerInstallUser = false;

  static void Describe(Type<AppManager>& type);

  // Start-up.
  void Init(Object* target, std::string stringCallback);
  bool IsLoaded() const { return isLoaded; }
  // The object that last called Init, while its scene lasts.
  Ref<Object> sceneManager() const { return initCallback_.target; }
  void InitDBManager();
  void InitBoxManager();
  void RunFrameBalancer();
  PlatformServices& services() const;

  // Over the scene.
  void CreateTouchEffect(Vec2 pos);
  // Opens under the scene's "Popups", unless another parent is given.
  void CreateAdsNoticePop(std::string_view text_id, Object* parent = nullptr);
  // Covers the screen, then goes there through the loading scene.
  void CreateLoadingFadePop(Scene target_scene);
  void CallbackLoadingFade();

  // Music.
  void SetBgmList(const std::vector<BgmData>& bgms);
  void NextBgm(Scene nextScene);
  void PlayBGM(std::string soundCode, std::string_view soundName);

  // Notifications and vibration.
  void InitNotification();
  void RegistNotification(int id, const std::string& text, int addDays, std::string_view time);
  void CancelAllNotification();
  void Vibration();

  // The microphone's permission, the only one there is. The target is told false if it was
  // granted already, and true once the player has been sent to grant it.
  static constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";
  void CheckPermission(std::string permission, Object* permissionTarget,
                       std::string stringCallbackPermission, std::string text_id);
  bool IsUserPermission(std::string_view permission) const;
  void CreatePermissionNoticePop(std::string_view text_id);
  void CallbackPermissionRequest();
  void OpenAppSetting();

  void OnUpdate() override;
  void OnAppEvent(AppEvent event) override;

 protected:
  void OnInstanceCreated() override;

 private:
  Routine StartInit();
  Routine StartFrameChecker();
  Routine StartBgmChanger();
  void ScheduleNotifications();
  Routine StartCheckPermission(std::string text_id);
  void ClosePermissionNoticePop();

  Callback initCallback_;
  RoutineHandle coInit_, coFrame_;

  Ref<Object> goFade_;
  Scene loadingScene_ = Scene::None;
  bool isEffectClick_ = false;
  Vec2 startTouchPos_{0}, endTouchPos_{0};

  RoutineHandle coChangeBgm_;
  std::vector<BgmData> mainBgms_, homeBgms_;
  Scene bgmScene_ = Scene::BgmNull;
  int bgmIdx_ = -1;  // Shared by both lists.

  std::array<std::string, 4> pushTexts_;

  Ref<Object> goPermission_;
  std::string permission_;
  Callback permissionCallback_;
};

}  // namespace ww
