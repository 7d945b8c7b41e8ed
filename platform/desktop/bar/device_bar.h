#pragma once

#include <set>
#include <vector>

#include "platform/desktop/bar/controls.h"
#include "platform/desktop/fingers.h"
#include "platform/handset.h"

namespace ww {

// What the controls of the bar beside the picture do to the handset, whether clicked or keyed.
class DeviceBar {
 public:
  // A turn that is let go runs on to the next multiple of this, so right angles are easy to hit.
  static constexpr float kTurnNotch = 15;

  // Presses of the phone's own keys are added to `events`.
  DeviceBar(Handset& handset, Fingers& fingers, std::vector<DeviceEvent>& events)
      : handset_(handset), fingers_(fingers), events_(events) {}

  void Press(Control control);
  void Release(Control control);
  void ReleaseAll();
  void StopTurning() { turns_.clear(); }
  void Step();

  bool IsHeld(Control control) const { return held_.contains(control); }
  // A control is held, or a turn runs on to its notch: the handset changes at every step.
  bool IsBusy() const { return !held_.empty() || !turns_.empty(); }
  // Whether a switch is on.
  bool IsLit(Control control) const;
  const Handset& handset() const { return handset_; }
  const Fingers& fingers() const { return fingers_; }

  bool wantsRealMicrophone = false;

 private:
  struct Turn {
    Control control;
    float Attitude::*angle;
    float direction;
  };

  void StartTurn(Control control);
  void PressKey(Key key);
  void MoveClock(int hours);

  Handset& handset_;
  Fingers& fingers_;
  std::vector<DeviceEvent>& events_;
  std::set<Control> held_;
  std::vector<Turn> turns_;
};

}  // namespace ww
