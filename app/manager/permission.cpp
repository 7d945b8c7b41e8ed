/*
 * Leads the player to grant the microphone. CheckPermission stores who asks, and a routine then
 * reports a permission already held, asks the system directly or opens our notice. The notice
 * answers through CallbackPermissionRequest, which goes to the system's dialog or the settings
 * page. There is one stored request, so a new check replaces the previous target.
 */
#include "app/app_manager.h"
#include "app/popups/system_notices.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "platform/device.h"
#include "platform/services/microphone.h"
#include "platform/services/preferences.h"

namespace ww {
namespace {

// The system shows its own dialog only once; after that the player must use its settings page.
constexpr const char* kWasAsked = "isDeniedMicroPhone";

}  // namespace

void AppManager::CheckPermission(std::string permission, Object* permissionTarget,
                                 std::string stringCallbackPermission, std::string text_id) {
  permission_ = std::move(permission);
  permissionCallback_ = {permissionTarget, std::move(stringCallbackPermission)};
  StartRoutine(StartCheckPermission(std::move(text_id)));
}

// Any permission other than kRecordAudio counts as not granted.
bool AppManager::IsUserPermission(std::string_view permission) const {
  return permission == kRecordAudio && CurrentDevice().microphone().HasPermission();
}

// Takes the text by value because the routine runs on after its caller has returned. If the notice
// is already open, this check closes it and sends no answer.
Routine AppManager::StartCheckPermission(std::string text_id) {
  co_await EndOfFrame();
  if (goPermission_) {
    ClosePermissionNoticePop();
  } else if (IsUserPermission(permission_)) {
    permissionCallback_.Send(false);
  } else if (isPermissionVerInstallUser) {
    CurrentDevice().microphone().RequestPermission();
  } else {
    CreatePermissionNoticePop(text_id);
  }
}

void AppManager::CreatePermissionNoticePop(std::string_view text_id) {
  if (goPermission_) return;
  DebugLog("========CreatePermissionNoticePop text = {}", text_id);
  const auto notice = CreatePopup<PermissionNoticePopSetter>(
      Utility::GetPrefabs_Public("PermissionNoticePop"), Find("Popups"));
  notice->Init(text_id, &object(), "CallbackPermissionRequest");
  notice->Open();
  goPermission_ = &notice->object();
}

void AppManager::CallbackPermissionRequest() {
  Preferences& preferences = CurrentDevice().preferences();
  if (preferences.GetInt(kWasAsked) == 1) {
    OpenAppSetting();
  } else {
    Global.isDeniedMicroPhone = 1;
    preferences.SetInt(kWasAsked, 1);
    CurrentDevice().microphone().RequestPermission();
  }
  // Sent without waiting for the player's decision, so true does not mean granted; the target must
  // check again with IsUserPermission.
  permissionCallback_.Send(true);
  if (goPermission_) ClosePermissionNoticePop();
}

void AppManager::ClosePermissionNoticePop() {
  // Needs an open notice. The reference is emptied first, so the next check can open a new one.
  std::exchange(goPermission_, nullptr)->GetComponent<NoticePop>()->FinishedPopup();
}

void AppManager::OpenAppSetting() { CurrentDevice().microphone().OpenAppSettings(); }

}  // namespace ww
