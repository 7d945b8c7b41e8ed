// The popups that show what a chance game gave. None of them pays anything itself.
#pragma once

#include "app/popups/popup.h"
#include "stage/content.h"

namespace ww {

class Animator;
class Label;

// Shows a bonus of "Catfood" or "Coin". It answers, with the empty text, when it is closed.
class NollaBonusPopSetter final : public PopSetter, public ChancePrizePopup {
 public:
  Ref<Label> title, bonusCatfood, bonusCoin, close;
  Ref<Animator> popAni;

  static void Describe(Type<NollaBonusPopSetter>& type);

  void Init(const std::string& bonus_type, int bonus_ea) override;
  void ClickedBtnClose();
};

// Opens the random box. It answers "next" once a full box is open, and "close" for its button,
// which only an empty box shows.
class RandomBoxPopSetter final : public PopSetter, public ChanceRoundPopup {
 public:
  Ref<Animator> popAni;
  Ref<Label> close;

  static void Describe(Type<RandomBoxPopSetter>& type);

  void Init(bool isOK) override;
  void SetCallback(Object* target, std::string callbackClose) override {
    PopSetter::SetCallback(target, std::move(callbackClose));
  }
  void ClickedBtnClose();
  void ClosePop();
};

// Passes the end of the box's animation on to its popup.
class RandomBoxPopTrigger final : public Component {
 public:
  Ref<RandomBoxPopSetter> body;

  static void Describe(Type<RandomBoxPopTrigger>& type);

  void ClosePop() { body->ClosePop(); }
};

// Says that the wheel gave nothing.
class GiftLosePopSetter final : public PopSetter {
 public:
  Ref<Label> title, comment;

  static void Describe(Type<GiftLosePopSetter>& type);

  void Init();
};

// Writes a prize's amount behind the label's own icon.
void ShowPrizeAmount(Label& label, int amount);

}  // namespace ww
