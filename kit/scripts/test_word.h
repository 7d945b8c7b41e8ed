// The hard test paper: the word asked for is typed into a field that the player must uncover.
#pragma once

#include <string>

#include "engine/resources/sprite.h"
#include "kit/wiring.h"

namespace ww {

class InputField;

// What the typed answer decides: the paper's own script, anywhere in the scene.
class PaperEndings {
 public:
  virtual void CustomHardClear() = 0;
  virtual void CustomHardFailed() = 0;

 protected:
  virtual ~PaperEndings() = default;
};

class CustomH58 final : public Component {
 public:
  Ref<Object> testPaper;  // Has an Image.
  Sprite sprPaper;        // The paper once the field is in sight.
  Ref<InputField> inputer;
  std::string answer = "News";
  Ref<Object> game;  // Carries the paper's script.
  bool isResult = false;

  static void Describe(Type<CustomH58>& type);

  void CheckAnswer();
  bool GetIsResult() const { return isResult; }

  void OnStart() override { StartRoutine(ActivePaper()); }

 private:
  Routine ActivePaper();
  PaperEndings* Endings() const;
};

// Whether the typed text holds the answer, whatever the case of either.
bool HoldsWord(std::string_view typed, std::string_view word);

}  // namespace ww
