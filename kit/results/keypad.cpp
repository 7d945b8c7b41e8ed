#include <string>

#include "engine/input/pick.h"
#include "engine/ui/input_field.h"
#include "kit/wiring.h"
#include "stage/game_scene_manager.h"

namespace ww {

// Takes a number from its keys or from the keyboard, and compares it with the answer.
class Keypad final : public Component {
 public:
  Ref<InputField> display;
  std::string answer;
  // Switched on by a right or a wrong entry. Without them the entry is the custom result.
  Objects right, wrong;
  Event onEnter;  // If set, it is offered the entry, and the pad judges nothing.

  static void Describe(Type<Keypad>& type) {
    type.Field("display", &Keypad::display).Required();
    type.Field("answer", &Keypad::answer);
    type.Field("right", &Keypad::right);
    type.Field("wrong", &Keypad::wrong);
    type.Field("onEnter", &Keypad::onEnter);
    type.Message("Input", &Keypad::Append);
    type.Message("Back", &Keypad::Back);
    type.Message("Enter", &Keypad::Enter);
  }

  // The keyboard is the pad's for as long as no popup or blocker covers it.
  void OnUpdate() override {
    const Object* front = PickFront(display->transform().position());
    front && front->IsWithin(object()) ? display->Focus() : display->EndEdit();
  }

 private:
  void Append(const std::string& digit) {
    if (std::ssize(display->text()) < display->characterLimit) {
      display->SetText(display->text() + digit);
    }
  }

  void Back() { display->SetText(display->text().substr(0, display->text().size() - 1)); }

  void Enter() {
    if (display->text().empty() || CurrentGame()->IsScreenBlocked()) return;
    if (!onEnter.IsEmpty()) return onEnter.Raise(display->text());
    const bool isRight = display->text() == answer;
    const Objects& outcome = isRight ? right : wrong;
    if (!isRight) display->SetText("");
    outcome.empty() ? CurrentGame()->CustomResult(isRight) : SwitchAll(outcome, true);
  }
};

WW_COMPONENT(Keypad);

}  // namespace ww
