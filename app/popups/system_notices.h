// The notices that the application manager opens.
#pragma once

#include "app/popups/popup.h"
#include "engine/ui/label.h"

namespace ww {

// Says that an ad failed or is not ready.
class AdsNoticePopSetter final : public PopSetter {
 public:
  Ref<Label> comment;

  static void Describe(Type<AdsNoticePopSetter>& type);

  void Init(std::string_view text_id);
};

// Explains why the game wants the microphone.
class PermissionNoticePopSetter final : public PopSetter {
 public:
  Ref<Label> comment, goSettingBtn, quitBtn;

  static void Describe(Type<PermissionNoticePopSetter>& type);

  void Init(std::string_view text_id, Object* target, std::string stringCallback);
  // It stays open until the one it answers closes it.
  void ClickedBtnOpenAppSetting();
  void ClickedBtnQuit();
};

}  // namespace ww
