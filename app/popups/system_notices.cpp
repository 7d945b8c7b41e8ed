/*
 * Fills two notices with texts looked up by id, and handles the buttons of the second. That one
 * also labels its two buttons and keeps the caller's target and method, which the settings button
 * calls while the popup stays open. Its Init must therefore run before the button can answer
 * anyone.
 */
#include "app/popups/system_notices.h"

#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "data/db_manager.h"

namespace ww {

WW_COMPONENT(AdsNoticePopSetter);
WW_COMPONENT(PermissionNoticePopSetter);

void AdsNoticePopSetter::Describe(Type<AdsNoticePopSetter>& type) {
  type.Field("comment", &AdsNoticePopSetter::comment).Required();
}

// Replaces only the text, so it can be called again for another message; opening the popup is a
// separate step.
void AdsNoticePopSetter::Init(std::string_view text_id) {
  comment->text = DBManager::Instance().GetUIText(text_id);
}

void PermissionNoticePopSetter::Describe(Type<PermissionNoticePopSetter>& type) {
  using Self = PermissionNoticePopSetter;
  type.Field("comment", &Self::comment).Required();
  type.Field("goSettingBtn", &Self::goSettingBtn).Required();
  type.Field("quitBtn", &Self::quitBtn).Required();
  type.Message("ClickedBtnOpenAppSetting", &Self::ClickedBtnOpenAppSetting);
  type.Message("ClickedBtnQuit", &Self::ClickedBtnQuit);
}

void PermissionNoticePopSetter::Init(std::string_view text_id, Object* target,
                                     std::string stringCallback) {
  DBManager& data = DBManager::Instance();
  comment->text = data.GetUIText(text_id);
  goSettingBtn->text = data.GetUIText("OpenAppSetting");
  quitBtn->text = data.GetUIText("Quit");
  // Used by ClickedBtnOpenAppSetting alone; the quit button ends the game without an answer.
  SetCallback(target, std::move(stringCallback));
}

void PermissionNoticePopSetter::ClickedBtnOpenAppSetting() {
  DebugLog("ClickedBtnLeft");
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Answer();
}

void PermissionNoticePopSetter::ClickedBtnQuit() {
  PlaySfx(SoundCode::SFX_2);
  Engine::Current().Quit();
}

}  // namespace ww
