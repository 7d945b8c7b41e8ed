#include "services/ads/watch_ad.h"

#include "app/app_manager.h"
#include "app/popups/popup.h"
#include "app/sound/sound_manager.h"

namespace ww {

namespace {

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
  static void Describe(Type<AdWatcher>& type) {
    type.Message("OnAdMobResult", &AdWatcher::OnAdMobResult);
  }

  void Request(Component& requester, AdOffer offer, std::function<void()> reward) {
    requester_ = &requester;
    offer_ = std::move(offer);
    reward_ = std::move(reward);
    if (Global.isTestSkipAds) {
      isPaying_ = true;
      StartRoutine(Pay(Global.DELAY_ADS_RESULT));
    } else {
      AdMobManager::Instance().ShowAds(offer_.placement, &object(), "OnAdMobResult");
    }
  }

 private:
  void OnLateUpdate() override {
    if (const Ref<Object> dim = object().Child("Dim")) dim->SetActive(Global.isAdsOn || isPaying_);
  }

  void OnAdMobResult(AdMobResult result) {
    if (result == AdMobResult::Clear) {
      isPaying_ = true;
      StartRoutine(Pay(offer_.rewardDelay));
      return;
    }
    const bool isNotYet = result == AdMobResult::NotLoaded || result == AdMobResult::NotYet;
    End(!isNotYet);
    if (!requester_) return;
    if (result != AdMobResult::Closed && offer_.showsNotices) {
      AppManager::Instance().CreateAdsNoticePop(isNotYet ? "AdsNotYet" : "AdsLoadFail",
                                                offer_.noticeParent);
    }
    const bool hasFailed = result == AdMobResult::LoadFail || result == AdMobResult::ShowFail;
    if (hasFailed && offer_.playsFailSound) PlaySfx(SoundCode::SFX_9);
    if (offer_.unpaid) offer_.unpaid(result);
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
    if (reloads) AdMobManager::Instance().Reset(offer_.placement);
  }

  Ref<Component> requester_;
  AdOffer offer_{};
  std::function<void()> reward_;
  bool isPaying_ = false;
};

WW_COMPONENT(AdWatcher);

void WatchAd(Component& requester, AdOffer offer, std::function<void()> reward) {
  if (IsWatchingAd()) return;
  const Ref<Object> cover = Instantiate("Prefabs/Public/AdCover");
  cover->KeepAcrossScenes();
  cover->GetComponent<AdWatcher>()->Request(requester, std::move(offer), std::move(reward));
}

bool IsWatchingAd() { return FindComponent<AdWatcher>(); }

}  // namespace ww
