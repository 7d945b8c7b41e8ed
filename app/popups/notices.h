// The small popups that all scenes share. The functions at the end open them in one line:
//
//   OpenChargePop(*this);   // beside this popup
#pragma once

#include <optional>

#include "app/popups/popup.h"
#include "data/records/reward_definitions.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// A text on a panel that grows with it: "NoticePop", "CheckNoticePop" and "ChargePop".
class NoticePopSetter final : public PopSetter {
 public:
  Ref<Label> comment;
  Ref<Object> panel;

  static void Describe(Type<NoticePopSetter>& type);

  // With `DBtext`, `text` is the id of a UI text.
  void Init(std::string_view text, bool DBtext);
  // What it was opened with: the id of a UI text, or the text itself.
  const std::string& textId() const { return textId_; }
  // Makes OK confirm a purchase, by calling the method with the row. A purchase takes no payment
  // and so cannot fail: `stringCallbackFail` is never called.
  void SetPurChaseButton(ShopData data, Object* target, std::string stringCallbackSuccess,
                         std::string_view stringCallbackFail = "PurchaseFail");

  void ClickedOK();
  void ClickedClose() { object().Destroy(); }
  // Leaves for the shop.
  void NewPopup();

  void OnUpdate() override;

 private:
  float memoH_ = 0;
  std::optional<ShopData> data_;
  std::string textId_;
};

// Shows what the player has just received.
class GotItemPopSetter : public PopSetter {
 public:
  Ref<Image> giftIcon;
  Ref<Label> giftCount, comment;

  static void Describe(Type<GotItemPopSetter>& type);

  // "Catfood", "IQ", "SPCat" or "ShopItem".
  void Init(std::string_view item_code, int gift_ea);
  virtual void Close();

  // Each gift is shown by a popup of its own, which nothing opens again: once it has closed, it
  // goes, rather than piling up under a host that may last as long as the program.
  void OnDisable() override;
};

// A notice of one line: "Prefabs/Public/LowCoinNoticePop".
class LowCoinNoticePopSetter final : public PopSetter {
 public:
  Ref<Label> comment;

  static void Describe(Type<LowCoinNoticePopSetter>& type);

  void Init(std::string_view text_id);
  void ClickedClose() { object().Destroy(); }
};

// Asks before the game ends.
class QuitPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, quit;

  static void Describe(Type<QuitPopSetter>& type);

  void Init();
  void Quit();
};

// Where a popup opens: under an object, or beside the popup that a component is on.
struct PopupPlace {
  Ref<Object> parent;

  PopupPlace(Ref<Object> under) : parent(std::move(under)) {}
  PopupPlace(const Component& beside) : parent(beside.object().parent()) {}
};

void OpenNoticePop(const PopupPlace& place, std::string_view text_id);
// Says that cat food is short, and offers the shop.
void OpenChargePop(const PopupPlace& place);
void OpenGotItemPop(const PopupPlace& place, std::string_view item_code, int gift_ea);

}  // namespace ww
