/*
 * Runs the pop that offers a stage's gift and the one that congratulates on a gift already paid.
 * An offer takes its code from the node in Init, and one press then either pays the gift or
 * declines it. Both ways mark the stage's gift as dealt with and take it off the node.
 */
#include "mainscene/popups/gifts.h"

#include "app/catfood.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "platform/device.h"
#include "services/firebase_manager.h"

namespace ww {
namespace {

void OpenLinkOfGift(const std::string& code) {
  if (code == Global.nollaGiftCode) CurrentDevice().OpenLink(Global.INSTA_NOLLA_URL);
  for (const GiftLink& link : Global.crossPromotions) {
    if (link.code == code) CurrentDevice().OpenLink(link.url);
  }
}

}  // namespace

WW_COMPONENT(GiftEventPopSetter);
WW_COMPONENT(GiftPopSetter);

void GiftEventPopSetter::Describe(Type<GiftEventPopSetter>& type) {
  type.Field("comment", &GiftEventPopSetter::comment).Required();
  type.Field("accept", &GiftEventPopSetter::accept).Required();
  type.Field("reject", &GiftEventPopSetter::reject).Required();
  type.Message("ClickedAccept", &GiftEventPopSetter::ClickedAccept);
  type.Message("ClickedReject", &GiftEventPopSetter::ClickedReject);
}

void GiftEventPopSetter::Init(const Ref<MapStageSetter>& node) {
  PlaySfx(SoundCode::SFX_4);
  targetStage_ = node;
  // Without a gift code_ stays empty, and OnStart then closes the pop. Init must therefore run
  // before OnStart.
  if (!node->HasGift()) return;
  code_ = Trim(node->GetStageData()->Gift);
  comment->text = UiText(code_);
  accept->text = UiText("Accept");
  reject->text = UiText("Reject");
}

void GiftEventPopSetter::OnStart() {
  if (code_.empty()) Finish();
}

void GiftEventPopSetter::ClickedAccept() {
  // The flag is shared with ClickedReject, so during the half second that Give waits neither
  // button can pay twice or decline what was accepted.
  if (std::exchange(isDecided_, true)) return;
  PlaySfx(SoundCode::SFX_2);
  StartRoutine(Give());
}

Routine GiftEventPopSetter::Give() {
  co_await Seconds(0.5f);
  PlaySfx(SoundCode::SFX_5);
  // The mark and the catfood go into one transaction, so that a gift is not marked without being
  // paid.
  BoxManager::Instance().Transaction([this] {
    BoxManager::Instance().SetStages_Gift(targetStage_->stage());
    ChangeCatfood(Global.GIFT_CATFOOD);
  });
  RefreshNode();
  Answer(code_);
  Finish();
  // Comes after the payment, the answer and the call to close, so leaving for the link holds none
  // of them up.
  OpenLinkOfGift(code_);
  FirebaseManager::Instance().AddCatfood(Format("Gift_{0}", Global.GIFT_CATFOOD));
}

void GiftEventPopSetter::ClickedReject() {
  if (std::exchange(isDecided_, true)) return;
  // Declining uses the gift up as well: the stage gets the same mark as on acceptance, but no
  // catfood.
  BoxManager::Instance().SetStages_Gift(targetStage_->stage());
  RefreshNode();
  GetComponent<NoticePop>()->OnCancel();
}

void GiftEventPopSetter::RefreshNode() {
  // The gift goes first, so that the refresh draws the node without it.
  targetStage_->RemoveGift();
  targetStage_->RefreshUI(true);
}

void GiftPopSetter::Describe(Type<GiftPopSetter>& type) {
  type.Base<GotItemPopSetter>();
  type.Field("title", &GiftPopSetter::title).Required();
}

void GiftPopSetter::Init(std::string_view item_code, int gift_ea) {
  title->text = UiText("Congratulations");
  GotItemPopSetter::Init(item_code, gift_ea);
}

// Its sounds come before the answer, which may send Nolla on her way with a sound of her own.
void GiftPopSetter::Close() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Answer();
  Finish();
}

}  // namespace ww
