/*
 * Slides a switch's knob to one side and settles the switch's state when it gets there. A stored
 * value and a press both choose a target and start the same routine; the first stays silent at the
 * end, and the second sends the callback. A press also presses those linked switches whose state
 * differs. A slide cut short by switching the object off is taken up again when it is enabled.
 */
#include "app/settings/toggle_setter.h"

#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"

namespace ww {
namespace {

constexpr float kKnobReach = 77;

}  // namespace

WW_COMPONENT(ToggleSetter);

void ToggleSetter::Describe(Type<ToggleSetter>& type) {
  type.Field("title", &ToggleSetter::title).Required();
  type.Field("onText", &ToggleSetter::onText).Required();
  type.Field("offText", &ToggleSetter::offText).Required();
  type.Field("toggle", &ToggleSetter::toggle).Required();
  type.Field("syncOnToggles", &ToggleSetter::syncOnToggles);
  type.Field("syncOffToggles", &ToggleSetter::syncOffToggles);
  type.Message("ClickedToggle", &ToggleSetter::ClickedToggle);
}

void ToggleSetter::Init(std::string title_txt, Object* target, std::string stringCallback) {
  title->text = std::move(title_txt);
  onText->text = UiText("ON");
  offText->text = UiText("OFF");
  callback_ = {target, std::move(stringCallback)};
}

void ToggleSetter::SetToggle(bool is_on) {
  DebugLog("SetToggle is_on = {}", is_on);
  isSkip_ = true;
  Slide(is_on);
}

void ToggleSetter::ClickedToggle() {
  DebugLog("ClickedToggle");
  coToggleMove_.Stop();
  // The knob's position decides, not isOn_, which changes only when a slide ends. A knob at -77
  // turns on, and one at 77, or at exactly 0, turns off.
  const bool turnsOn = toggle->transform().anchoredPosition.x < 0;
  // Unlike a setting from the save, a press is always reported, even during that setting's slide.
  isSkip_ = false;
  turnsOn ? SetToggleOn() : SetToggleOff();
  PlaySfx(turnsOn ? SoundCode::SFX_2 : SoundCode::SFX_3);
  for (const Ref<ToggleSetter>& linked : turnsOn ? syncOnToggles : syncOffToggles) {
    if (linked->IsOn() != turnsOn) linked->ClickedToggle();
  }
  StartMove();
}

void ToggleSetter::SetToggleOn() {
  targetX_ = kKnobReach;
  PlayClip(object(), "On");
}

void ToggleSetter::SetToggleOff() {
  targetX_ = -kKnobReach;
  PlayClip(object(), "Off");
}

// No target means that the knob is at rest or was never set. isSkip_ is left as it was, so a
// resumed slide reports, or stays silent, just as the interrupted one would have.
void ToggleSetter::OnEnable() {
  // Switching on restarted the animator's default state.
  if (targetX_) Slide(*targetX_ > 0);
}

void ToggleSetter::Slide(bool isOn) {
  coToggleMove_.Stop();
  isOn ? SetToggleOn() : SetToggleOff();
  StartMove();
}

void ToggleSetter::StartMove() {
  coToggleMove_.Stop();
  coToggleMove_ = StartRoutine(ToggleMove());
}

Routine ToggleSetter::ToggleMove() {
  float& x = toggle->transform().anchoredPosition.x;
  while (true) {
    // Halves the remaining distance each frame. From -77 to 77 it goes 154, 77, 38.5 and so on,
    // and falls below 1 at the eighth step; the knob is then put exactly on its target.
    x += (*targetX_ - x) / 2;
    if (std::abs(*targetX_ - x) <= 1) break;
    co_await EndOfFrame();
  }
  x = *std::exchange(targetX_, std::nullopt);
  isOn_ = x > 0;
  // The flag holds for one slide and is cleared here.
  if (std::exchange(isSkip_, false)) co_return;
  DebugLog("--Toggle isOn = {}", isOn_);
  callback_.Send(isOn_);
}

}  // namespace ww
