/*
 * Joins the window, the painter, the input, the sound and the services into one phone, and runs
 * them in steps. `WaitForSteps` sleeps until a step is due, `Step` gathers the input and moves
 * things on, and `Present` repaints the layers only if they would look different. The jolt's
 * countdown links the three: `Step` lowers it, the wait stays short while it runs, and `Present`
 * turns it into an offset. While minimised, nothing is presented, the speaker is muted and due
 * notifications are shown.
 */
#include "platform/desktop/desktop_device.h"

#include <SDL.h>

#include <cmath>
#include <random>

#include "platform/desktop/bar/bar_view.h"
#include "platform/services/links.h"

namespace ww {
namespace {

constexpr int kJoltSteps = 14;
constexpr float kJoltPoints = 7;
// A full swing takes about 3.7 steps (2 pi / 1.7), so a jolt of 14 steps swings nearly four times.
constexpr float kJoltRadiansPerStep = 1.7f;

}  // namespace

DesktopDevice::DesktopDevice(Folders folders) : HandsetDevice(std::move(folders)) {
  for (const auto& folder : this->folders().resources)
    window_.SetIcon(folder / "Sprites/app_icon.svg");
  // The bar's first drawings are made while the game starts.
  painter_.BeginAside(window_.layout());
  PaintBar(painter_, input_.bar(), input_.hovered(), calendar_.ShiftedNow());
  painter_.FinishAside();
}

// What moves by itself at every step: the ad card's progress, the jolt, the handset and the bar
// that turns or shakes it; and an open microphone hears the room at every step.
int DesktopDevice::WaitForSteps(int patience) {
  const Handset& phone = handset();
  const DeviceBar& bar = input_.bar();
  if (adCard_.IsShowing() || joltStepsLeft_ > 0 || bar.wantsRealMicrophone || bar.IsBusy() ||
      phone.IsTurning() || phone.IsShaking() || phone.IsPinching()) {
    // With a patience of one, the clock returns at the next step without waiting for news.
    patience = 1;
  }
  return clock_.WaitForSteps(
      patience, [](std::chrono::steady_clock::duration longest) { Window::WaitForNews(longest); });
}

std::vector<DeviceEvent> DesktopDevice::Step() {
  // Input is polled first, so the handset steps with this step's events, and the same list then
  // goes to the game.
  std::vector<DeviceEvent> events = input_.Poll();
  handset().Step(events);
  if (joltStepsLeft_ > 0) --joltStepsLeft_;

  // With no microphone to open, the switch springs back.
  bool& wantsRealMicrophone = input_.bar().wantsRealMicrophone;
  wantsRealMicrophone = microphone_.Listen(wantsRealMicrophone);

  speaker_.SetMuted(input_.isMinimised());
  if (input_.isMinimised()) {
    notifier_.ShowThoseDue();
  } else {
    adCard_.Step();
  }
  mailbox().Deliver();
  return events;
}

void DesktopDevice::SetLanguage(std::string_view code) {
  painter_.SetLanguage(code);
  paintedLook_.reset();
}

void DesktopDevice::Present(const std::vector<PixelRect>& changed) {
  if (input_.isMinimised()) return;
  // Read once for both the comparison and the painting, so that the look kept below is the one
  // that was painted.
  const LocalTime shown = calendar_.ShiftedNow();
  BarLook look = LookOf(input_.bar(), input_.hovered(), shown);
  const Layout& layout = window_.layout();
  if (adCard_.IsShowing() || look != paintedLook_ || layout.window() != paintedWindow_) {
    painter_.Begin(layout);
    adCard_.Paint(painter_);
    PaintBar(painter_, input_.bar(), input_.hovered(), shown);
    painter_.Finish();
    // Keeping no look while the card shows makes the first `Present` after it closes repaint,
    // which takes the card off the layers.
    paintedLook_ = adCard_.IsShowing() ? std::nullopt : std::optional(std::move(look));
    paintedWindow_ = layout.window();
  }
  // The swing fades in step with the countdown: 14 steps left give 7 x sin(23.8), about -6.8
  // points, 7 left give 3.5 x sin(11.9), about -2.2, and 0 left give exactly 0. Multiplying by the
  // float first keeps the division from being one of integers.
  const float jolt =
      kJoltPoints * joltStepsLeft_ / kJoltSteps * std::sin(joltStepsLeft_ * kJoltRadiansPerStep);
  window_.Present(changed, painter_.layers(), jolt);
}

void DesktopDevice::SetTyping(bool isTyping) {
  if (isTyping == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopDevice::StandUpright() {
  HandsetDevice::StandUpright();
  input_.bar().StopTurning();
  input_.fingers().Unpin();
}

std::uint64_t DesktopDevice::RandomSeed() {
  std::random_device source;
  // The source gives 32 bits at a time, and the distribution draws as often as it takes to fill
  // all 64.
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

// A second call during a jolt starts it afresh rather than adding to it.
void DesktopDevice::Vibrate() { joltStepsLeft_ = kJoltSteps; }

bool DesktopDevice::OpenLink(const std::string& address) {
  return IsWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace ww
