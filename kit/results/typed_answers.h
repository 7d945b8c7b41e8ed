#pragma once

#include <string>

#include "kit/wiring.h"

namespace ww {

class InputField;
class Label;

// A keypad that compares the last digits typed with a code. Its keys call Input with their digit.
class CheckedTextCollector final : public Component {
 public:
  Ref<Label> printText;
  std::string baseText;
  Ref<Label> correctNum;  // If set, the code is drawn at the start and shown there.
  Ref<Object> target;
  std::string methodName, methodValue;

  int failCountLimit = 0;  // Wrong entries until the wrong message is sent.
  Ref<Object> wrongTarget;
  std::string wrongMethodName, wrongMethodValue;

  // A wrong entry shows the effect and locks the keypad for a while.
  bool isFailEft = false;
  bool isFailEftNoneHide = false;  // The effect stands still in place of playing "Start".
  Ref<Object> failEftObj;
  float failEftTime = 0;

  static void Describe(Type<CheckedTextCollector>& type);

  void Input(const std::string& digit);
  void Back();
  void Clear();
  void Enter();
  void CreateRandomPassWord();

  void OnStart() override;

 private:
  void Check() const;
  void ShowTyped();
  void ShowFailEffect();
  void SendWrong();
  Routine DelaySendResult();

  std::u32string typed_;
  int failCount_ = 0;
  bool isError_ = false;
};

// Reports whether a text field holds the answer.
class InputChecker final : public Component {
 public:
  Ref<InputField> inputer;
  std::string correctState;

  static void Describe(Type<InputChecker>& type);

  void CheckInput();
};

}  // namespace ww
