/*
 * Passes the application's start-up requests on to the singletons for the platform bridge, ads,
 * analytics and sign-in, and keeps no state of its own.
 */
#include "app/upper_rooms.h"
#include "services/ads/ad_mob_manager.h"
#include "services/android_manager.h"
#include "services/firebase_manager.h"
#include "services/google_login_manager.h"

namespace ww {

// The application's way up to the services.
class ServiceStarter final : public Component, public PlatformServices {
 public:
  void InitBridge() override { AndroidManager::Instance().Init(); }
  void InitAds() override { AdMobManager::Instance().Init(); }
  void InitAnalytics(bool isFirstStart, bool isUpdated) override {
    // A first start goes in as is_autoJoin, an updated app as is_update.
    FirebaseManager::Instance().Init("Normal", isFirstStart, isUpdated);
  }
  void InitSignIn() override { GoogleLoginManager::Instance().InitGooglePlayGames(); }
};

WW_COMPONENT(ServiceStarter);

}  // namespace ww
