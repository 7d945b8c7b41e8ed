/*
 * Fills and closes the small shared popups. The Open functions create a popup from its prefab
 * under the given place, call Init to set its texts and only then open it. Buttons come back
 * through the messages registered in each Describe. Most popups destroy their object when closed,
 * while a gift popup finishes first and goes once it is disabled.
 */
#include "app/popups/notices.h"

#include "app/popups/public_popup_manager.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// What a notice's panel needs around its text.
constexpr float kNoticeFrameHeight = 632;

// Pairs an item code with the id of its UI text, which takes the amount as its argument.
constexpr std::pair<std::string_view, std::string_view> kGiftTexts[] = {
    {"Catfood", "GotCatfood"}, {"IQ", "GotIQ"}, {"SPCat", "GotSPCat"}};

void OpenNotice(std::string_view name, const PopupPlace& place, std::string_view text_id) {
  // A second quick tap on what asked for it would otherwise stack the same notice on itself.
  for (const Ref<Object>& open : place.parent->Children()) {
    const Ref<NoticePopSetter> shown = open->GetComponent<NoticePopSetter>();
    // A notice that is already closing does not block a new one. The text decides, not the prefab,
    // so notices with different texts may stand side by side.
    if (shown && !open->IsAwaitingDestruction() && shown->textId() == text_id) return;
  }
  const auto notice = CreatePopup<NoticePopSetter>(Utility::GetPrefabs_Public(name), place.parent);
  notice->Init(text_id, true);
  notice->Open();
}

}  // namespace

WW_COMPONENT(NoticePopSetter);
WW_COMPONENT(GotItemPopSetter);
WW_COMPONENT(LowCoinNoticePopSetter);
WW_COMPONENT(QuitPopSetter);

void NoticePopSetter::Describe(Type<NoticePopSetter>& type) {
  type.Field("comment", &NoticePopSetter::comment).Required();
  type.Field("panel", &NoticePopSetter::panel).Required();
  type.Message("ClickedOK", &NoticePopSetter::ClickedOK);
  type.Message("ClickedClose", &NoticePopSetter::ClickedClose);
  type.Message("NewPopup", &NoticePopSetter::NewPopup);
}

void NoticePopSetter::Init(std::string_view text, bool DBtext) {
  textId_ = text;
  comment->text = DBtext ? UiText(text) : std::string(text);
}

void NoticePopSetter::SetPurChaseButton(ShopData data, Object* target,
                                        std::string stringCallbackSuccess,
                                        [[maybe_unused]] std::string_view stringCallbackFail) {
  // Having a row is what turns OK from a plain close into a confirmed purchase.
  data_ = std::move(data);
  SetCallback(target, std::move(stringCallbackSuccess));
}

void NoticePopSetter::ClickedOK() {
  // Answer comes before Destroy, because the row belongs to this popup.
  if (data_) Answer(*data_);
  object().Destroy();
}

void NoticePopSetter::NewPopup() {
  DebugLog("ClickedShop");
  PlaySfx(SoundCode::SFX_2);
  ClickedClose();
  PublicPopupManager::Instance().OpenShop();
}

// Checks the label's height each frame, so the panel also follows a text that changes later. A
// text 100 high makes the panel 732. The remembered height starts at 0, so the panel keeps its
// prefab size until the label has one.
void NoticePopSetter::OnUpdate() {
  const float height = comment->transform().size().y;
  if (height == memoH_) return;
  memoH_ = height;
  panel->transform().sizeDelta.y = height + kNoticeFrameHeight;
}

void GotItemPopSetter::Describe(Type<GotItemPopSetter>& type) {
  type.Field("giftIcon", &GotItemPopSetter::giftIcon).Required();
  type.Field("giftCount", &GotItemPopSetter::giftCount).Required();
  type.Field("comment", &GotItemPopSetter::comment).Required();
  type.Message("Close", &GotItemPopSetter::Close);
}

// For "IQ" and 5, the count reads "+5" and the comment is the text "GotIQ" filled with 5. A code
// that is neither in the table nor "ShopItem" leaves the prefab's comment as it is.
void GotItemPopSetter::Init(std::string_view item_code, int gift_ea) {
  giftIcon->sprite = LoadSprite(fmt::format("Sprites/Gift/{}", item_code));
  giftCount->text = Format("+{0}", gift_ea);
  for (const auto& [code, textId] : kGiftTexts) {
    if (code == item_code) comment->text = Format(UiText(textId), gift_ea);
  }
  // A purchase has no single gift to show, so the icon is hidden and the comment is moved and
  // replaced.
  if (item_code == "ShopItem") {
    giftIcon->object().SetActive(false);
    comment->transform().anchoredPosition = {0, 40};
    comment->text = UiText("Purchase_Complete");
  }
}

void GotItemPopSetter::Close() {
  PlaySfx(SoundCode::SFX_2);
  PlaySfx(SoundCode::SFX_5);
  Finish();
}

void GotItemPopSetter::OnDisable() {
  const Ref<UI_PopupBehaviour> popup = GetComponent<UI_PopupBehaviour>();
  // Being disabled is not always being closed: if a parent is switched off while the popup is
  // open, it stays and can appear again.
  if (popup && !popup->isOpend()) object().Destroy();
}

void LowCoinNoticePopSetter::Describe(Type<LowCoinNoticePopSetter>& type) {
  type.Field("comment", &LowCoinNoticePopSetter::comment).Required();
  type.Message("ClickedClose", &LowCoinNoticePopSetter::ClickedClose);
}

// Takes only the id of a UI text, never the text itself.
void LowCoinNoticePopSetter::Init(std::string_view text_id) { comment->text = UiText(text_id); }

void QuitPopSetter::Describe(Type<QuitPopSetter>& type) {
  type.Field("comment", &QuitPopSetter::comment).Required();
  type.Field("quit", &QuitPopSetter::quit).Required();
  type.Message("Quit", &QuitPopSetter::Quit);
}

void QuitPopSetter::Init() {
  comment->text = UiText("QuitQuetions");
  quit->text = UiText("Quit");
  PlaySfx(SoundCode::SFX_4);
}

void QuitPopSetter::Quit() {
  PlaySfx(SoundCode::SFX_2);
  Engine::Current().Quit();
}

void OpenNoticePop(const PopupPlace& place, std::string_view text_id) {
  OpenNotice("NoticePop", place, text_id);
}

// The text is fixed, so under one parent a second charge notice is not opened while the first
// stands.
void OpenChargePop(const PopupPlace& place) { OpenNotice("ChargePop", place, "ChargeCan"); }

// Has no check for a popup already open, so two equal gifts in a row show two popups.
void OpenGotItemPop(const PopupPlace& place, std::string_view item_code, int gift_ea) {
  const auto popup =
      CreatePopup<GotItemPopSetter>(Utility::GetPrefabs_Public("GotItemPop"), place.parent);
  popup->Init(item_code, gift_ea);
  popup->Open();
}

}  // namespace ww
