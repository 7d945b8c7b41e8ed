#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/ui/label.h"

namespace ww {

// A row with a sliding ON/OFF switch. It reports a change once the knob has come to rest.
class ToggleSetter final : public Component {
 public:
  Ref<Label> title, onText, offText;
  Ref<Object> toggle;  // The knob.
  // Switches that go on, or off, together with this one.
  std::vector<Ref<ToggleSetter>> syncOnToggles, syncOffToggles;

  static void Describe(Type<ToggleSetter>& type);

  void Init(std::string title_txt, Object* target, std::string stringCallback);
  // Reports nothing.
  void SetToggle(bool is_on);
  bool IsOn() const { return isOn_; }
  void ClickedToggle();
  // Sends the knob on its way to one side, to be moved there by the movement.
  void SetToggleOn();
  void SetToggleOff();

  void OnEnable() override;

 private:
  void Slide(bool isOn);
  void StartMove();
  Routine ToggleMove();

  bool isOn_ = false;
  bool isSkip_ = false;
  std::optional<float> targetX_;  // While the knob is on its way.
  Callback callback_;
  RoutineHandle coToggleMove_;
};

}  // namespace ww
