// The shop and its rows of cat food. Buying takes no payment, and grants at once.
#pragma once

#include <optional>

#include "app/popups/popup.h"
#include "data/records/reward_definitions.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

// A pack of cat food, or the row that pays for an ad.
class ShopPopItemSetter final : public Component {
 public:
  Ref<Image> icon;
  Ref<Label> title, cost, discost, adsTimer;
  Ref<Button> buyBtn;

  static void Describe(Type<ShopPopItemSetter>& type);

  // The method is called with the row when it is bought, or when its ad is asked for.
  void Init(ShopData row, Object* target, std::string stringCallbackSuccess);
  void ClickedShopItem();
  void PurchaseSuccess();

  void OnEnable() override;

 private:
  Routine RecordSkippedAd();

  std::optional<ShopData> data_;
  Callback success_;
};

// The shop's popup, which PublicPopupManager keeps for the whole run.
class ShopPopSetter final : public PopSetter {
 public:
  Ref<Object> popupParent;  // Of the rows.
  Ref<Label> comment, close;
  Ref<ShopPopItemSetter> prefItem;
  std::vector<Ref<CanvasGroup>> tapButtons;
  std::vector<Ref<Object>> tapLayer;

  static void Describe(Type<ShopPopSetter>& type);

  void Init();
  void CallbackSuccess(const ShopData& row);
  void OnTap(int index);

  void OnEnable() override;

 private:
  void Grant(int catfood);
  void ShowTab(int index, bool isShown);

  int preIndex_ = 0;
};

}  // namespace ww
