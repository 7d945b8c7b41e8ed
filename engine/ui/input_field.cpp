/*
 * Edits one line of text from keystrokes and shows it through a label with a blinking caret. The
 * field that holds the shared Keyboard has the focus; each frame it handles the new keystrokes,
 * which change the text through Replace, and then refreshes the label. Text still being composed
 * is kept apart from the committed text and is merely shown at the caret. Positions count
 * characters, not bytes.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/pick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {
namespace {

constexpr float kCaretWidth = 6;
// Unlike any text, or it would read as a stroke of the letter beside it.
constexpr Color kCaretColor = Color::Rgb(0xFF7E6B);
constexpr double kBlinkSeconds = 1.1;

// One instance is shared by all fields through Service, which is what limits the focus to a single
// field.
struct Keyboard {
  Ref<InputField> owner;
};

// Not a control character, of which a terminal or the C1 set may send some.
bool IsPrintable(char32_t character) {
  return character >= U' ' && (character < U'\x7F' || character > U'\x9F');
}

}  // namespace

WW_COMPONENT(InputField);

void InputField::Describe(Type<InputField>& type) {
  type.Base<Widget>();
  type.Field("label", &InputField::label).Required();
  type.Field("placeholder", &InputField::placeholder);
  type.Field("text", &InputField::text_);
  type.Field("characterLimit", &InputField::characterLimit);
  type.Field("digitsOnly", &InputField::digitsOnly);
  type.Field("onValueChanged", &InputField::onValueChanged);
  type.Field("onEndEdit", &InputField::onEndEdit);
  type.Field("onSubmit", &InputField::onSubmit);
  type.Message("Focus", &InputField::Focus);
}

void InputField::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  composing_.clear();
  // The old index could lie beyond the end of a shorter text, and Show inserts at it.
  caretIndex_ = CountCharacters(text_);
  Show();
  onValueChanged.Raise(text_);
}

bool InputField::IsFocused() const { return Service<Keyboard>().owner == this; }

void InputField::Focus() {
  if (IsFocused() || !IsLive() || !IsInteractable()) return;
  // The other field must finish while it is still the owner, because EndEdit does nothing for a
  // field without the focus.
  if (InputField* other = Service<Keyboard>().owner) other->EndEdit();
  Service<Keyboard>().owner = this;
  CurrentDevice().SetTyping(true);
  caretIndex_ = CountCharacters(text_);
  blinkStart_ = Time::Real();
  if (!caret_) {
    caret_ = Object::Create("Caret", &label->object());
    caret_->AddComponent<Image>()->color = kCaretColor;
  }
  Show();
}

void InputField::EndEdit() {
  if (!IsFocused()) return;
  // Commits the composed text before GiveUpKeyboard would clear it. The event comes last, so a
  // handler finds the text complete and the keyboard free to pass on.
  Replace(caretIndex_, 0, std::exchange(composing_, {}));
  GiveUpKeyboard();
  onEndEdit.Raise(text_);
}

// The quiet way out, which OnDisable uses directly: composed text is dropped and no event is
// raised.
void InputField::GiveUpKeyboard() {
  if (!IsFocused()) return;
  Service<Keyboard>().owner = nullptr;
  CurrentDevice().SetTyping(false);
  composing_.clear();
  Show();
}

void InputField::BlurOnOutsidePress(const std::vector<DeviceEvent>& events) {
  for (const DeviceEvent& event : events) {
    // Read anew for each event, as ending an edit changes the owner.
    InputField* field = Service<Keyboard>().owner;
    const auto* touch = std::get_if<TouchEvent>(&event);
    if (!field || !touch || touch->kind != TouchEvent::Kind::Down) continue;
    const Object* hit = PickFront(touch->position);
    if (!hit || !hit->IsWithin(field->object())) field->Guarded([&] { field->EndEdit(); });
  }
}

void InputField::OnPress(const PointerEvent& event) {
  Focus();
  // Focus may have refused. During composition the caret has to stay, since the composed text will
  // be inserted there.
  if (!IsFocused() || !composing_.empty()) return;
  const float x = (label->transform().toWorld().Inverse() * event.position).x;
  const auto distance = [&](int index) { return std::abs(label->CaretPosition(index).x - x); };
  // Includes the position after the last character, so "ab" has three. On a tie the caret stays at
  // the index it already has.
  for (int index = CountCharacters(text_); index >= 0; --index) {
    if (distance(index) < distance(caretIndex_)) caretIndex_ = index;
  }
  blinkStart_ = Time::Real();
}

void InputField::OnUpdate() {
  if (!IsFocused()) return;
  // A field that is switched off while in use still commits its text and raises the event.
  if (!IsInteractable()) return EndEdit();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // An earlier stroke, such as Enter, may have ended the edit; the strokes after it are then
    // dropped.
    if (!IsFocused()) return;
    blinkStart_ = Time::Real();
    std::visit([this](const auto& event) { Handle(event); }, stroke);
  }
  // Runs even without keystrokes, or the caret would not blink.
  Show();
}

void InputField::Handle(const KeyEvent& event) {
  // While it composes, the keys are the input method's.
  if (!composing_.empty()) return;
  const int length = CountCharacters(text_);
  switch (event.key) {
    case Key::Left:
      caretIndex_ = std::max(caretIndex_ - 1, 0);
      break;
    case Key::Right:
      caretIndex_ = std::min(caretIndex_ + 1, length);
      break;
    case Key::Home:
      caretIndex_ = 0;
      break;
    case Key::End:
      caretIndex_ = length;
      break;
    case Key::Backspace:
      if (caretIndex_ > 0) Replace(caretIndex_ - 1, 1, "");
      break;
    case Key::Delete:
      // At the end of the text this erases nothing, so no event follows.
      Replace(caretIndex_, 1, "");
      break;
    case Key::Escape:
      EndEdit();
      break;
    case Key::Enter:
      // EndEdit comes first so that `onSubmit` offers the committed text.
      EndEdit();
      onSubmit.Raise(text_);
      break;
    default:
      break;
  }
}

void InputField::Handle(const TextEvent& event) {
  // Each composing event replaces the previous draft; the final one clears it and inserts the
  // result.
  composing_ = event.isComposing ? event.text : "";
  if (!event.isComposing) Replace(caretIndex_, 0, event.text);
}

// `start` must lie within the text or at its end, as erase throws beyond that.
void InputField::Replace(int start, int count, std::string_view typed) {
  std::u32string characters = DecodeUtf8(text_).erase(start, count);
  caretIndex_ = start;
  for (char32_t character : DecodeUtf8(typed)) {
    // Japanese and Chinese input methods give full-width digits.
    if (character >= U'０' && character <= U'９') character -= U'０' - U'0';
    const bool isAllowed =
        digitsOnly ? character >= U'0' && character <= U'9' : IsPrintable(character);
    // The limit stops insertion but does not shorten what is there. With a limit of 3, typing
    // "345" after "12" gives "123".
    const bool isFull = characterLimit > 0 && std::ssize(characters) >= characterLimit;
    if (isAllowed && !isFull) characters.insert(caretIndex_++, 1, character);
  }
  const std::string before = std::exchange(text_, EncodeUtf8(characters));
  // Compares the outcome, so input whose characters are all refused raises nothing.
  if (text_ != before) onValueChanged.Raise(text_);
}

void InputField::Show() {
  if (!label) return;
  // With tags off a typed "<b>" stays visible, and each character has one caret, which the index
  // arithmetic here and in OnPress needs.
  label->richText = label->wrap = false;
  label->text = EncodeUtf8(DecodeUtf8(text_).insert(caretIndex_, DecodeUtf8(composing_)));
  if (placeholder) placeholder->SetActive(label->text.empty());
  if (!caret_) return;
  // Lit for the first 0.55 seconds after `blinkStart_`. Keystrokes and presses reset that time, so
  // the caret stays visible during typing.
  const bool isLit = std::fmod(Time::Real() - blinkStart_, kBlinkSeconds) < kBlinkSeconds / 2;
  caret_->SetActive(IsFocused() && isLit);
  caret_->transform().SetSize({kCaretWidth, label->ShownFontSize()});
  caret_->transform().SetLocalPosition(
      label->CaretPosition(caretIndex_ + CountCharacters(composing_)));
}

}  // namespace ww
