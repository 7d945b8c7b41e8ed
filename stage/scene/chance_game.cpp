/*
 * Runs the chance game offered after a clear, from the offer through the round and an optional box
 * to the prize. The popups answer by the method names given to SetCallback, so those names must
 * match the methods here. rpsGameResult_ carries the prize between the steps: it is drawn before
 * the round is played and replaced if it turns out to be a box.
 */
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "services/firebase_manager.h"
#include "stage/game_scene_manager.h"
#include "stage/popups/clear_popups.h"

namespace ww {
namespace {

template <class Setter, class Fill>
void OpenPopup(std::string_view name, const Ref<Object>& parent, const Fill& fill) {
  const Ref<Object> popup = PlacePopup(Utility::GetPrefabs_GamePopup(name), parent);
  fill(*popup->GetComponent<Setter>());
  popup->Send("OpenPopup");
}

}  // namespace

void GameSceneManager::CallbackBtnMiniGame() {
  // Drawn once and kept, so closing the offer and opening it again shows the same prize.
  if (!rpsGameResult_) rpsGameResult_ = DrawChancePrize();
  OpenPopup<ChanceOfferPopup>("TryRPSGamePop", popupParent, [this](ChanceOfferPopup& offer) {
    offer.Init(rpsGameResult_->Item, rpsGameResult_->EA, rpsGameResult_->cat);
    offer.SetCallback(&object(), "CallbackBtnCatfoodRPSGame", "CallbackBtnAdsRPSGame");
  });
}

void GameSceneManager::StartChanceGame(bool isAds) {
  BoxManager& box = BoxManager::Instance();
  // The cat food and the count of plays are saved together. A round paid for with an advert
  // changes only the count.
  box.Transaction([&] {
    if (!isAds) box.AddHavings(HaveID::Catfood, Global.MINIGAME_CATFOOD);
    box.AddUserAction(UserActionID::MiniPlays, 1);
  });
  RefreshCatFood(box.GetHavings(HaveID::Catfood));
  OpenPopup<ChanceRoundPopup>("RPSGamePop", popupParent, [&](ChanceRoundPopup& round) {
    round.Init(isAds);
    round.SetCallback(&object(), "CallbackEndRPSGamePop");
  });
  if (correctPop_) correctPop_->InActiveRouletteButton();
}

void GameSceneManager::CallbackEndRPSGamePop(const std::string& result) {
  // Any answer but "OK" ends the game without a prize.
  if (result != "OK" || !rpsGameResult_) return;
  if (rpsGameResult_->Item != "RandomBox") return PayChancePrize();
  // Overwrites the box with its content, which is what CallbackRandomBoxPop then pays.
  rpsGameResult_ = DrawBoxPrize();
  PlaySfx(SoundCode::SFX_24);
  OpenPopup<ChanceRoundPopup>("RandomBoxPop", popupParent, [this](ChanceRoundPopup& box) {
    box.Init(rpsGameResult_->Item != "x" && rpsGameResult_->Item != "X");
    box.SetCallback(&object(), "CallbackRandomBoxPop");
  });
}

void GameSceneManager::CallbackRandomBoxPop(const std::string& result) {
  if (result == "next" && rpsGameResult_) PayChancePrize();
}

void GameSceneManager::PayChancePrize() {
  // Needs a drawn prize; both callers test for one first.
  const ChancePrize& prize = *rpsGameResult_;
  BoxManager& box = BoxManager::Instance();
  if (prize.Item == "SPCat") {
    box.Transaction([&] { box.SetNewCats_Home(prize.cat); });
    PlaySfx(SoundCode::SFX_24);
    CreateRescuePop("RescuePop_Nolla", prize.cat, "ClosedRescuePop_Nolla");
    return FirebaseManager::Instance().CatCollect(prize.cat);
  }
  if (prize.Item == "Coin") {
    box.Transaction([&] { box.AddCoins(ToText(prize.EA)); });
  } else if (prize.Item == "Catfood") {
    int count = 0;
    // The new total is taken from inside the transaction, so the display shows the saved amount.
    box.Transaction([&] { count = box.AddHavings(HaveID::Catfood, prize.EA); });
    RefreshCatFood(count);
  } else {
    // "x" and any other item pay nothing and open no popup.
    return;
  }
  PlaySfx(SoundCode::SFX_24);
  OpenPopup<ChancePrizePopup>("NollaBonusPop", popupParent,
                              [&](ChancePrizePopup& bonus) { bonus.Init(prize.Item, prize.EA); });
}

}  // namespace ww
