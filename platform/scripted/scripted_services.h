// The scripted device's services. Their public fields say how they behave, and record what was
// asked.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/services/ads.h"
#include "platform/services/analytics.h"
#include "platform/services/calendar.h"
#include "platform/services/microphone.h"
#include "platform/services/notifier.h"
#include "platform/sound/speaker.h"

namespace ww {

class ScriptedSpeaker final : public Speaker {
 public:
  struct Sound : SoundPlayback {
    bool isStopped = false;
  };

  Voice Play(const SoundPlayback& playback) override;
  void Adjust(Voice voice, float volume, bool isLooping) override;
  void Stop(Voice voice) override;

  // Every sound so far, each with its latest volume. It may be cleared.
  std::vector<Sound> sounds;

 private:
  Sound* Find(Voice voice);

  Voice lastVoice_ = 0;
};

// Starts on Monday 3 June 2024 at ten in the morning, and moves with the steps.
class ScriptedCalendar final : public Calendar {
 public:
  using Calendar::Calendar;

  LocalTime Now() const override;
  void Set(LocalTime now);
  void Step() { ++steps_; }

 private:
  LocalTime start_ =
      std::chrono::local_days{std::chrono::year{2024} / 6 / 3} + std::chrono::hours{10};
  std::int64_t steps_ = 0;
};

class ScriptedMicrophone final : public Microphone {
 public:
  using Microphone::Microphone;

  bool HasPermission() const override { return isPermitted; }
  void RequestPermission() override;
  void OpenAppSettings() override { ++settingsVisits; }

  bool isPermitted = true;
  bool grantsOnRequest = false;
  float roomLevel = 0;
  int permissionRequests = 0;
  int settingsVisits = 0;

 private:
  float RoomLevel() const override { return roomLevel; }
};

class ScriptedNotifier final : public Notifier {
 public:
  void Schedule(Notification notification) override;
  void CancelAll() override { scheduled.clear(); }

  std::vector<Notification> scheduled;
};

class ScriptedAnalytics final : public Analytics {
 public:
  using Analytics::Analytics;

  std::string problem;  // Makes the dependency check fail.
  int checks = 0;
  std::vector<AnalyticsEvent> events;
  std::map<std::string, std::string> userProperties;

 private:
  std::string FindProblem() override;
  void Record(const AnalyticsEvent& event) override { events.push_back(event); }
  void RecordProperty(const std::string& name, const std::string& value) override {
    userProperties[name] = value;
  }
};

enum class AdOutcome { RewardThenClose, CloseThenReward, CloseOnly, ShowFailure };

class ScriptedAdNetwork final : public AdNetwork {
 public:
  using AdNetwork::AdNetwork;

  bool failsToLoad = false;
  AdOutcome outcome = AdOutcome::RewardThenClose;
  std::string rewardType = kAdRewardType;
  int loadSteps = 0;
  int showSteps = 6;                      // From the opening to the first of reward and close.
  int gapSteps = 1;                       // From there to the second.
  std::vector<std::string> loads, shows;  // Unit ids.

 private:
  void Load(const std::string& unitId, const Report& report) override;
  void Show(const std::string& unitId, const Report& report) override;
};

}  // namespace ww
