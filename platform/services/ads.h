#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/mailbox.h"

namespace ww {

struct AdEvent {
  enum class Kind { Loaded, LoadFailed, Opened, ShowFailed, Rewarded, Closed };
  Kind kind;
  std::string text;  // A failure's message, or a reward's type.
  int amount = 0;    // Of a reward.
};

using AdListener = std::function<void(const AdEvent&)>;

inline constexpr char kAdRewardType[] = "Reward";

class AdNetwork;

// One rewarded ad, which can be shown once for each load. Destroying it disposes of it: its
// listener hears nothing more, not even the close of a running show. The listener itself may
// destroy it.
class RewardedAd {
 public:
  RewardedAd(AdNetwork& network, std::string unitId, AdListener listener);
  RewardedAd(const RewardedAd&) = delete;
  RewardedAd& operator=(const RewardedAd&) = delete;

  void Load();
  bool isLoaded() const { return state_->isLoaded; }
  // Fails, by an event, unless the ad is loaded.
  void Show();

 private:
  struct State {
    AdListener listener;
    bool isLoaded = false;
  };

  AdNetwork& network_;
  std::string unitId_;
  std::shared_ptr<State> state_;
  std::function<void(AdEvent, int)> report_;
};

// A source of rewarded ads. Ads are made with RewardedAd's constructor.
class AdNetwork {
 public:
  // Sends an event to an ad's listener, after some further steps.
  using Report = std::function<void(AdEvent event, int steps)>;

  explicit AdNetwork(Mailbox& mailbox) : mailbox_(mailbox) {}
  virtual ~AdNetwork() = default;

  void Initialize() { isInitialized_ = true; }
  bool isInitialized() const { return isInitialized_; }

  std::vector<std::string> testDevices;

 private:
  friend class RewardedAd;

  virtual void Load(const std::string& unitId, const Report& report) = 0;
  virtual void Show(const std::string& unitId, const Report& report) = 0;

  Mailbox& mailbox_;
  bool isInitialized_ = false;
};

}  // namespace ww
