// The player's choices after a failed try.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace ww {

// "WrongPop": retry, home, and a skip or, on a stage that is won, an ad. It never closes itself.
class WrongPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, adsCatfood, restCount;
  Ref<Button> btnAdsCatfood, btnSkip;
  Ref<Object> infinity;

  static void Describe(Type<WrongPopSetter>& type);

  void Init(const std::string& failText);
  void SetCallback(Object* target, std::string callbackAdsCatfood, std::string callbackRetry,
                   std::string callbackSkip);
  void RefreshButtons();

  void ClickedBtnRetry();
  void ClickedBtnSkip();
  void ClickedBtnAdsCatfood();
  void Gomain();
  // The skip popup's ad is this one too.
  void WatchAdForCatfood();

  // Beside this one, for the selected stage: answered by "ClosedGameSkipPop" and
  // "ClosedChargeRetryPop".
  void CreateGameSkipPop(int stage);
  void CreateChargeRetryPop(int stage);
  void CreateGotItemPop(const std::string& itemCode, int count);

 private:
  void ClosedGameSkipPop();

  Callback callbackAdsCatfood_, callbackRetry_, callbackSkip_;
};

// An offer with a pay button and an ad button.
class OfferPopSetter : public PopSetter {
 public:
  Ref<Button> btnAdsFree;
  Ref<Label> adsFree;  // What the ad gives.
  Ref<Button> btnUseCatfood;
  Ref<Label> useCatfood;
  Ref<Object> btngoShop;  // Stands in for a pay button that the player cannot afford.

  static void Describe(Type<OfferPopSetter>& type);

  void ClickedBtnUseCatfood();
  void ClickedBtnAdsFree();
  // The shop button.
  void NewPopup();
  // A notice beside this popup, with its text ready.
  void CreateNoticePop(const std::string& templateName, const std::string& text);

 protected:
  // The price is negative. An empty `adText` leaves the ad button's label to the template.
  void Offer(int price, const std::string& adText = "");
  void Conclude(const char* answer = "");

  // Writes what was bought, in one transaction with its payment.
  virtual void Deliver() {}
  virtual void OnPaid() { Conclude(); }
  virtual void OnAdChosen() = 0;

 private:
  // An offer answers once, and not while its ad is on.
  bool CanChoose() const;

  int price_ = 0;
  bool hasAnswered_ = false;
};

// "GameSkipPop": passes the stage for cat food. Its ad only earns some.
class GameSkipPopSetter final : public OfferPopSetter {
 public:
  int targetStage = -1;

  static void Describe(Type<GameSkipPopSetter>& type);

  void Init(int stage);

 private:
  void Deliver() override;
  void OnAdChosen() override;
};

// "ChargeRetryPop": refills a stage's retries. The map opens it too.
class ChargeRetryPopSetter final : public OfferPopSetter {
 public:
  int targetStage = -1;

  static void Describe(Type<ChargeRetryPopSetter>& type);

  void Init(int stage);

 private:
  void Deliver() override;
  void OnAdChosen() override;
};

// "HardModeTryPop": answers "1" when paid with cat food, "0" after an ad, or "closed".
class HardModeTryPopSetter final : public OfferPopSetter {
 public:
  static void Describe(Type<HardModeTryPopSetter>& type);

  void Init();
  void ClickedBtnClose();

 private:
  void OnPaid() override { Conclude("1"); }
  void OnAdChosen() override;
};

// "HardModeGiveupPop": answers only when the player does give up.
class HardModeGiveupPopSetter final : public PopSetter {
 public:
  static void Describe(Type<HardModeGiveupPopSetter>& type);

  void Init();
  void GiveUp();
};

}  // namespace ww
