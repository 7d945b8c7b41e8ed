// All that an ad button has to do:
//
//   void OnAds() { WatchAd(*this, {AdPlacement::FailCatfood}, [this] { GiveCatfood(); }); }
#pragma once

#include <functional>

#include "base/global.h"
#include "services/ads/ad_mob_manager.h"

namespace ww {

struct AdOffer {
  AdPlacement placement;
  float rewardDelay = GlobalState::DELAY_ADS_RESULT;  // From the ad's end; 0 pays at once.
  bool playsFailSound = false;
  bool showsNotices = true;
  Ref<Object> noticeParent;  // The scene's "Popups" unless set.
  // Hears any answer that pays nothing.
  std::function<void(AdMobResult)> unpaid;
};

// Shows the placement's ad and, if the player earns it, runs `reward`, which plays its own sound
// and logs its own events. Tells the player when there is no ad, and reloads the placement. Nothing
// takes a touch until all that is over, and nothing is called once `requester` is destroyed.
void WatchAd(Component& requester, AdOffer offer, std::function<void()> reward);

// For handlers of keys, which the blocked touches do not stop.
bool IsWatchingAd();

}  // namespace ww
