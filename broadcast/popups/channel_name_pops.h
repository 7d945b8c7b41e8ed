// The popups that name a channel: "BroadcastChannelNamePop" takes the name, and
// "BroadcastChannelNoticePop" asks to confirm it. The name popup answers the name, or "" for back.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"

namespace ww {

// Whether a typed name holds a character that a channel's name may not have.
bool HasForbiddenCharacter(std::string_view text);
// The length that the name rules count, in UTF-16 units.
int NameLength(std::string_view text);
// Whether a name may be confirmed: 2 to 20 units long, and not white space alone.
bool IsAcceptableChannelName(std::string_view text);

class BroadcastChannelNamePopSetter final : public PopSetter {
 public:
  Ref<Label> title, comment, subComment;
  Ref<InputField> input;
  Ref<Label> placeholder, back, complete;
  Ref<Button> btnComplete;

  static void Describe(Type<BroadcastChannelNamePopSetter>& type);

  void Init(Object* target, std::string stringCallback);
  void OnValueChaneged_Input(const std::string& text) { UpdateCorrectInput(text); }
  void OnEndEdit_Input(const std::string& text) { UpdateCorrectInput(text); }
  // Drops characters from the end until none is forbidden.
  void UpdateCorrectInput(const std::string& text);
  void ClickedBtnComplete();
  void ClickedBtnBack();
  void CreateBroadcastChannelNoticePop(const std::string& channel_name);
  void CallbackChannelNoticePop(const std::string& msg);

 private:
  // A refused name reddens the rule it broke until the text changes; this takes the red away.
  void ClearRefusal();

  Color commentColor_, subCommentColor_;
  std::string refused_;  // The text last refused; leaving editing keeps it.
};

class BroadcastChannelNoticePopSetter final : public PopSetter {
 public:
  Ref<Object> popPanel;
  Ref<Label> comment, confirm;
  std::string stringCancelMethod;
  std::string channelName;

  static void Describe(Type<BroadcastChannelNoticePopSetter>& type);

  void Init(std::string channel_name, Object* target, std::string stringMethod);
  // Fits the panel to the text once it is laid out.
  Routine DelayUpdateBgPanel();
  void Confirm();
  void Closed();

  void OnStart() override;
};

}  // namespace ww
