/*
 * Activates the platform's sign-in service and then asks it to authenticate the player, unless
 * someone is signed in already. A success leads to Welcome, which asks a second time before it
 * greets the player by name.
 */
#include "services/google_login_manager.h"

#include "app/app_settings.h"
#include "base/debug_log.h"
#include "platform/device.h"
#include "platform/services/sign_in.h"

namespace ww {

WW_COMPONENT(GoogleLoginManager);

void GoogleLoginManager::InitGooglePlayGames() {
  const AppSettings& settings = AppSettings::Get();
  DebugLog("Games service {}, leaderboard {}", settings.gamesServiceAppId, settings.leaderboardId);
  CurrentDevice().signIn().isDebugLogOn = true;
  CurrentDevice().signIn().Activate();
}

void GoogleLoginManager::TryGoogleLogin() {
  if (CurrentDevice().signIn().isSignedIn()) return;
  attempt_ = CurrentDevice().signIn().Authenticate(
      [this](bool isSignedIn) { isSignedIn ? Welcome() : Log("인증 실패.."); });
}

void GoogleLoginManager::Welcome() {
  SignIn& service = CurrentDevice().signIn();
  Log("인증 성공!! ->{}", service.userName());
  // This request's ticket replaces that of the one whose reply led here.
  attempt_ = service.Authenticate([&service](bool isSignedIn) {
    Log("Loading");
    if (isSignedIn) Log("Welcome{}", service.userName());
  });
}

}  // namespace ww
