/*
 * Runs the popup shown after a failed try and the offers that can follow it. The fail popup reads
 * the selected stage from Global, sends retry and skip to its callbacks, and opens an offer beside
 * itself for a skip or when the retries have run out. Offers share one path: Offer shows the
 * price, a press either pays or starts an ad, and Conclude sends the single answer and finishes.
 * For offers opened here that answer comes back to the fail popup as a message, which sends the
 * skip on or refreshes the buttons.
 */
#include "stage/popups/fail_popups.h"

#include "app/app_manager.h"
#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/ads/watch_ad.h"
#include "services/firebase_manager.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/ad_catfood.h"

namespace ww {
namespace {

// 0 or less is no limit.
int RetryLimit(int stageId) {
  // A stage without data counts as one without a limit.
  const auto stage = DBManager::Instance().GetStageData(stageId);
  return stage ? stage->Retry : 0;
}

// Puts the offer beside its opener, under the same parent. `method` has to be a message that the
// opener registers in Describe, and the stage and callback are set before the popup opens.
template <class Setter>
void OpenStageOffer(const Ref<Object>& original, Object& opener, int stage, std::string method) {
  const auto offer = CreatePopup<Setter>(original, opener.parent());
  offer->Init(stage);
  offer->SetCallback(&opener, std::move(method));
  offer->Open();
}

}  // namespace

WW_COMPONENT(WrongPopSetter);
WW_COMPONENT(GameSkipPopSetter);
WW_COMPONENT(ChargeRetryPopSetter);
WW_COMPONENT(HardModeTryPopSetter);
WW_COMPONENT(HardModeGiveupPopSetter);

void WrongPopSetter::Describe(Type<WrongPopSetter>& type) {
  type.Field("comment", &WrongPopSetter::comment).Required();
  type.Field("adsCatfood", &WrongPopSetter::adsCatfood).Required();
  type.Field("restCount", &WrongPopSetter::restCount).Required();
  type.Field("btnAdsCatfood", &WrongPopSetter::btnAdsCatfood).Required();
  type.Field("btnSkip", &WrongPopSetter::btnSkip).Required();
  type.Field("infinity", &WrongPopSetter::infinity).Required();
  type.Message("ClickedBtnRetry", &WrongPopSetter::ClickedBtnRetry);
  type.Message("ClickedBtnSkip", &WrongPopSetter::ClickedBtnSkip);
  type.Message("ClickedBtnAdsCatfood", &WrongPopSetter::ClickedBtnAdsCatfood);
  DescribeAdReply(type, "OnAdMobResult_FailCatfood");
  type.Message("Gomain", &WrongPopSetter::Gomain);
  type.Message("ClosedGameSkipPop", &WrongPopSetter::ClosedGameSkipPop);
  // A refill only redraws the count and buttons. The player then presses retry again, which uses
  // up one of the new tries.
  type.Message("ClosedChargeRetryPop", &WrongPopSetter::RefreshButtons);
}

void WrongPopSetter::Init(const std::string& failText) {
  comment->text = failText;
  comment->object().SetActive(!failText.empty());
  adsCatfood->text = Format("<sprite=0>+{0}", Global.FAIL_ADS_CATFOOD);
  RefreshButtons();
  PlaySfx(SoundCode::SFX_22);
}

void WrongPopSetter::SetCallback(Object* target, std::string callbackAdsCatfood,
                                 std::string callbackRetry, std::string callbackSkip) {
  callbackAdsCatfood_ = {target, std::move(callbackAdsCatfood)};
  callbackRetry_ = {target, std::move(callbackRetry)};
  callbackSkip_ = {target, std::move(callbackSkip)};
}

// Run by Init and again after a refill. A stage with a limit shows its count, and one without
// shows the infinity sign and no number. A won stage offers the ad, any other the skip, and
// missing stage data counts as not won.
void WrongPopSetter::RefreshButtons() {
  const int stage = Global.selectedStageID;
  const bool isLimited = RetryLimit(stage) > 0;
  restCount->text = isLimited ? ToText(BoxManager::Instance().GetStages_Retry(stage)) : "";
  infinity->SetActive(!isLimited);
  const bool isWon = Global.currentStageData && Global.currentStageData->Win == 1;
  btnAdsCatfood->object().SetActive(isWon);
  btnSkip->object().SetActive(!isWon);
}

void WrongPopSetter::ClickedBtnRetry() {
  PlaySfx(SoundCode::SFX_2);
  const int stage = Global.selectedStageID;
  bool isRetried = false;
  // The try that is used up and the try that is counted are saved together.
  BoxManager::Instance().Transaction([&] {
    // Without a limit, UseStages_Retry is not called at all. When it refuses, the lambda returns
    // before the callback, so no retry is started and isRetried stays false.
    if (RetryLimit(stage) > 0 && !BoxManager::Instance().UseStages_Retry(stage)) return;
    isRetried = true;
    callbackRetry_.Send("");
  });
  // The refill offer opens after the transaction has ended, and before the screen block, which is
  // put up only for a retry that goes ahead.
  if (!isRetried) return CreateChargeRetryPop(stage);
  CurrentGame()->AbsoluteScreenBlock();
}

void WrongPopSetter::ClickedBtnSkip() {
  PlaySfx(SoundCode::SFX_2);
  CreateGameSkipPop(Global.selectedStageID);
}

void WrongPopSetter::CreateGameSkipPop(int stage) {
  OpenStageOffer<GameSkipPopSetter>(Utility::GetPrefabs_GamePopup("GameSkipPop"), object(), stage,
                                    "ClosedGameSkipPop");
}

void WrongPopSetter::CreateChargeRetryPop(int stage) {
  OpenStageOffer<ChargeRetryPopSetter>(Utility::GetPrefabs_Public("ChargeRetryPop"), object(),
                                       stage, "ClosedChargeRetryPop");
}

void WrongPopSetter::CreateGotItemPop(const std::string& itemCode, int count) {
  OpenGotItemPop(*this, itemCode, count);
}

void WrongPopSetter::ClosedGameSkipPop() {
  PlaySfx(SoundCode::SFX_5);
  callbackSkip_.Send("");
  CurrentGame()->AbsoluteScreenBlock();
}

void WrongPopSetter::ClickedBtnAdsCatfood() {
  PlaySfx(SoundCode::SFX_2);
  // Sent on the press, before the ad starts, so it does not tell the receiver that anything was
  // earned. The skip offer calls WatchAdForCatfood directly and does not send it.
  callbackAdsCatfood_.Send("");
  WatchAdForCatfood();
}

void WrongPopSetter::WatchAdForCatfood() {
  WatchAd(*this, {AdPlacement::FailCatfood}, [this] {
    PayAdCatfood(Global.FAIL_ADS_CATFOOD, "FailAds", "AdsFailCatfood");
    CreateGotItemPop("Catfood", Global.FAIL_ADS_CATFOOD);
    // RefreshButtons only shows or hides this button and does not make it pressable again, so a
    // paid ad uses it up for as long as this popup lasts.
    btnAdsCatfood->interactable = false;
  });
}

void WrongPopSetter::Gomain() { CurrentGame()->ClickedGoMain(); }

void OfferPopSetter::Describe(Type<OfferPopSetter>& type) {
  // The fields without Required may be missing from a template. Offer checks for the ad label and
  // the shop button before it uses them.
  type.Field("btnAdsFree", &OfferPopSetter::btnAdsFree);
  type.Field("adsFree", &OfferPopSetter::adsFree);
  type.Field("btnUseCatfood", &OfferPopSetter::btnUseCatfood).Required();
  type.Field("useCatfood", &OfferPopSetter::useCatfood).Required();
  type.Field("btngoShop", &OfferPopSetter::btngoShop);
  type.Message("ClickedBtnUseCatfood", &OfferPopSetter::ClickedBtnUseCatfood);
  type.Message("ClickedBtnAdsFree", &OfferPopSetter::ClickedBtnAdsFree);
  type.Message("NewPopup", &OfferPopSetter::NewPopup);
}

void OfferPopSetter::Offer(int price, const std::string& adText) {
  price_ = price;
  if (adsFree && !adText.empty()) adsFree->text = adText;
  useCatfood->text = Format("<sprite=0>{0}", price);
  // The price is negative, so adding it gives what would be left. With a price of -50, holding 30
  // leaves -20 and cannot pay, while holding 50 leaves 0 and can.
  if (BoxManager::Instance().GetHavings(HaveID::Catfood) + price < 0) {
    useCatfood->color.a = 0.5f;
    btnUseCatfood->interactable = false;
    // Where the template has a shop button it takes the place of the pay button. Otherwise the pay
    // button stays visible, dimmed and not pressable.
    if (btngoShop) {
      btnUseCatfood->object().SetActive(false);
      btngoShop->SetActive(true);
    }
  }
  PlaySfx(SoundCode::SFX_4);
}

void OfferPopSetter::ClickedBtnUseCatfood() {
  if (!CanChoose()) return;
  PlaySfx(SoundCode::SFX_2);
  BoxManager::Instance().Transaction([this] {
    Deliver();
    // The negative price is passed on as the change, so it takes cat food away.
    ChangeCatfood(price_);
  });
  // Called after the transaction, so the opener hears of the purchase once goods and payment have
  // both been written.
  OnPaid();
}

void OfferPopSetter::ClickedBtnAdsFree() {
  if (!CanChoose()) return;
  PlaySfx(SoundCode::SFX_2);
  OnAdChosen();
}

void OfferPopSetter::NewPopup() {
  PlaySfx(SoundCode::SFX_2);
  CreateNoticePop("ChargePop", DBManager::Instance().GetUIText("ChargeCan"));
}

void OfferPopSetter::CreateNoticePop(const std::string& templateName, const std::string& text) {
  const auto notice =
      CreatePopup<NoticePopSetter>(Utility::GetPrefabs_Public(templateName), object().parent());
  notice->Init(text, false);
  notice->Open();
}

// The ad's cover stops new presses, but not a finger that was down already.
bool OfferPopSetter::CanChoose() const { return !hasAnswered_ && !IsWatchingAd(); }

void OfferPopSetter::Conclude(const char* answer) {
  // The flag is set before Answer runs, so a second call returns here, even one that is made while
  // the answer is being handled. It is not cleared again: one popup gives one answer.
  if (std::exchange(hasAnswered_, true)) return;
  Answer(answer);
  Finish();
}

void GameSkipPopSetter::Describe(Type<GameSkipPopSetter>& type) { type.Base<OfferPopSetter>(); }

void GameSkipPopSetter::Init(int stage) {
  targetStage = stage;
  Offer(Global.GAMESKIP_CATFOOD, "<sprite=0> +1");
}

void GameSkipPopSetter::Deliver() { BoxManager::Instance().SetStages_WinToSkip(targetStage); }

void GameSkipPopSetter::OnAdChosen() {
  // Normally the fail popup that opened this offer shows the ad and pays the cat food. The stage
  // is not skipped and this offer stays open. It needs a target with a WrongPopSetter, as
  // OpenStageOffer provides.
  if (!Global.isTestSkipAds) return target()->GetComponent<WrongPopSetter>()->WatchAdForCatfood();
  WatchAd(*this, {AdPlacement::FailCatfood}, [this] {
    PlaySfx(SoundCode::SFX_8);
    // Under the test flag the ad itself passes the stage, with no cat food taken.
    BoxManager::Instance().Transaction([this] { Deliver(); });
    Conclude();
    FirebaseManager::Instance().AdsRewarded("AdsGameSkip");
  });
}

void ChargeRetryPopSetter::Describe(Type<ChargeRetryPopSetter>& type) {
  type.Base<OfferPopSetter>();
  DescribeAdReply(type, "OnAdMobResult_ChainFail");
}

void ChargeRetryPopSetter::Init(int stage) {
  targetStage = stage;
  Offer(Global.CHARGE_RETRY_CATFOOD, DBManager::Instance().GetUIText("AdsFree"));
}

void ChargeRetryPopSetter::Deliver() {
  // The refill is given the stage's own Retry limit as its count.
  BoxManager::Instance().SetStages_ChargeRetry(targetStage, RetryLimit(targetStage));
}

void ChargeRetryPopSetter::OnAdChosen() {
  WatchAd(*this, {AdPlacement::ChainFail}, [this] {
    PlaySfx(SoundCode::SFX_8);
    BoxManager::Instance().Transaction([this] { Deliver(); });
    // On the map, the tap that found no retries left is made again.
    const AppManager& app = AppManager::Instance();
    // Sent after the transaction, as the repeated tap would otherwise find no retries again.
    // Without mainMgr only the answer goes out.
    if (app.mainMgr) app.sceneManager()->Send("ClickedStageAction", targetStage);
    Conclude();
  });
}

void HardModeTryPopSetter::Describe(Type<HardModeTryPopSetter>& type) {
  type.Base<OfferPopSetter>();
  DescribeAdReply(type, "OnAdMobResult_HardModeTry");
  type.Message("ClickedBtnClose", &HardModeTryPopSetter::ClickedBtnClose);
}

// Costs one cat food. Deliver is not overridden, so a purchase writes only the payment, and the
// answer tells the opener to go on.
void HardModeTryPopSetter::Init() { Offer(-1, DBManager::Instance().GetUIText("AdsFree")); }

void HardModeTryPopSetter::OnAdChosen() {
  // Shares its placement with the retry refill, so it names its own reply, the same one that
  // Describe registers.
  WatchAd(*this, {AdPlacement::ChainFail, "OnAdMobResult_HardModeTry"}, [this] {
    PlaySfx(SoundCode::SFX_8);
    Conclude("0");
  });
}

void HardModeTryPopSetter::ClickedBtnClose() {
  PlaySfx(SoundCode::SFX_2);
  // Going through Conclude means that a close after another answer sends nothing more.
  Conclude("closed");
}

void HardModeGiveupPopSetter::Describe(Type<HardModeGiveupPopSetter>& type) {
  type.Message("GiveUp", &HardModeGiveupPopSetter::GiveUp);
}

// Sets no text or price, so what the popup shows comes from its template.
void HardModeGiveupPopSetter::Init() { PlaySfx(SoundCode::SFX_4); }

void HardModeGiveupPopSetter::GiveUp() {
  PlaySfx(SoundCode::SFX_2);
  Answer();
  Finish();
}

}  // namespace ww
