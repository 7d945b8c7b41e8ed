/*
 * Passes the game's events to the device's analytics once a dependency check has succeeded. Init
 * starts the check, its callback calls InitializeFirebase, and Send lets events through from then
 * on; earlier ones are dropped, not queued. Global.isFirebaseSkip holds back both the check and
 * the events.
 */
#include "services/firebase_manager.h"

#include "base/global.h"
#include "platform/device.h"

namespace ww {

WW_COMPONENT(FirebaseManager);

void FirebaseManager::Init(std::string sign_type, bool is_autoJoin, bool is_update) {
  if (firebaseInitialized_) return;
  // Only the first scene's start-up knows these, and its check may be slow or fail.
  isAutoJoin_ |= is_autoJoin;
  isUpdate_ |= is_update;
  // check_ is set while a check is under way, so another Init then adds its flags but starts no
  // second check.
  if (Global.isFirebaseSkip || check_) return;
  signType_ = std::move(sign_type);
  check_ = CurrentDevice().analytics().CheckDependencies([this](const std::string& problem) {
    // Cleared after a failure too, so that a later Init can try again.
    check_.reset();
    problem.empty() ? InitializeFirebase() : Log("Analytics is not available: {}", problem);
  });
}

void FirebaseManager::InitializeFirebase() {
  Analytics& analytics = CurrentDevice().analytics();
  analytics.isCollecting = true;
  analytics.inactivityTimeout = std::chrono::minutes(30);
  // Must precede the calls below, since Join and Send do nothing until IsRunning holds.
  firebaseInitialized_ = true;
  if (isAutoJoin_) return Join();
  if (isUpdate_) AppUpdate(ApplicationVersion());
  Starting();
}

void FirebaseManager::Join() {
  if (!IsRunning() || signType_.empty()) return;
  CurrentDevice().analytics().SetUserProperty(Analytics::kSignUpMethod, signType_);
}

void FirebaseManager::GameStart(const std::string& content) {
  Send({Analytics::kEventSelectContent,
        {{Analytics::kContentType, "Game"}, {Analytics::kItemId, content}}});
}

void FirebaseManager::RoulettePlay(bool isCatfood) {
  Send("RoulettePlay", "use", "1");
  if (!isCatfood) return;
  Send({Analytics::kEventSpendCurrency,
        {{Analytics::kItemName, "Roulette"},
         {Analytics::kCurrencyName, "Catfood"},
         {Analytics::kValue, "-1"}}});
}

bool FirebaseManager::IsRunning() const { return firebaseInitialized_ && !Global.isFirebaseSkip; }

void FirebaseManager::Send(const AnalyticsEvent& event) {
  // Written even when the event is then dropped, so calls can be followed while analytics is off.
  if (Global.isFirebaseDebug) Log("Analytics: {}", event.name);
  if (IsRunning()) CurrentDevice().analytics().Log(event);
}

void FirebaseManager::Send(const char* event, const char* parameter, const std::string& value) {
  Send({event, {{parameter, value}}});
}

}  // namespace ww
