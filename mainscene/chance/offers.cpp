/*
 * Offers a chance game for cat food or for an ad, and reports the choice by callback. Each offer's
 * Init sets its own texts and hands its two captions to ShowChoices, which prepares the shared
 * part. The click messages lead to ChooseCatfood or ChooseAd, which both ask CanChoose first and
 * end in Close. Cat food closes the offer at once, an ad only from the function given to WatchAd.
 * SetCallback has to come before a choice, or the answer has no receiver.
 */
#include "mainscene/chance/offers.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mainscene/book/cat_pictures.h"
#include "mainscene/chance/prize_popups.h"
#include "services/ads/watch_ad.h"
#include "services/firebase_manager.h"

namespace ww {
namespace {

constexpr float kUnaffordableAlpha = 100.0f / 255;

}  // namespace

WW_COMPONENT(TryRPSGamePopSetter);
WW_COMPONENT(TryRoulettePopSetter);

void ChanceOfferSetter::Describe(Type<ChanceOfferSetter>& type) {
  type.Field("comment", &ChanceOfferSetter::comment).Required();
  type.Field("btnCatfoodRoulette", &ChanceOfferSetter::btnCatfoodRoulette).Required();
  DescribeAdReply(type, "OnAdMobResult_Roulette");
}

void ChanceOfferSetter::SetCallback(Object* target, std::string callbackCatfood,
                                    std::string callbackAds) {
  callbackCatfood_ = {target, std::move(callbackCatfood)};
  callbackAds_ = {target, std::move(callbackAds)};
}

void ChanceOfferSetter::ShowChoices(Label& payCaption, int price, Label& adCaption) {
  const bool canPay = BoxManager::Instance().GetHavings(HaveID::Catfood) > 0;
  btnCatfoodRoulette->interactable = canPay;
  payCaption.text = Format("<sprite=0>  {0}", price);
  payCaption.color.a = canPay ? 1 : kUnaffordableAlpha;
  adCaption.text = UiText("AdsFree");
  PlaySfx(SoundCode::SFX_4);
}

void ChanceOfferSetter::ChooseCatfood() {
  if (!CanChoose()) return;
  PlaySfx(SoundCode::SFX_2);
  Close(callbackCatfood_);
}

// Nothing is answered here yet. Until WatchAd runs the function, hasAnswered_ stays false and it
// is IsWatchingAd that holds off a second choice.
void ChanceOfferSetter::ChooseAd() {
  if (!CanChoose()) return;
  PlaySfx(SoundCode::SFX_2);
  WatchAd(*this, {AdPlacement::Roulette}, [this] {
    Close(callbackAds_);
    FirebaseManager::Instance().AdsRewarded("Roulette");
  });
}

// The ad's cover stops new presses, but not a finger that was down already.
bool ChanceOfferSetter::CanChoose() const { return !hasAnswered_ && !IsWatchingAd(); }

void ChanceOfferSetter::Close(const Callback& answer) {
  // This is set before anything is sent, so a press that arrives while the popup is closing fails
  // in CanChoose and can't answer a second time.
  hasAnswered_ = true;
  PlaySfx(SoundCode::SFX_5);
  answer.Send("");
  Finish();
}

void TryRPSGamePopSetter::Describe(Type<TryRPSGamePopSetter>& type) {
  using Self = TryRPSGamePopSetter;
  type.Base<ChanceOfferSetter>();
  type.Field("spCat", &Self::spCat).Required();
  type.Field("pricePanel", &Self::pricePanel).Required();
  type.Field("randomBox", &Self::randomBox).Required();
  type.Field("catfood", &Self::catfood).Required();
  type.Field("coin", &Self::coin).Required();
  type.Field("catfoodGame", &Self::catfoodGame).Required();
  type.Field("adsGame", &Self::adsGame).Required();
  type.Message("ClickedBtnCatfoodGame", &Self::ClickedBtnCatfoodGame);
  type.Message("ClickedBtnAdsGame", &Self::ClickedBtnAdsGame);
}

void TryRPSGamePopSetter::Init(const std::string& item, int ea, const std::string& catId) {
  ShowPrize(item, ea, catId);
  ShowChoices(*catfoodGame, Global.MINIGAME_CATFOOD, *adsGame);
}

// This overrides the method of ChanceOfferPopup. The one in ChanceOfferSetter can't do that by
// itself, since that class doesn't derive from the interface.
void TryRPSGamePopSetter::SetCallback(Object* target, std::string callbackCatfoodGame,
                                      std::string callbackAdsGame) {
  ChanceOfferSetter::SetCallback(target, std::move(callbackCatfoodGame),
                                 std::move(callbackAdsGame));
}

void TryRPSGamePopSetter::ShowPrize(const std::string& item, int ea, const std::string& catId) {
  const bool isAmount = item == "Catfood" || item == "Coin";
  // An unknown item leaves the prize part as it was, while Init still goes on to show the choices.
  if (!isAmount && item != "SPCat" && item != "RandomBox") return;
  spCat->object().SetActive(item == "SPCat");
  catfood->object().SetActive(item == "Catfood");
  coin->object().SetActive(item == "Coin");
  randomBox->SetActive(item == "RandomBox");
  // The panel is a backing for amounts only, so it turns fully transparent for a cat or a box.
  pricePanel->color = Color{1, 1, 1, isAmount ? 1.0f : 0.0f};
  // The item's name completes the text key: "Coin" gives "TryRPSCoin". A new kind of prize
  // therefore needs a text under such a key.
  comment->text = UiText("TryRPS" + item);
  if (isAmount) ShowPrizeAmount(item == "Coin" ? *coin : *catfood, ea);
  if (item != "SPCat") return;
  // If the game data lacks the cat, spCat is still active but keeps the picture and size it had.
  if (const auto cat = DBManager::Instance().GetCatImgData(catId)) {
    ShowCatPicture(*spCat, cat->Rescue, cat->ThumbW, cat->ThumbH);
  }
}

void TryRoulettePopSetter::Describe(Type<TryRoulettePopSetter>& type) {
  using Self = TryRoulettePopSetter;
  type.Base<ChanceOfferSetter>();
  type.Field("catfoodRoulette", &Self::catfoodRoulette).Required();
  type.Field("adsRoulette", &Self::adsRoulette).Required();
  type.Message("ClickedBtnCatfoodRoulette", &Self::ClickedBtnCatfoodRoulette);
  type.Message("ClickedBtnAdsRoulette", &Self::ClickedBtnAdsRoulette);
}

void TryRoulettePopSetter::Init() {
  comment->text = UiText("TryRoulette");
  ShowChoices(*catfoodRoulette, std::abs(Global.MINIGAME_CATFOOD), *adsRoulette);
}

}  // namespace ww
