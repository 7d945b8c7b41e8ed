/*
 * Judges answers that the player types, either on a keypad of buttons or in a text field. Key
 * messages edit typed_, ShowTyped copies it to the label, and Enter compares that label with
 * baseText, then sends the success message or counts a failure. After a failure the wrong message
 * goes out at once, or after a delay in which isError_ locks the keypad. InputChecker keeps no
 * state and passes its verdict straight to the current game.
 */
#include "kit/results/typed_answers.h"

#include "app/app_manager.h"
#include "app/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(CheckedTextCollector);
WW_COMPONENT(InputChecker);

void CheckedTextCollector::Describe(Type<CheckedTextCollector>& type) {
  type.Field("printText", &CheckedTextCollector::printText).Required();
  type.Field("baseText", &CheckedTextCollector::baseText);
  type.Field("correctNum", &CheckedTextCollector::correctNum);
  type.Field("target", &CheckedTextCollector::target);
  type.Field("methodName", &CheckedTextCollector::methodName);
  type.Field("methodValue", &CheckedTextCollector::methodValue);
  type.Field("failCountLimit", &CheckedTextCollector::failCountLimit);
  type.Field("wrongTarget", &CheckedTextCollector::wrongTarget);
  type.Field("wrongMethodName", &CheckedTextCollector::wrongMethodName);
  type.Field("wrongMethodValue", &CheckedTextCollector::wrongMethodValue);
  type.Field("isFailEft", &CheckedTextCollector::isFailEft);
  type.Field("isFailEftNoneHide", &CheckedTextCollector::isFailEftNoneHide);
  type.Field("failEftObj", &CheckedTextCollector::failEftObj);
  type.Field("failEftTime", &CheckedTextCollector::failEftTime);
  type.Message("Input", &CheckedTextCollector::Input);
  type.Message("Back", &CheckedTextCollector::Back);
  type.Message("Clear", &CheckedTextCollector::Clear);
  type.Message("Enter", &CheckedTextCollector::Enter);
  type.Message("CreateRandomPassWord", &CheckedTextCollector::CreateRandomPassWord);
  type.Check(&CheckedTextCollector::Check);
}

void CheckedTextCollector::Check() const {
  CheckValueMessage(target, methodName, methodValue);
  CheckValueMessage(wrongTarget, wrongMethodName, wrongMethodValue);
  // ShowFailEffect uses failEftObj without testing it, so this check is what keeps a null out of
  // there.
  if (isFailEft && !failEftObj) throw Error("isFailEft needs a failEftObj");
}

void CheckedTextCollector::OnStart() {
  if (correctNum) CreateRandomPassWord();
}

void CheckedTextCollector::CreateRandomPassWord() {
  // The drawn code overwrites any baseText set in the scene. Input takes its length limit from
  // baseText too, so both follow the new code.
  baseText = ToText(Random::Int(10000, 100000));
  correctNum->text = baseText;
}

void CheckedTextCollector::Input(const std::string& digit) {
  if (isError_) return;
  // The oldest character makes room for the new one, so the player needn't clear a wrong start:
  // with the code "1234", typing 9, 1, 2, 3, 4 leaves "1234". Lengths are counted in characters,
  // not bytes, which is why typed_ is UTF-32.
  if (std::ssize(typed_) >= CountCharacters(baseText)) typed_.erase(0, 1);
  typed_ += DecodeUtf8(digit);
  ShowTyped();
  PlayTouchSound();
}

void CheckedTextCollector::Back() {
  // pop_back on an empty string is undefined behaviour, so this test must stay.
  if (typed_.empty()) return;
  typed_.pop_back();
  ShowTyped();
}

void CheckedTextCollector::Clear() {
  if (typed_.empty()) return;
  typed_.clear();
  ShowTyped();
}

void CheckedTextCollector::Enter() {
  if (isError_) return;
  if (printText->text == baseText) {
    SendValue(target, methodName, methodValue);
    return PlayTouchSound();
  }
  ++failCount_;
  Clear();
  if (isFailEft) {
    ShowFailEffect();
    StartRoutine(DelaySendResult());
  } else {
    SendWrong();
  }
  AppManager::Instance().Vibration();
  PlaySfx(SoundCode::SFX_17);
}

void CheckedTextCollector::ShowTyped() { printText->text = EncodeUtf8(typed_); }

void CheckedTextCollector::ShowFailEffect() {
  failEftObj->SetActive(true);
  const auto animator = failEftObj->GetComponent<Animator>();
  if (!isFailEftNoneHide) {
    if (animator) animator->Play("Start");
    return;
  }
  // The animator is switched off first so that its clip can't drive the colour that is set next.
  if (animator) animator->SetEnabled(false);
  if (const auto graphic = failEftObj->GetComponent<Graphic>()) graphic->color = Color();
}

void CheckedTextCollector::SendWrong() {
  // failCount_ is not reset here or by a right answer. With a limit of 3, the third wrong entry
  // sends the message, and so does each one after it. A limit of 0 sends it from the first.
  if (failCount_ >= failCountLimit) SendValue(wrongTarget, wrongMethodName, wrongMethodValue);
}

Routine CheckedTextCollector::DelaySendResult() {
  // While this is set, Input and Enter return at once. Back and Clear need no such test: Enter has
  // already emptied typed_, and nothing can refill it until the lock ends.
  isError_ = true;
  co_await Seconds(failEftTime);
  SendWrong();
  isError_ = false;
}

void InputChecker::Describe(Type<InputChecker>& type) {
  type.Field("inputer", &InputChecker::inputer).Required();
  type.Field("correctState", &InputChecker::correctState);
  type.Message("CheckInput", &InputChecker::CheckInput);
}

void InputChecker::CheckInput() { CurrentGame()->CustomResult(inputer->text() == correctState); }

}  // namespace ww
