#pragma once

#include <string>
#include <vector>

#include "app/popups/popup.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// "ProloguePop": a picture book, which answers when its last page is passed.
class ProloguePopSetter final : public PopSetter {
 public:
  std::vector<std::string> pageNames;  // Pictures of Sprites/Prologue.
  Ref<Image> pageImg;
  Ref<Animator> pageAni;
  Ref<Button> btnNext;
  Ref<Label> upTextUnder, upTextOver, downText;
  Ref<Object> downBox;

  static void Describe(Type<ProloguePopSetter>& type);

  void Init(Object* target, std::string stringCallback);
  void ClickedNext();
  // In the middle of a page turn, and at its end.
  void Next();
  void FinishedAni() { btnNext->interactable = true; }

  void OnLateUpdate() override;

 private:
  int pageIdx_ = 0;
};

}  // namespace ww
