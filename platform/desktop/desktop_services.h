#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/device.h"
#include "platform/services/analytics.h"
#include "platform/services/calendar.h"
#include "platform/services/notifier.h"

namespace ww {

// The resources beside the running program, and the player's XDG folders.
Folders FindFolders();

// The language of the environment's locale, named as Device::SystemLanguage names it.
std::string LanguageOfEnvironment();

class SystemCalendar final : public Calendar {
 public:
  using Calendar::Calendar;

  LocalTime Now() const override;
};

// Desktop notifications. Only a running game can show them.
class DesktopNotifier final : public Notifier {
 public:
  void Schedule(Notification notification) override;
  void CancelAll() override { waiting_.clear(); }
  void ShowThoseDue();

 private:
  struct Waiting {
    std::chrono::system_clock::time_point due;
    Notification notification;
  };

  std::map<int, Waiting> waiting_;
};

// Writes events as JSON lines, and sends them nowhere. A full file replaces the one before it.
class AnalyticsLog final : public Analytics {
 public:
  static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

  AnalyticsLog(Mailbox& mailbox, const std::filesystem::path& folder)
      : Analytics(mailbox), file_(folder / "analytics.jsonl") {}

 private:
  std::string FindProblem() override;
  void Record(const AnalyticsEvent& event) override;
  void RecordProperty(const std::string& name, const std::string& value) override;

  std::filesystem::path file_;
};

// Paces sixty steps a second by sleeping, whatever the monitor does.
class StepClock {
 public:
  // Returns when something has come, or when that much time has passed.
  using NewsWait = std::function<void(std::chrono::steady_clock::duration longest)>;

  // Until a step is due, and with a patience of more, until that many are or `waitForNews` returns.
  int WaitForSteps(int patience = 1, const NewsWait& waitForNews = {});

 private:
  using Steps = std::chrono::duration<std::int64_t, std::ratio<1, kStepsPerSecond>>;

  std::chrono::steady_clock::time_point start_;
  Steps done_{0};
};

}  // namespace ww
