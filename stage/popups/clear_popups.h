// What a clear has paid, and the ways on from there.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// "IQBonusPop": the IQ that a challenge has paid.
class IQBonusPopSetter final : public PopSetter {
 public:
  Ref<Animator> popAni;
  Ref<Label> bonusIQ;

  static void Describe(Type<IQBonusPopSetter>& type);

  void Init(int bonus_iq);
  void ClickedBtnClose();
};

// What the two clear popups share. No button closes them: they stay until the scene is left.
class ClearPopSetter : public PopSetter {
 public:
  Ref<Label> comment, goHome;
  Ref<Image> cat;
  Ref<Object> rescueBox, popBgPanel;
  Ref<Button> btnRoulette;
  Ref<Object> objIQ, objBonusIQ;
  Ref<Label> plusPoint, bonusPoint, nextPoint;

  static void Describe(Type<ClearPopSetter>& type);

  // No button sends `callbackRoulette`: the roulette button shows an ad.
  void SetCallback(Object* target, std::string callbackGoHome, const std::string& callbackRoulette,
                   std::string callbackNextLv);
  void ClickedBtnGoHome();
  void ClickedBtnNextLv();
  void ClickedBtnRoulette();
  void InActiveRouletteButton() { btnRoulette->interactable = false; }

 protected:
  // `iq` is what was held before the clear.
  void Fill(const std::string& correct_txt, int iq, int plus, int bonus, const std::string& cat_id);

 private:
  void ShowIQ(int iq, int plus, int bonus);
  void ShowCat();

  Callback callbackGoHome_, callbackNextLv_;
  std::string catID_;
};

// "NoCoinCorrectPop".
class NoCoinCorrectPopSetter final : public ClearPopSetter {
 public:
  static void Describe(Type<NoCoinCorrectPopSetter>& type);

  void Init(const std::string& correct_txt, int iq, int plus, int bonus, const std::string& cat_id,
            [[maybe_unused]] bool is_bonusGame) {
    Fill(correct_txt, iq, plus, bonus, cat_id);
  }
  void Gomain();
};

// "CorrectPop": the same with the coins.
class CorrectPopSetter final : public ClearPopSetter {
 public:
  Ref<Label> plusCoin, nextCoin;

  static void Describe(Type<CorrectPopSetter>& type);

  void Init(const std::string& correct_txt, int iq, int plus, int bonus, const std::string& coin,
            int plus_coin, const std::string& cat_id);
};

}  // namespace ww
