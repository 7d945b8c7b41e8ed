/*
 * Ties an ad's events to its life: each is posted with the ad's state as its ticket, so one that
 * falls due after the ad is destroyed is dropped.
 */
#include "platform/services/ads.h"

#include <utility>

namespace ww {

RewardedAd::RewardedAd(AdNetwork& network, std::string unitId, AdListener listener)
    : network_(network),
      unitId_(std::move(unitId)),
      state_(std::make_shared<State>(State{std::move(listener)})) {
  report_ = [&mailbox = network.mailbox_, weak = std::weak_ptr(state_)](const AdEvent& event,
                                                                        int steps) {
    const auto deliver = [weak, event] {
      // Mailbox::Deliver holds the ticket during this call, so the lock succeeds, and the state
      // survives a listener that destroys its own ad.
      const auto state = weak.lock();
      if (event.kind == AdEvent::Kind::Loaded) state->isLoaded = true;
      state->listener(event);
    };
    mailbox.Post(weak, deliver, steps);
  };
}

void RewardedAd::Load() { network_.Load(unitId_, report_); }

void RewardedAd::Show() {
  // Cleared before the show, so a second Show fails until another load arrives.
  if (std::exchange(state_->isLoaded, false)) {
    network_.Show(unitId_, report_);
  } else {
    report_({AdEvent::Kind::ShowFailed, "The ad is not loaded."}, 0);
  }
}

}  // namespace ww
