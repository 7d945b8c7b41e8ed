// All that an ad button has to do:
//
//   void OnAds() { WatchAd(*this, {AdPlacement::FailCatfood}, [this] { GiveCatfood(); }); }
//
// and its class registers the reply that the manager calls by name:
//
//   DescribeAdReply(type, "OnAdMobResult_FailCatfood");
#pragma once

#include <functional>

#include "base/global.h"
#include "services/ads/ad_mob_manager.h"

namespace ww {

struct AdOffer {
  AdPlacement placement;
  // The requester's reply; "OnAdMobResult_<placement>" unless set.
  const char* reply = nullptr;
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
// The manager answers the requester's object by the offer's reply, which must be registered.
void WatchAd(Component& requester, AdOffer offer, std::function<void()> reward);

// What every reply does: it hands the result to the request that the requester is waiting for.
void HearAdMobResult(Component& requester, AdMobResult result);

template <class T>
void DescribeAdReply(Type<T>& type, std::string_view reply) {
  type.Message(
      reply, +[](T& self, AdMobResult result) { HearAdMobResult(self, result); });
}

// For handlers of keys, which the blocked touches do not stop.
bool IsWatchingAd();

}  // namespace ww
