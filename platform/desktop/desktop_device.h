#pragma once

#include "platform/desktop/bar/bar_view.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_input.h"
#include "platform/desktop/desktop_services.h"
#include "platform/handset_device.h"

namespace ww {

// A phone on the desktop: a portrait window with the device bar beside it. One at a time.
class DesktopDevice final : public HandsetDevice {
 public:
  // Throws, with a line for the player, if no window can be opened.
  explicit DesktopDevice(Folders folders = FindFolders());

  std::vector<DeviceEvent> Step() override;
  int WaitForSteps(int patience) override;
  Viewport viewport() override { return window_.viewport(); }
  void Present(const std::vector<PixelRect>& changed) override;
  bool isShowing() const override { return !input_.isMinimised(); }
  void SetTyping(bool isTyping) override;
  void StandUpright() override;
  std::uint64_t RandomSeed() override;
  void Vibrate() override;
  bool OpenLink(const std::string& address) override;
  std::string SystemLanguage() const override { return LanguageOfEnvironment(); }
  void SetLanguage(std::string_view code) override;

  Speaker& speaker() override { return speaker_; }
  Calendar& calendar() override { return calendar_; }
  Microphone& microphone() override { return microphone_; }
  Notifier& notifier() override { return notifier_; }
  Analytics& analytics() override { return analytics_; }
  AdNetwork& ads() override { return adCard_; }
  AdNetwork& fallbackAds() override { return adCard_; }

 private:
  // First, since it starts SDL and ends it.
  Window window_;
  Painter painter_;
  AdCard adCard_{mailbox()};
  DesktopInput input_{window_, handset(), adCard_};
  DesktopSpeaker speaker_;
  DesktopMicrophone microphone_{handset().isBlowing};
  SystemCalendar calendar_{handset().clockOffset};
  DesktopNotifier notifier_;
  AnalyticsLog analytics_{mailbox(), folders().state};
  StepClock clock_;
  // What the bar and the window looked like when they were last painted; none after a change that
  // they do not show, as of the language, or while the ad card shows.
  std::optional<BarLook> paintedLook_;
  PixelRect paintedWindow_;
  int joltStepsLeft_ = 0;
};

}  // namespace ww
