#pragma once

#include <string>

#include "engine/core/call.h"
#include "engine/input/handlers.h"
#include "engine/ui/widget.h"
#include "platform/device.h"

namespace ww {

class Label;

// One line of typed text. A press gives it the keyboard, which only one field has at a time; Enter,
// Escape or a press elsewhere takes it away.
class InputField final : public Widget, public PressHandler, public ClickHandler {
 public:
  Ref<Label> label;
  Ref<Object> placeholder;  // Shown while there is no text.
  // These two limit what is typed, not what code sets. A limit of 0 is none.
  int characterLimit = 0;
  bool digitsOnly = false;
  // Each offers the text. `onSubmit` follows `onEndEdit` when the edit ended with Enter.
  Event onValueChanged, onEndEdit, onSubmit;

  static void Describe(Type<InputField>& type);

  // Without what an input method is still composing.
  const std::string& text() const { return text_; }
  // Only a change raises the event.
  void SetText(std::string text);

  bool IsFocused() const;
  void Focus();
  void EndEdit();

  void OnEnable() override { Show(); }
  void OnDisable() override { GiveUpKeyboard(); }
  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  // A click must not fall through to a button behind.
  void OnClick(const PointerEvent&) override {}

  // Ends the edit of the focused field if a finger has landed elsewhere. That comes before the
  // pointer events, so a confirm button finds the composed text committed.
  static void BlurOnOutsidePress(const std::vector<DeviceEvent>& events);

 private:
  void Handle(const KeyEvent& event);
  void Handle(const TextEvent& event);
  // Puts the allowed characters of `typed` in place of `count` characters.
  void Replace(int start, int count, std::string_view typed);
  void GiveUpKeyboard();
  void Show();

  std::string text_, composing_;
  int caretIndex_ = 0;
  Ref<Object> caret_;
  double blinkStart_ = 0;
};

}  // namespace ww
