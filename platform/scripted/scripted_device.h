/*
 * Replaces a phone's outside influences with values that a test sets and records that it reads. A
 * run queues events, calls Step, and then looks at what the program asked for, such as vibrations,
 * links or changed rectangles. Services that answer later share the base class's mailbox, so their
 * answers arrive inside Step.
 */
#pragma once

#include "platform/handset_device.h"
#include "platform/scripted/scripted_services.h"

namespace ww {

// A device without a window, for tests and the headless player. It does only what it is told, never
// waits, and with the same seed behaves the same every time.
class ScriptedDevice : public HandsetDevice {
 public:
  explicit ScriptedDevice(Folders folders, std::uint64_t seed = 1);

  // The next Step delivers it.
  void Queue(DeviceEvent event);
  void SetSize(int width, int height);
  void SetSeed(std::uint64_t seed) { seed_ = seed; }
  void SetSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }

  int vibrations() const { return vibrations_; }
  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  const std::string& language() const { return language_; }
  bool isTyping() const { return isTyping_; }
  // What the last Present was told had changed.
  const std::vector<PixelRect>& changed() const { return changed_; }

  std::vector<DeviceEvent> Step() override;
  // One step is due at each call whatever the real time, so the caller alone sets the pace.
  int WaitForSteps(int) override { return 1; }
  Viewport viewport() override;
  void Present(const std::vector<PixelRect>& changed) override { changed_ = changed; }
  void SetTyping(bool isTyping) override { isTyping_ = isTyping; }
  // Gives the same seed at each call until SetSeed changes it.
  std::uint64_t RandomSeed() override { return seed_; }
  void Vibrate() override { ++vibrations_; }
  bool OpenLink(const std::string& address) override;
  std::string SystemLanguage() const override { return systemLanguage_; }
  void SetLanguage(std::string_view code) override { language_ = code; }

  // The narrower return types let a test reach the scripted fields without a cast.
  ScriptedSpeaker& speaker() override { return speaker_; }
  ScriptedCalendar& calendar() override { return calendar_; }
  ScriptedMicrophone& microphone() override { return microphone_; }
  ScriptedNotifier& notifier() override { return notifier_; }
  ScriptedAnalytics& analytics() override { return analytics_; }
  ScriptedAdNetwork& ads() override { return ads_; }
  ScriptedAdNetwork& fallbackAds() override { return fallbackAds_; }

 private:
  std::uint64_t seed_;
  std::vector<DeviceEvent> queued_;
  Viewport viewport_{.width = 540, .height = 960, .stride = 540};
  std::vector<std::uint32_t> pixels_;
  std::vector<PixelRect> changed_;
  bool isTyping_ = false;
  int vibrations_ = 0;
  std::vector<std::string> openedLinks_;
  std::string systemLanguage_ = "English";
  std::string language_;

  ScriptedSpeaker speaker_;
  // Bound by reference, so a later change of the handset's offset shows at once in ShiftedNow. The
  // base class is built first, which makes handset() and mailbox() usable in these initializers.
  ScriptedCalendar calendar_{handset().clockOffset};
  ScriptedMicrophone microphone_{handset().isBlowing};
  ScriptedNotifier notifier_;
  ScriptedAnalytics analytics_{mailbox()};
  // Each has its own outcome and records, so one can fail while the other loads.
  ScriptedAdNetwork ads_{mailbox()}, fallbackAds_{mailbox()};
};

}  // namespace ww
