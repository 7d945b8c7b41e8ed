// What covers the cut between two scenes.
#pragma once

#include "app/popups/popup.h"

namespace ww {

// A cover over the whole screen: its object's image, faded by the popup's animations.
class FadePop final : public UI_PopupBehaviour {
 public:
  float startDelay = 0;  // How long FadeIn keeps the cover.
  bool isAutoFadeIn = false;

  static void Describe(Type<FadePop>& type);

  // Fades the scene out, then calls the method.
  void FadeOut(Object* target, std::string stringMethod);
  // Covers the scene at once, then fades it in.
  void FadeIn();
  // Also closes a cover that was never opened.
  void ClosePopup() override;

  void OnStart() override;

 private:
  Routine AnswerWhenCovered();
  Routine Uncover();

  Callback callback_;
};

// The main scene's curtain. Its animator's state "Start" opens it and ends with FadeEnd.
class LoadingFadeOutPopSetter final : public Component {
 public:
  static void Describe(Type<LoadingFadeOutPopSetter>& type);

  void FadeOut(Object* target, std::string stringCallback);
  void FadeEnd();

 private:
  Callback callback_;
};

}  // namespace ww
