/*
 * Loads, shows and settles rewarded ads, with one slot per placement. A slot goes from Idle to
 * Loading and back, then to Showing and, if its ad closes unrewarded, to AwaitingReward.
 * HandleEvent drives this from the network's events, and a failed show turns to a fallback ad that
 * all slots share. Outcomes go through Answer, which idles the slot and replies at the end of the
 * frame; NotLoaded alone is sent straight from ShowAds.
 */
#include "services/ads/ad_mob_manager.h"

#include "app/app_settings.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "platform/device.h"
#include "services/firebase_manager.h"

namespace ww {
namespace {

// In the order of AdPlacement, which is the order in which Init loads them.
constexpr AdPlacementNames kPlacements[] = {
    {"Roulette", "ShowAds_Roulette", "Reset_Roulette", "Roulette"},
    {"FailCatfood", "ShowAds_FailCatfood", "Reset_FailCatfood", "AdsFailCatfood"},
    {"UnLockStage", "ShowAds_UnLockStage", "Reset_UnLockStage", "AdsUnLockStage"},
    {"Shop", "ShowAds_Shop", "Reset_Shop", "AdsShop"},
    {"HintCatfood", "ShowAds_HintCatfood", "Reset_HintCatfood", "AdsHintCatfood"},
    {"ChainFail", "ShowAds_ChainFail", "Reset_ChainFail", "AdsChainFail"},
};

// Matches by name, not position, so the settings may list their units in any order. A missing unit
// throws.
const AdUnit& UnitOf(AdPlacement placement) {
  const std::vector<AdUnit>& units = AppSettings::Get().adUnits;
  const std::string_view name = NamesOf(placement).name;
  const auto unit = std::ranges::find(units, name, &AdUnit::placement);
  if (unit == units.end()) throw Error("the settings lack the ad {}", name);
  return *unit;
}

// The placement is a template argument because the handlers are lambdas without captures, made
// plain function pointers by the unary plus, and so cannot carry it as a value.
template <AdPlacement kPlacement>
void DescribePlacement(Type<AdMobManager>& type) {
  const AdPlacementNames& names = NamesOf(kPlacement);
  type.Message(
      names.request, +[](AdMobManager& self, const Callback& reply) {
        self.ShowAds(kPlacement, reply.target.get(), reply.method);
      });
  type.Message(
      names.reset, +[](AdMobManager& self) { self.Reset(kPlacement); });
}

// Touches only a channel whose setting is exactly 1, so that the end of an ad does not raise the
// volume of one that was set otherwise.
void SetAdsOn(bool isOn) {
  Global.isAdsOn = isOn;
  const float volume = isOn ? 0 : 1;
  if (Global.bgmVal == 1) SoundManager::Instance().SetVolume(SoundType::BGM, volume);
  if (Global.sfxVal == 1) SoundManager::Instance().SetVolume(SoundType::SFX, volume);
}

}  // namespace

const AdPlacementNames& NamesOf(AdPlacement placement) {
  return kPlacements[static_cast<size_t>(placement)];
}

void AdMobManager::Describe(Type<AdMobManager>& type) {
  DescribePlacement<AdPlacement::Roulette>(type);
  DescribePlacement<AdPlacement::FailCatfood>(type);
  DescribePlacement<AdPlacement::UnLockStage>(type);
  DescribePlacement<AdPlacement::Shop>(type);
  DescribePlacement<AdPlacement::HintCatfood>(type);
  DescribePlacement<AdPlacement::ChainFail>(type);
}

WW_COMPONENT(AdMobManager);

void AdMobManager::OnInstanceCreated() { MobileAdsInitialize(); }

void AdMobManager::MobileAdsInitialize() {
  CurrentDevice().fallbackAds().Initialize();
  CurrentDevice().ads().Initialize();
}

void AdMobManager::Init() {
  for (size_t i = 0; i < slots_.size(); ++i) {
    // A slot keeps its ad object even after a failed load, so a second Init neither repeats nor
    // retries a load.
    if (!slots_[i].targetAd) Reset(static_cast<AdPlacement>(i));
  }
}

void AdMobManager::Reset(AdPlacement placement) {
  Slot& slot = SlotOf(placement);
  // Dropping an ad that is on screen would leave its request unanswered.
  if (slot.phase == Phase::Showing || slot.phase == Phase::AwaitingReward) return;
  const AppSettings& settings = AppSettings::Get();
  const AdUnit& unit = UnitOf(placement);
  AdNetwork& network = CurrentDevice().ads();
  // Replaces the fallback not yet shown, so the shared one carries the ID of the placement that
  // was reset last.
  LoadRewardedVideo(unit.fallbackID);
  // The listener may hold the slot by reference because slots_ is a fixed array whose elements
  // never move.
  slot.targetAd = std::make_unique<RewardedAd>(
      network, Global.isTestAdMob ? settings.adsID_Test : unit.adsID,
      [this, &slot](const AdEvent& event) { HandleEvent(slot, event); });
  // Set before Load, so that an event raised during that call would not have its phase
  // overwritten.
  slot.phase = Phase::Loading;
  slot.targetAd->Load();
  if (Global.isTestAdMob) network.testDevices = settings.testDevices;
}

void AdMobManager::ShowAds(AdPlacement placement, Object* target, std::string method) {
  Slot& slot = SlotOf(placement);
  slot.requester = {target, std::move(method)};
  if (!target || slot.requester.method.empty()) return;
  // Arms a single LoadFail reply. A load that fails before any request stays silent; one that
  // fails after a request is reported once, even though that request has already heard NotLoaded.
  slot.mayReportLoadFail = true;
  if (!slot.targetAd || !slot.targetAd->isLoaded()) {
    // Reset would drop an ad that is still loading, so only an idle slot, such as one whose load
    // failed, starts again.
    if (slot.phase == Phase::Idle) Reset(placement);
    return slot.requester.Send(AdMobResult::NotLoaded);
  }
  SetAdsOn(true);
  slot.phase = Phase::Showing;
  // Left set from the last show, it would pay for this ad even if the player closed it early.
  slot.hasEarned = false;
  slot.targetAd->Show();
  FirebaseManager::Instance().AdsView(NamesOf(placement).label);
}

void AdMobManager::HandleEvent(Slot& slot, const AdEvent& event) {
  DebugLog("Ad event {} {}", static_cast<int>(event.kind), event.text);
  switch (event.kind) {
    case AdEvent::Kind::Loaded:
      // Idle means that nothing is under way, not that there is no ad: isLoaded tells whether one
      // is ready.
      slot.phase = Phase::Idle;
      break;
    case AdEvent::Kind::Opened:
      break;
    case AdEvent::Kind::LoadFailed:
      slot.phase = Phase::Idle;
      if (std::exchange(slot.mayReportLoadFail, false)) Answer(slot, AdMobResult::LoadFail);
      break;
    case AdEvent::Kind::ShowFailed:
      // The phase stays Showing while the fallback plays, so Reset leaves the slot alone until
      // Answer.
      ShowRewardedVideo(slot);
      break;
    case AdEvent::Kind::Rewarded:
      slot.hasEarned = true;
      // A reward that comes before Closed is only noted here and answered there. One that comes
      // during the 0.5 second wait after Closed is answered at once.
      if (slot.phase == Phase::AwaitingReward && event.text == kAdRewardType) {
        Answer(slot, AdMobResult::Clear);
      }
      break;
    case AdEvent::Kind::Closed:
      if (slot.hasEarned) return Answer(slot, AdMobResult::Clear);
      slot.phase = Phase::AwaitingReward;
      slot.lateReward = StartRoutine(AwaitLateReward(slot));
      break;
  }
}

void AdMobManager::LoadRewardedVideo(const std::string& placementID) {
  // Which slot will show this ad is not known when it is loaded, so the listener finds it by its
  // shownFallback.
  const auto listener = [this](const AdEvent& event) {
    DebugLog("Fallback ad event {} {}", static_cast<int>(event.kind), event.text);
    const bool isClosed = event.kind == AdEvent::Kind::Closed;
    if (!isClosed && event.kind != AdEvent::Kind::ShowFailed) return;
    for (Slot& slot : slots_) {
      // This network pays for any ad that was shown.
      if (slot.shownFallback) Answer(slot, isClosed ? AdMobResult::Clear : AdMobResult::ShowFail);
      slot.shownFallback.reset();
    }
  };
  rewardedVideoAd_ =
      std::make_unique<RewardedAd>(CurrentDevice().fallbackAds(), placementID, listener);
  rewardedVideoAd_->Load();
}

void AdMobManager::ShowRewardedVideo(Slot& slot) {
  if (!rewardedVideoAd_ || !rewardedVideoAd_->isLoaded()) {
    Log("Ad not loaded. Click load to request an ad.");
    return Answer(slot, AdMobResult::ShowFail);
  }
  // The slot takes it over, so that another placement's reload cannot drop it while it shows.
  slot.shownFallback = std::move(rewardedVideoAd_);
  slot.shownFallback->Show();
}

// A reward during the wait goes to Answer, which stops this routine, so that Closed does not
// follow Clear.
Routine AdMobManager::AwaitLateReward(Slot& slot) {
  co_await Seconds(kLateRewardWait);
  Answer(slot, AdMobResult::Closed);
}

void AdMobManager::Answer(Slot& slot, AdMobResult result) {
  // Idle before the reply goes out, so a requester that calls Reset on hearing it is not turned
  // away by the phase check.
  slot.phase = Phase::Idle;
  slot.lateReward.Stop();
  StartRoutine(DelaySanedMessage(slot, result));
}

Routine AdMobManager::DelaySanedMessage(Slot& slot, AdMobResult result) {
  co_await EndOfFrame();
  // Sent before isAdsOn drops: on Clear the AdWatcher is paying by then, and its dim stays on
  // without a gap.
  slot.requester.Send(result);
  // A failed load silenced nothing, and another placement's ad may be on screen.
  if (result != AdMobResult::LoadFail) SetAdsOn(false);
}

}  // namespace ww
