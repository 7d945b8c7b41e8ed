/*
 * Shows the results of the chance games. The bonus and random box popups set their texts, play
 * sounds and start an animation in Init, and later answer and finish. The random box can end in
 * two ways, by its button or through RandomBoxPopTrigger, and its answer tells the receiver which
 * one it was.
 */
#include "mainscene/chance/prize_popups.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "data/db_manager.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"

namespace ww {

WW_COMPONENT(NollaBonusPopSetter);
WW_COMPONENT(RandomBoxPopSetter);
WW_COMPONENT(RandomBoxPopTrigger);
WW_COMPONENT(GiftLosePopSetter);

void NollaBonusPopSetter::Describe(Type<NollaBonusPopSetter>& type) {
  type.Field("title", &NollaBonusPopSetter::title).Required();
  type.Field("bonusCatfood", &NollaBonusPopSetter::bonusCatfood).Required();
  type.Field("bonusCoin", &NollaBonusPopSetter::bonusCoin).Required();
  type.Field("close", &NollaBonusPopSetter::close).Required();
  type.Field("popAni", &NollaBonusPopSetter::popAni).Required();
  type.Message("ClickedBtnClose", &NollaBonusPopSetter::ClickedBtnClose);
}

void NollaBonusPopSetter::Init(const std::string& bonus_type, int bonus_ea) {
  const bool isCoin = bonus_type == "Coin";
  // Another type leaves the title and both amounts as they were, but the popup still opens and can
  // be closed.
  if (isCoin || bonus_type == "Catfood") {
    title->text = UiText(isCoin ? "GotCoin" : "GotCatfoodTitle");
    ShowPrizeAmount(isCoin ? *bonusCoin : *bonusCatfood, bonus_ea);
    bonusCoin->object().SetActive(isCoin);
    bonusCatfood->object().SetActive(!isCoin);
  }
  close->text = UiText("Done");
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_37);
  popAni->Play("Start");
}

void NollaBonusPopSetter::ClickedBtnClose() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Answer();
  Finish();
}

void RandomBoxPopSetter::Describe(Type<RandomBoxPopSetter>& type) {
  type.Field("popAni", &RandomBoxPopSetter::popAni).Required();
  type.Field("close", &RandomBoxPopSetter::close).Required();
  type.Message("ClickedBtnClose", &RandomBoxPopSetter::ClickedBtnClose);
}

void RandomBoxPopSetter::Init(bool isOK) {
  close->text = UiText("Done");
  PlaySfx(SoundCode::SFX_4);
  PlaySfx(SoundCode::SFX_32);
  // The result only picks the animation here; the answer is left to ClickedBtnClose or ClosePop.
  popAni->Play(isOK ? "OK" : "Fail");
}

void RandomBoxPopSetter::ClickedBtnClose() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  // The receiver tells the two endings apart by this text, so it has to stay different from the
  // "next" of ClosePop.
  Answer("close");
  Finish();
}

void RandomBoxPopSetter::ClosePop() {
  Answer("next");
  Finish();
}

void RandomBoxPopTrigger::Describe(Type<RandomBoxPopTrigger>& type) {
  type.Field("body", &RandomBoxPopTrigger::body).Required();
  // The animation's event arrives at this object under this name, and the trigger hands it to the
  // popup in body.
  type.Message("ClosePop", &RandomBoxPopTrigger::ClosePop);
}

void GiftLosePopSetter::Describe(Type<GiftLosePopSetter>& type) {
  type.Field("title", &GiftLosePopSetter::title).Required();
  type.Field("comment", &GiftLosePopSetter::comment).Required();
}

void GiftLosePopSetter::Init() {
  title->text = UiText("Fail");
  comment->text = UiText("NextAgain");
}

// The plus sign is part of the pattern, so 30 becomes "<sprite=0>+30" and the amount is expected
// to be a gain.
void ShowPrizeAmount(Label& label, int amount) { label.text = Format("<sprite=0>+{0}", amount); }

}  // namespace ww
