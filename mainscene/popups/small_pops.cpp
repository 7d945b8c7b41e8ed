/*
 * Holds the small pops of the main scene: a starting hint, an update gift, a request for a review,
 * news of what is coming and a list of channels. Most of the work is filling in labels in Init and
 * opening links. The review pop does more: it takes its texts from the caller, has a callback for
 * each button, and records that it should not ask again.
 */
#include "mainscene/popups/small_pops.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "platform/device.h"

namespace ww {

WW_COMPONENT(StartingHelperPopSetter);
WW_COMPONENT(UpdateGiftPopSetter);
WW_COMPONENT(ReviewPopSetter);
WW_COMPONENT(StageComingPopSetter);
WW_COMPONENT(HomeComingPopSetter);
WW_COMPONENT(ChannelPopSetter);
WW_COMPONENT(ChannelPopItemSetter);

void StartingHelperPopSetter::Describe(Type<StartingHelperPopSetter>& type) {
  type.Field("comment", &StartingHelperPopSetter::comment).Required();
  type.Message("ClickedClose", &StartingHelperPopSetter::ClickedClose);
}

void StartingHelperPopSetter::Init(Object* target, std::string stringMethod) {
  // The target's method is given by name and gets the word "close" when the pop is closed.
  SetCallback(target, std::move(stringMethod));
  PlaySfx(SoundCode::SFX_4);
  comment->text = UiText("StartingHelp");
}

void StartingHelperPopSetter::ClickedClose() {
  Answer("close");
  Finish();
}

void UpdateGiftPopSetter::Describe(Type<UpdateGiftPopSetter>& type) {
  type.Field("comment", &UpdateGiftPopSetter::comment).Required();
  type.Field("close", &UpdateGiftPopSetter::close).Required();
  type.Message("ClickedDone", &UpdateGiftPopSetter::ClickedDone);
}

void UpdateGiftPopSetter::Init() {
  PlaySfx(SoundCode::SFX_4);
  comment->text = UiText("UpdatePrice");
  close->text = UiText("Done");
}

void ReviewPopSetter::Describe(Type<ReviewPopSetter>& type) {
  type.Field("comment", &ReviewPopSetter::comment).Required();
  type.Field("leftBtn", &ReviewPopSetter::leftBtn).Required();
  type.Field("rightBtn", &ReviewPopSetter::rightBtn).Required();
  type.Message("ClickedBtnLeft", &ReviewPopSetter::ClickedBtnLeft);
  type.Message("ClickedBtnRight", &ReviewPopSetter::ClickedBtnRight);
}

// The id decides whether the buttons store anything, and it is also what both callbacks receive.
// The stage number matters only to the right button.
void ReviewPopSetter::Init(std::string id, int stage_id, std::string comment_txt,
                           std::string left_txt, std::string right_txt) {
  popID_ = std::move(id);
  stageID_ = stage_id;
  comment->text = std::move(comment_txt);
  leftBtn->text = std::move(left_txt);
  rightBtn->text = std::move(right_txt);
}

// Takes a method for each button, both on the same target.
void ReviewPopSetter::SetCallback(Object* target, std::string leftCallback,
                                  std::string rightCallback) {
  leftCallback_ = {target, std::move(leftCallback)};
  rightCallback_ = {target, std::move(rightCallback)};
}

void ReviewPopSetter::ClickedBtnLeft() {
  PlaySfx(SoundCode::SFX_2);
  // The pop with the id "1" only reports the press. Under other ids, the left button switches the
  // review request off for all stages, and the second sound goes with that.
  if (popID_ != "1") {
    PlaySfx(SoundCode::SFX_5);
    BoxManager::Instance().SetStages_ReviewAllOff();
  }
  // Sent after the change is stored, so that the receiver already finds the new state.
  leftCallback_.Send(popID_);
  Finish();
}

void ReviewPopSetter::ClickedBtnRight() {
  PlaySfx(SoundCode::SFX_3);
  if (popID_ != "1") {
    PlaySfx(SoundCode::SFX_5);
    // Unlike the left button, this switches the request off for the given stage alone, so other
    // stages may still ask.
    BoxManager::Instance().SetStages_ReviewStageOff(stageID_);
  }
  rightCallback_.Send(popID_);
  Finish();
}

void ComingPopSetter::Describe(Type<ComingPopSetter>& type) {
  type.Field("title", &ComingPopSetter::title).Required();
  type.Field("instaTxt", &ComingPopSetter::instaTxt).Required();
  type.Field("btnInsta", &ComingPopSetter::btnInsta).Required();
  type.Message("ClickedInstaNews", &ComingPopSetter::ClickedInstaNews);
}

void ComingPopSetter::Init() {
  title->text = UiText("UpdateSoon");
  instaTxt->text = UiText("InstaNews");
  // With no address set the button is hidden, so it cannot be pressed to open an empty link.
  btnInsta->SetActive(!Global.LINK_INSTA_QUENWICKGAMES_URL.empty());
  PlaySfx(SoundCode::SFX_4);
}

void ComingPopSetter::ClickedInstaNews() {
  // Opens the link and leaves the pop standing, as nothing here finishes it.
  CurrentDevice().OpenLink(Global.LINK_INSTA_QUENWICKGAMES_URL);
}

void ChannelPopSetter::Describe(Type<ChannelPopSetter>& type) {
  type.Field("title", &ChannelPopSetter::title).Required();
  type.Field("close", &ChannelPopSetter::close).Required();
}

void ChannelPopSetter::Init() {
  title->text = UiText("QW_Channel");
  close->text = UiText("Close");
  PlaySfx(SoundCode::SFX_4);
}

void ChannelPopItemSetter::Describe(Type<ChannelPopItemSetter>& type) {
  type.Field("linkUrl", &ChannelPopItemSetter::linkUrl);
  type.Message("ClickedChannel", &ChannelPopItemSetter::ClickedChannel);
}

// Each item carries an address of its own, set as a field, so a new channel needs only another
// item. The pop stays open after a press.
void ChannelPopItemSetter::ClickedChannel() { CurrentDevice().OpenLink(linkUrl); }

}  // namespace ww
