// The offers of the two chance games. Neither takes the price: the game that follows does.
#pragma once

#include "app/popups/popup.h"
#include "stage/content.h"

namespace ww {

class Button;
class Image;
class Label;

// A game for cat food or for an ad. It answers once, with the method of the choice.
class ChanceOfferSetter : public PopSetter {
 public:
  Ref<Label> comment;
  Ref<Button> btnCatfoodRoulette;

  static void Describe(Type<ChanceOfferSetter>& type);

  void SetCallback(Object* target, std::string callbackCatfood, std::string callbackAds);

 protected:
  void ShowChoices(Label& payCaption, int price, Label& adCaption);
  void ChooseCatfood();
  void ChooseAd();

 private:
  bool CanChoose() const;
  void Close(const Callback& answer);

  Callback callbackCatfood_, callbackAds_;
  bool hasAnswered_ = false;
};

// Offers rock-paper-scissors, and shows the prize that was drawn for it.
class TryRPSGamePopSetter final : public ChanceOfferSetter, public ChanceOfferPopup {
 public:
  Ref<Image> spCat, pricePanel;
  Ref<Object> randomBox;
  Ref<Label> catfood, coin;
  Ref<Label> catfoodGame, adsGame;

  static void Describe(Type<TryRPSGamePopSetter>& type);

  void Init(const std::string& item, int ea, const std::string& catId) override;
  void SetCallback(Object* target, std::string callbackCatfoodGame,
                   std::string callbackAdsGame) override;
  void ClickedBtnCatfoodGame() { ChooseCatfood(); }
  void ClickedBtnAdsGame() { ChooseAd(); }

 private:
  void ShowPrize(const std::string& item, int ea, const std::string& catId);
};

// Offers a spin of the prize wheel.
class TryRoulettePopSetter final : public ChanceOfferSetter {
 public:
  Ref<Label> catfoodRoulette, adsRoulette;

  static void Describe(Type<TryRoulettePopSetter>& type);

  void Init();
  void ClickedBtnCatfoodRoulette() { ChooseCatfood(); }
  void ClickedBtnAdsRoulette() { ChooseAd(); }
};

}  // namespace ww
