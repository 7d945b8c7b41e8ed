/*
 * Turns presses and releases of the bar's controls into changes of the handset, the fingers and
 * the list of events. Press acts once, when a control goes down; Shake and the turns act again at
 * each Step. held_ says what is down and turns_ which angles still move, and a turn can outlast
 * its hold.
 */
#include "platform/desktop/bar/device_bar.h"

#include <algorithm>
#include <cmath>

namespace ww {
namespace {

constexpr float kDegreesPerStep = 2.5f;
constexpr std::chrono::minutes kMaxClockOffset = std::chrono::hours{99};

}  // namespace

void DeviceBar::Press(Control control) {
  // A repeated press of a held control does nothing, or the switches would flip back and forth.
  if (!held_.insert(control).second) return;
  switch (control) {
    case Control::Upright:
      // A turn still running would move the handset away from upright again at the next Step.
      StopTurning();
      return handset_.TurnTo({});
    case Control::Shake:
      return handset_.Shake();
    case Control::Pin:
      return fingers_.TogglePin();
    case Control::Pinch:
      return;
    case Control::Blow:
      handset_.isBlowing = true;
      return;
    case Control::Microphone:
      wantsRealMicrophone = !wantsRealMicrophone;
      return;
    case Control::VolumeDown:
      return PressKey(Key::VolumeDown);
    case Control::VolumeUp:
      return PressKey(Key::VolumeUp);
    case Control::Screenshot:
      return PressKey(Key::Screenshot);
    case Control::Torch:
      handset_.isTorchOn = !handset_.isTorchOn;
      return;
    case Control::ClockBack:
      return MoveClock(-1);
    case Control::ClockForward:
      return MoveClock(1);
    default:
      return StartTurn(control);
  }
}

void DeviceBar::Release(Control control) {
  held_.erase(control);
  if (control == Control::Blow) handset_.isBlowing = false;
}

void DeviceBar::ReleaseAll() {
  while (!held_.empty()) Release(*held_.begin());
}

void DeviceBar::Step() {
  if (IsHeld(Control::Shake)) handset_.Shake();
  std::erase_if(turns_, [&](const Turn& turn) {
    Attitude change;
    change.*turn.angle = turn.direction * kDegreesPerStep;
    handset_.TurnBy(change);
    // Moves first and tests after, so even a short tap turns to a notch. Multiples of 2.5 are
    // exact in a float, which lets the remainder be compared with 0: let go at 12.5, a turn takes
    // one more step to 15.
    return !IsHeld(turn.control) && std::fmod(handset_.target().*turn.angle, kTurnNotch) == 0;
  });
}

bool DeviceBar::IsLit(Control control) const {
  return (control == Control::Pin && fingers_.IsPinOn()) ||
         (control == Control::Microphone && wantsRealMicrophone) ||
         (control == Control::Torch && handset_.isTorchOn);
}

void DeviceBar::StartTurn(Control control) {
  static constexpr Turn kTurns[] = {
      {Control::RollLeft, &Attitude::roll, -1},  {Control::RollRight, &Attitude::roll, 1},
      {Control::PitchBack, &Attitude::pitch, 1}, {Control::PitchForward, &Attitude::pitch, -1},
      {Control::YawLeft, &Attitude::yaw, 1},     {Control::YawRight, &Attitude::yaw, -1},
  };
  const Turn& turn = *std::ranges::find(kTurns, control, &Turn::control);
  // The latest press wins an angle; turns of different angles run side by side.
  std::erase_if(turns_, [&](const Turn& other) { return other.angle == turn.angle; });
  turns_.push_back(turn);
}

void DeviceBar::PressKey(Key key) { events_.emplace_back(KeyEvent{key}); }

void DeviceBar::MoveClock(int hours) {
  handset_.clockOffset = std::clamp(handset_.clockOffset + std::chrono::hours{hours},
                                    -kMaxClockOffset, kMaxClockOffset);
}

}  // namespace ww
