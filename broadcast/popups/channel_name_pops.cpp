/*
 * Takes a channel's name from the player and has it confirmed before passing it on. Changes of the
 * field run through UpdateCorrectInput, which trims forbidden characters and may enable the
 * button; a click on the button then checks length and blankness, and either reddens the broken
 * rule or opens the confirmation. The confirmation replies by message name, with the channel name
 * or an empty string, and CallbackChannelNoticePop forwards a name to the first popup's own target
 * or leaves that popup open for another try. Init has to run before any input, as it stores the
 * label colours that ClearRefusal restores.
 */
#include "broadcast/popups/channel_name_pops.h"

#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// Spaces and signs, and the one range from the solidus to the left square bracket, which takes
// the digits and the capitals along. The hyphen-minus is allowed.
constexpr std::string_view kForbidden = R"([ ,._`₩~!@#$%^&*()=+|\\/:;?"<>'/-\[\]{}])";

constexpr int kShortest = 2, kLongest = 20;
// Below the text, the confirmation's panel has this much more room.
constexpr float kPanelAroundText = 988 - 299;
constexpr Color kRefusedColor = Color::Rgb(0xDC6252);

}  // namespace

WW_COMPONENT(BroadcastChannelNamePopSetter);
WW_COMPONENT(BroadcastChannelNoticePopSetter);

bool HasForbiddenCharacter(std::string_view text) { return Utility::IsValidText(text, kForbidden); }

// Code points above 0xFFFF take a surrogate pair in UTF-16, so they count twice: one emoji from
// that range already meets the minimum of 2, and ten of them fill the maximum of 20.
int NameLength(std::string_view text) {
  int units = 0;
  for (const char32_t code : DecodeUtf8(text)) units += code > 0xFFFF ? 2 : 1;
  return units;
}

// Forbidden characters are not looked for here; UpdateCorrectInput has to have removed them from
// the field already.
bool IsAcceptableChannelName(std::string_view text) {
  const int length = NameLength(text);
  return length >= kShortest && length <= kLongest && !IsBlankChannelName(text);
}

void BroadcastChannelNamePopSetter::Describe(Type<BroadcastChannelNamePopSetter>& type) {
  using Self = BroadcastChannelNamePopSetter;
  type.Field("title", &Self::title).Required();
  type.Field("comment", &Self::comment).Required();
  type.Field("subComment", &Self::subComment).Required();
  type.Field("input", &Self::input).Required();
  type.Field("placeholder", &Self::placeholder).Required();
  type.Field("back", &Self::back).Required();
  type.Field("complete", &Self::complete).Required();
  type.Field("btnComplete", &Self::btnComplete).Required();
  // These strings are the names by which messages find their methods.
  // CreateBroadcastChannelNoticePop passes "CallbackChannelNoticePop" as text, so renaming it in
  // one place alone would lose the confirmation's reply.
  type.Message("OnValueChaneged_Input", &Self::OnValueChaneged_Input);
  type.Message("OnEndEdit_Input", &Self::OnEndEdit_Input);
  type.Message("ClickedBtnComplete", &Self::ClickedBtnComplete);
  type.Message("ClickedBtnBack", &Self::ClickedBtnBack);
  type.Message("CallbackChannelNoticePop", &Self::CallbackChannelNoticePop);
}

void BroadcastChannelNamePopSetter::Init(Object* target, std::string stringCallback) {
  SetCallback(target, std::move(stringCallback));
  title->text = UiText("ChannelTitle");
  comment->text = UiText("ChannelCaution");
  subComment->text = UiText("ChannelLimit");
  placeholder->text = UiText("WriteHere");
  back->text = UiText("Backward");
  complete->text = UiText("Complete");
  // The normal colours are read before any refusal can redden the labels, because ClearRefusal
  // puts back exactly these values.
  commentColor_ = comment->color;
  subCommentColor_ = subComment->color;
  btnComplete->interactable = false;
  PlaySfx(SoundCode::SFX_4);
}

// One call drops at most one character, the last, wherever the forbidden one stands. "ab!c"
// becomes "ab!" and, through the change that SetText causes, then "ab", so whatever follows a
// forbidden character is lost with it.
void BroadcastChannelNamePopSetter::UpdateCorrectInput(const std::string& text) {
  std::string kept = text;
  if (HasForbiddenCharacter(kept)) {
    // A whole character goes, never half of one.
    std::u32string characters = DecodeUtf8(kept);
    characters.pop_back();
    kept = EncodeUtf8(characters);
  }
  // A change of the field comes back here, until nothing forbidden is left.
  input->SetText(kept);
  // From here on the field is read instead of kept, since the calls set off by SetText may have
  // shortened it further. Leaving the field sends the same text again, which equals refused_, so
  // the red stays.
  if (input->text() != refused_) ClearRefusal();
  const int length = NameLength(input->text());
  // Nothing here disables the button again when the name gets shorter, so ClickedBtnComplete has
  // to test the name itself.
  if (length >= kShortest && length <= kLongest) btnComplete->interactable = true;
}

void BroadcastChannelNamePopSetter::ClickedBtnComplete() {
  PlaySfx(SoundCode::SFX_2);
  const std::string& text = input->text();
  if (IsAcceptableChannelName(text)) return CreateBroadcastChannelNoticePop(text);
  // Nothing opens, but the player sees which rule the name breaks: its length, or else the
  // caution, since a name of white space alone has no allowed character.
  refused_ = text;
  const int length = NameLength(text);
  if (length < kShortest || length > kLongest) {
    subComment->color = kRefusedColor;
  } else {
    comment->color = kRefusedColor;
  }
}

void BroadcastChannelNamePopSetter::ClearRefusal() {
  refused_.clear();
  comment->color = commentColor_;
  subComment->color = subCommentColor_;
}

void BroadcastChannelNamePopSetter::ClickedBtnBack() {
  PlaySfx(SoundCode::SFX_2);
  Answer("");
  Finish();
}

// The confirmation is placed beside this popup, under the same parent, and this one stays open
// beneath it until a name comes back. Without the prefab the click ends in a log line and the
// popup can still be used.
void BroadcastChannelNamePopSetter::CreateBroadcastChannelNoticePop(
    const std::string& channel_name) {
  const Ref<Object> original = Utility::GetPrefabs_BroadcastPopup("BroadcastChannelNoticePop");
  if (!original) {
    LogError("the popup BroadcastChannelNoticePop is missing");
    return;
  }
  const Ref<Object> popup = PlacePopup(original, object().parent());
  popup->SetAsLastSibling();
  const auto notice = popup->GetComponent<BroadcastChannelNoticePopSetter>();
  notice->Init(channel_name, &object(), "CallbackChannelNoticePop");
  notice->Open();
}

void BroadcastChannelNamePopSetter::CallbackChannelNoticePop(const std::string& msg) {
  // An empty message means the player closed the confirmation, so the typed name stays in the
  // field for editing.
  if (msg.empty()) return;
  Answer(msg);
  Finish();
}

void BroadcastChannelNoticePopSetter::Describe(Type<BroadcastChannelNoticePopSetter>& type) {
  using Self = BroadcastChannelNoticePopSetter;
  type.Field("popPanel", &Self::popPanel).Required();
  type.Field("comment", &Self::comment).Required();
  type.Field("confirm", &Self::confirm).Required();
  type.Message("Confirm", &Self::Confirm);
  type.Message("Closed", &Self::Closed);
}

void BroadcastChannelNoticePopSetter::Init(std::string channel_name, Object* target,
                                           std::string stringMethod) {
  // The name is kept as well as shown, because Confirm answers with it later.
  channelName = std::move(channel_name);
  SetCallback(target, std::move(stringMethod));
  comment->text = Format(UiText("ChannelNotice"), channelName);
  PlaySfx(SoundCode::SFX_4);
  StartRoutine(DelayUpdateBgPanel());
}

// The panel's width stays as it is and its height follows the text: the constant is 988 - 299 =
// 689, so a text 400 high gives a panel of 1089. Measuring waits for the end of the frame, after
// Init has set the comment.
Routine BroadcastChannelNoticePopSetter::DelayUpdateBgPanel() {
  co_await EndOfFrame();
  Transform& panel = popPanel->transform();
  const float text = comment->PreferredHeight(comment->object().transform().size().x);
  panel.SetSize({panel.size().x, text + kPanelAroundText});
}

void BroadcastChannelNoticePopSetter::OnStart() { confirm->text = UiText("Confirm"); }

void BroadcastChannelNoticePopSetter::Confirm() {
  PlaySfx(SoundCode::SFX_2);
  Answer(channelName);
  Finish();
}

void BroadcastChannelNoticePopSetter::Closed() {
  PlaySfx(SoundCode::SFX_2);
  // The empty answer is what tells CallbackChannelNoticePop to keep the name popup open.
  Answer("");
  Finish();
}

}  // namespace ww
