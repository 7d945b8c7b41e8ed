/*
 * Plays a hand game of kTurns turns in a popup, then draws for a prize whose chance depends on the
 * turns won. A button press reaches Choose, StartGame settles the turn at once and starts its
 * animation, and the trigger component calls CheckResult when that animation ends. CheckResult
 * shows the outcome and either frees the buttons or, after the last turn, lets DrawPrize pick one
 * of two closing animations. sequence_ and win_ carry the score between these steps.
 */
#include "mainscene/chance/rps_game.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/firebase_manager.h"

namespace ww {
namespace {

// The bar takes up the middle of the gauge's picture.
constexpr float kGaugeMargin = 0.172f, kGaugeSpan = 0.656f;

bool RollUnder(int percent) { return Random::Int(0, 100) < percent; }

}  // namespace

WW_COMPONENT(RPSGamePopSetter);
WW_COMPONENT(RPSGamePopResultTrigger);

void RPSGamePopSetter::Describe(Type<RPSGamePopSetter>& type) {
  using Self = RPSGamePopSetter;
  type.Field("winRate", &Self::winRate).Required();
  type.Field("gauge", &Self::gauge).Required();
  type.Field("icons", &Self::icons).Required();
  type.Field("iconImgs", &Self::iconImgs).Required();
  type.Field("rockImgs", &Self::rockImgs).Required();
  type.Field("scissorImgs", &Self::scissorImgs).Required();
  type.Field("paperImgs", &Self::paperImgs).Required();
  type.Field("btnRockImg", &Self::btnRockImg).Required();
  type.Field("btnScissorImg", &Self::btnScissorImg).Required();
  type.Field("btnPaperImg", &Self::btnPaperImg).Required();
  type.Field("uiBlock", &Self::uiBlock).Required();
  type.Field("btnFailDone", &Self::btnFailDone).Required();
  type.Field("btnFailDoneText", &Self::btnFailDoneText).Required();
  type.Field("gameAction", &Self::gameAction).Required();
  type.Field("uiAni", &Self::uiAni).Required();
  type.Field("priceOK", &Self::priceOK).Required();
  type.Field("priceX", &Self::priceX).Required();
  type.Field("satanHand", &Self::satanHand).Required();
  type.Field("nollaHand", &Self::nollaHand).Required();
  type.Field("satanHands", &Self::satanHands).Required();
  type.Field("nollaHands", &Self::nollaHands).Required();
  type.Field("imgXKr", &Self::imgXKr).Required();
  type.Field("imgXEn", &Self::imgXEn).Required();
  type.Message("ClickedRock", &Self::ClickedRock);
  type.Message("ClickedScissor", &Self::ClickedScissor);
  type.Message("ClickedPaper", &Self::ClickedPaper);
  type.Message("ClickedFialDone", &Self::ClickedFialDone);
}

void RPSGamePopSetter::Init(bool isAds) {
  PlaySfx(SoundCode::SFX_4);
  ShowChance(0);
  btnFailDoneText->text = UiText("Done");
  // Stays hidden until FailAniEnd, so the popup can't be dismissed as lost before the draw has
  // been shown.
  btnFailDone->SetActive(false);
  FirebaseManager::Instance().RoulettePlay(!isAds);
}

void RPSGamePopSetter::Choose(int hand) {
  // One press counts per turn: isPlaying_ holds from here until CheckResult. After the last turn
  // sequence_ is 6, which keeps the buttons dead during the prize animation.
  if (isPlaying_ || sequence_ > kTurns) return;
  isPlaying_ = true;
  ShowPressed(hand);
  StartGame(hand);
  PlaySfx(SoundCode::SFX_2);
}

void RPSGamePopSetter::StartGame(int hand_idx) {
  // The rate is looked up with the wins before this turn, so this must come before win_ goes up.
  isTurnWon_ = RollUnder(DBManager::Instance().GetRPSWinRate(sequence_, win_));
  if (isTurnWon_) {
    ++win_;
    BoxManager::Instance().AddUserAction(UserActionID::MiniWins, 1);
  }
  nollaHand->sprite = nollaHands.at(hand_idx);
  // Adding 1 gives the hand that the player's hand beats, adding 2 the one that beats it, so no
  // turn is a tie. For paper, 2, a win shows (2 + 1) % 3 = 0, rock, and a loss (2 + 2) % 3 = 1,
  // scissors.
  satanHand->sprite = satanHands.at((hand_idx + (isTurnWon_ ? 1 : 2)) % kHands);
  uiBlock->SetActive(true);
  gameAction->Play("Start");
}

void RPSGamePopSetter::CheckResult() {
  // StartGame has already counted this turn in win_.
  const int chance = DBManager::Instance().GetRPSGiftRate(win_);
  ShowChance(chance);
  ShowPressed(kNoHand);
  Image& mark = *icons.at(sequence_ - 1);
  mark.sprite = iconImgs.at(isTurnWon_ ? 0 : 1);
  mark.object().SetActive(true);
  if (sequence_ < kTurns) {
    uiBlock->SetActive(false);
    gameAction->Play("Stop");
  } else {
    // uiBlock stays on here, unlike after the earlier turns.
    DrawPrize(chance);
  }
  isPlaying_ = false;
  // Goes up last, because the mark's index and the last-turn test above need the turn just played.
  ++sequence_;
}

void RPSGamePopSetter::ShowPressed(int hand) {
  // The comparison serves as the index: 0 is the normal picture, 1 the pressed one. kNoHand equals
  // no hand, so it releases all three buttons.
  btnRockImg->sprite = rockImgs.at(hand == kRock);
  btnScissorImg->sprite = scissorImgs.at(hand == kScissors);
  btnPaperImg->sprite = paperImgs.at(hand == kPaper);
}

void RPSGamePopSetter::ShowChance(int percent) {
  // Maps the percent onto the visible bar: 0 fills 0.172, 50 fills 0.5 and 100 fills 0.828 of the
  // picture.
  gauge->fillAmount = percent / 100.0f * kGaugeSpan + kGaugeMargin;
  winRate->text = Format("{0} {1}%", UiText("GetRate"), percent);
}

void RPSGamePopSetter::DrawPrize(int percent) {
  uiAni->Play("FadeOut");
  imgXKr->SetActive(Global.LANGUAGE == "ko");
  imgXEn->SetActive(Global.LANGUAGE != "ko");
  Animator& presentation = RollUnder(percent) ? *priceOK : *priceX;
  presentation.object().SetActive(true);
  presentation.Play("Start");
  gameAction->object().SetActive(false);
}

void RPSGamePopSetter::FailAniEnd() {
  uiBlock->SetActive(false);
  btnFailDone->SetActive(true);
}

// Only a lost game waits for this button; a won one closes by itself when OKAniEnd calls End.
void RPSGamePopSetter::ClickedFialDone() {
  Answer("Fail");
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

void RPSGamePopSetter::End(const char* result) {
  Answer(result);
  Finish();
}

void RPSGamePopResultTrigger::Describe(Type<RPSGamePopResultTrigger>& type) {
  using Self = RPSGamePopResultTrigger;
  // Required because the forwarding methods use body without a null check.
  type.Field("body", &Self::body).Required();
  type.Message("CheckResult", &Self::CheckResult);
  type.Message("OKAniEnd", &Self::OKAniEnd);
  type.Message("FailAniEnd", &Self::FailAniEnd);
}

}  // namespace ww
