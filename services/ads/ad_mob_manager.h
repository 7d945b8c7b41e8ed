#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/engine.h"
#include "platform/services/ads.h"

namespace ww {

enum class AdMobResult {
  None,
  Loaded,
  LoadFail,
  Opening,
  ShowFail,
  Closed,
  Clear,
  NotLoaded,
  NotYet
};

// The spots in the game that pay for watching an ad.
enum class AdPlacement { Roulette, FailCatfood, UnLockStage, Shop, HintCatfood, ChainFail };

// The names under which a placement is asked for, reset and counted.
struct AdPlacementNames {
  const char* name;     // In the settings, and the default reply's "OnAdMobResult_<name>".
  const char* request;  // "ShowAds_<name>", which takes the reply as a Callback by name.
  const char* reset;    // "Reset_<name>".
  const char* label;    // In analytics.
};
const AdPlacementNames& NamesOf(AdPlacement placement);

// Keeps a rewarded ad loaded for each placement, silences the game while one shows, and answers the
// requester by name. Popups use it through WatchAd.
class AdMobManager final : public Singleton<AdMobManager> {
 public:
  static constexpr const char* kObjectName = "[AdMobManager]";
  // How long a closed ad waits for its reward, in seconds.
  static constexpr float kLateRewardWait = 0.5f;

  // Each placement is also asked for and reset by name: "ShowAds_<name>", which takes the reply as
  // a Callback, and "Reset_<name>".
  static void Describe(Type<AdMobManager>& type);

  // Loads the placements that have no ad yet.
  void Init();
  // Calls the method with an AdMobResult: NotLoaded at once, any other at the end of a frame.
  void ShowAds(AdPlacement placement, Object* target, std::string method);
  // Loads the placement's next ad. It is due after every answer but NotLoaded.
  void Reset(AdPlacement placement);

 protected:
  void OnInstanceCreated() override;

 private:
  enum class Phase { Idle, Loading, Showing, AwaitingReward };

  struct Slot {
    std::unique_ptr<RewardedAd> targetAd;
    Phase phase = Phase::Idle;
    bool hasEarned = false;
    bool mayReportLoadFail = false;
    Callback requester;
    RoutineHandle lateReward;
    std::unique_ptr<RewardedAd> shownFallback;
  };

  Slot& SlotOf(AdPlacement placement) { return slots_[static_cast<size_t>(placement)]; }
  // Starts both networks.
  void MobileAdsInitialize();
  void HandleEvent(Slot& slot, const AdEvent& event);
  void LoadRewardedVideo(const std::string& placementID);
  void ShowRewardedVideo(Slot& slot);
  Routine AwaitLateReward(Slot& slot);
  void Answer(Slot& slot, AdMobResult result);
  Routine DelaySanedMessage(Slot& slot, AdMobResult result);

  std::array<Slot, 6> slots_;
  std::unique_ptr<RewardedAd> rewardedVideoAd_;  // The other network's, shared by all placements.
};

}  // namespace ww
