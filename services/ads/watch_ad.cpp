#include "services/ads/watch_ad.h"

#include "app/app_manager.h"
#include "app/popups/popup.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"

namespace ww {

namespace {

std::string ReplyOf(const AdOffer& offer) {
  if (offer.reply) return offer.reply;
  return Format("OnAdMobResult_{0}", NamesOf(offer.placement).name);
}

void SendToManager(const char* method, const Argument& argument = {}) {
  AdMobManager::Instance().object().Send(method, argument);
}

std::vector<Ref<UI_PopupBehaviour>> OpenPopups() {
  std::vector<Ref<UI_PopupBehaviour>> open = FindComponents<UI_PopupBehaviour>();
  std::erase_if(open, [](const Ref<UI_PopupBehaviour>& popup) { return !popup->isOpend(); });
  return open;
}

}  // namespace

// Sees one request through, on an object of its own that covers the screen meanwhile. From the
// ad's start until its reward the cover is dimmed as an ad's own screen is, and a popup that the
// reward opens takes that dim over, so that what lies under them never lights up between.
class AdWatcher final : public Component {
 public:
  void Request(Component& requester, AdOffer offer, std::function<void()> reward) {
    requester_ = &requester;
    offer_ = std::move(offer);
    reward_ = std::move(reward);
    if (Global.isTestSkipAds) {
      isPaying_ = true;
      StartRoutine(Pay(Global.DELAY_ADS_RESULT));
    } else {
      SendToManager(NamesOf(offer_.placement).request,
                    Callback{&requester.object(), ReplyOf(offer_)});
    }
  }

  bool Serves(const Component& requester) const { return requester_.get() == &requester; }

  // The requester's reply follows one rule for every placement.
  void OnAdMobResult(AdMobResult result) {
    using enum AdMobResult;
    if (isPaying_ || result == None || result == Loaded || result == Opening) return;
    if (result == Clear) {
      isPaying_ = true;
      StartRoutine(Pay(offer_.rewardDelay));
      return;
    }
    const bool isNotYet = result == NotLoaded || result == NotYet;
    End(!isNotYet);
    if (!requester_) return;
    if (result != Closed && offer_.showsNotices) {
      AppManager::Instance().CreateAdsNoticePop(isNotYet ? "AdsNotYet" : "AdsLoadFail",
                                                offer_.noticeParent);
    }
    const bool hasFailed = result == LoadFail || result == ShowFail;
    if (hasFailed && offer_.playsFailSound) PlaySfx(SoundCode::SFX_9);
    if (offer_.unpaid) offer_.unpaid(result);
  }

 private:
  void OnLateUpdate() override {
    if (const Ref<Object> dim = object().Child("Dim")) dim->SetActive(Global.isAdsOn || isPaying_);
    // A requester that is gone hears no answer; once the ad is over the request is too.
    if (!requester_ && !isPaying_ && !Global.isAdsOn) End(true);
  }

  Routine Pay(float delay) {
    if (delay > 0) co_await Seconds(delay);
    End(!Global.isTestSkipAds);
    if (!requester_) co_return;
    const std::vector<Ref<UI_PopupBehaviour>> before = OpenPopups();
    reward_();
    for (const Ref<UI_PopupBehaviour>& popup : OpenPopups()) {
      if (!std::ranges::count(before, popup.get(), &Ref<UI_PopupBehaviour>::get)) {
        popup->TakeOverDim();
      }
    }
  }

  void End(bool reloads) {
    object().SetActive(false);
    object().Destroy();
    if (reloads) SendToManager(NamesOf(offer_.placement).reset);
  }

  Ref<Component> requester_;
  AdOffer offer_{};
  std::function<void()> reward_;
  bool isPaying_ = false;
};

WW_COMPONENT(AdWatcher);

void WatchAd(Component& requester, AdOffer offer, std::function<void()> reward) {
  if (IsWatchingAd()) return;
  const std::string reply = ReplyOf(offer);
  if (!Global.isTestSkipAds && !requester.type().FindMethod(reply, AdMobResult::None)) {
    throw Error("{} has no ad reply {}", requester.type().name, reply);
  }
  const Ref<Object> cover = Instantiate("Prefabs/Public/AdCover");
  cover->KeepAcrossScenes();
  cover->GetComponent<AdWatcher>()->Request(requester, std::move(offer), std::move(reward));
}

bool IsWatchingAd() { return FindComponent<AdWatcher>(); }

void HearAdMobResult(Component& requester, AdMobResult result) {
  for (const Ref<AdWatcher>& watcher : FindComponents<AdWatcher>()) {
    if (watcher->Serves(requester)) return watcher->OnAdMobResult(result);
  }
  DebugLog("{} heard an ad's answer {} after its request", requester.type().name,
           static_cast<int>(result));
}

}  // namespace ww
