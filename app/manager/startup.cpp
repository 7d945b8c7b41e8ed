/*
 * Brings the game from an empty scene to a loaded save and then keeps watch over frame rate and
 * application events. Each scene calls Init, which runs StartInit as a routine; the database and
 * box holders are made by the first run and found by later ones. Damage or a failed save ends the
 * routine early, so the scene never gets its "ok".
 */
#include "app/app_manager.h"
#include "app/save_guard.h"
#include "app/scenes/broken_install.h"
#include "app/upper_rooms.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/db_manager.h"
#include "data/save_setup.h"
#include "platform/device.h"

namespace ww {
namespace {

// Below this the game slows down rather than skips.
constexpr int kLowestFrameRate = 30;
constexpr int kTicksPerSecond = 10'000'000;

// The new object gets the very name that Find looks for, so a second call makes nothing.
void MakeHolder(const char* name) {
  if (!Find(name)) Instantiate(*Utility::GetPrefabs(name))->SetName(name);
}

}  // namespace

WW_COMPONENT(AppManager);

// These names are passed as text by CreateLoadingFadePop and CreatePermissionNoticePop and must
// stay the same there.
void AppManager::Describe(Type<AppManager>& type) {
  type.Message("CallbackLoadingFade", &AppManager::CallbackLoadingFade);
  type.Message("CallbackPermissionRequest", &AppManager::CallbackPermissionRequest);
}

void AppManager::OnInstanceCreated() {
  // The services are found by class name, so this code needs no concrete type. They must be added
  // before services() is used, which dereferences the component unchecked.
  object().AddComponent(*FindType(PlatformServices::kClassName));
  object().AddComponent<SaveGuard>();
}

PlatformServices& AppManager::services() const { return *GetComponent<PlatformServices>(); }

void AppManager::Init(Object* target, std::string stringCallback) {
  DebugLog("Screen Width = {}, Height = {}", kScreenSize.x, kScreenSize.y);
  initCallback_ = {target, std::move(stringCallback)};
  coInit_ = StartRoutine(StartInit());
  RunFrameBalancer();
}

void AppManager::InitDBManager() { MakeHolder(DBManager::kObjectName); }

void AppManager::InitBoxManager() { MakeHolder(BoxManager::kObjectName); }

Routine AppManager::StartInit() {
  const bool hadDB = Find(DBManager::kObjectName);
  if (!hadDB) {
    InitDBManager();
    co_await NextFrame();
    // Else the save would be filled from it and fail half-way, with nothing on the screen.
    if (const std::optional<std::string> damage = DBManager::Instance().FindDamage()) {
      TellBrokenInstall(*damage);
      co_return;
    }
  }
  const bool hadBox = Find(BoxManager::kObjectName);
  if (!hadBox) {
    InitBoxManager();
    co_await NextFrame();
  }
  if (!hadDB || !hadBox) {
    co_await EndOfFrame();
    // Only when a holder was made in this run; a later scene finds both and skips it.
    services().InitBridge();
  }

  // A save that fails ends this run. The guard tells the player, whose answer starts the next.
  if (!GetComponent<SaveGuard>()->CheckSave()) co_return;
  // One step per frame, so the screen keeps updating while the save is filled.
  SaveSetup setup;
  while (setup.Step()) co_await NextFrame();
  if (setup.hasFailed()) co_return;

  Utility::InitStrechSizes();
  services().InitAds();
  // On the first start the scene is built before `isLoaded` turns true, half a second later. Code
  // called by "ok" must not count on it or on the settings loaded below.
  initCallback_.Send("ok");
  co_await Seconds(0.5f);

  BoxManager::Instance().LoadSettings();
  Global.shopAdsTime = BoxManager::Instance().GetShopAdsDate();
  isLoaded = true;
  InitNotification();
  services().InitAnalytics(setup.isFirstStart(), setup.isUpdated());
}

void AppManager::RunFrameBalancer() {
  Time::SetCaptureRate(kLowestFrameRate);
  // Only while debugging: a line at every scene start would bury what the error stream must say.
  DebugLog("---RunFrameBalancer = {}", kLowestFrameRate);
  // Without the stop, each scene start and each return of focus would add another checker.
  coFrame_.Stop();
  coFrame_ = StartRoutine(StartFrameChecker());
}

Routine AppManager::StartFrameChecker() {
  for (std::int64_t last = Time::Ticks();;) {
    co_await EndOfFrame();
    const auto ticks = static_cast<std::int32_t>(Time::Ticks() - last);
    // Sets the rate from the last frame's length, but not below 30. A frame of 200,000 ticks gives
    // 50; one of 500,000 gives 20 and is raised to 30. Zero ticks would divide by zero, so it
    // counts as 0 and is raised as well.
    Time::SetCaptureRate(std::max(ticks == 0 ? 0 : kTicksPerSecond / ticks, kLowestFrameRate));
    last = Time::Ticks();
  }
}

void AppManager::OnAppEvent(AppEvent event) {
  switch (event) {
    case AppEvent::Paused:
      DebugLog("AppManager: paused");
      // Clears what is pending first, so that repeated pauses do not pile up reminders.
      CancelAllNotification();
      ScheduleNotifications();
      break;
    case AppEvent::Resumed:
      DebugLog("AppManager: resumed");
      CancelAllNotification();
      if (isLoaded) InitNotification();
      break;
    case AppEvent::FocusLost:
      DebugLog("AppManager: focus lost");
      break;
    case AppEvent::FocusGained:
      DebugLog("AppManager: focus gained");
      RunFrameBalancer();
      break;
    case AppEvent::Quit:
      // Keeps start-up from going on, and the music from changing, during the quit.
      coInit_.Stop();
      coChangeBgm_.Stop();
      ScheduleNotifications();
      break;
  }
}

}  // namespace ww
