// The shop's packages: held items, with some cat food.
#pragma once

#include "data/records/progress.h"
#include "data/records/reward_definitions.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

class PackageInfoPopSetter;

// A package's card. It is sold out once the player has all its items, from wherever.
class ShopPopPackageSetter final : public Component {
 public:
  std::string titleName;  // The id of its row, and of its texts.
  std::vector<HaveID> haveID;
  Ref<Animator> costume;
  Ref<Label> title, detail, discountPrice, sellPrice;
  Ref<Button> buyBtn;
  Ref<Object> grayBtn;  // Lies over the button once it is sold out.
  Ref<Object> iapBtn;   // A buy control of its own, if the card has one; off once sold out.
  Ref<Object> infoButton;
  std::vector<Ref<Image>> Item;
  std::vector<Ref<Label>> Itemtext;
  std::vector<Ref<Object>> Cover;         // Hidden for those who have the warrior's items.
  std::vector<Ref<Object>> UnlockObject;  // Hidden by the purchase.
  Ref<PackageInfoPopSetter> InfoWindow;

  static void Describe(Type<ShopPopPackageSetter>& type);

  const ShopData& data() const { return data_; }
  // Asks with that UI text before the purchase.
  void CreateCheckNoticePop(const std::string& textId);
  void PurchaseSuccess();
  void ShowInfoWindow();

  void OnCreate() override;
  void OnEnable() override;

 private:
  Routine WatchOwnership();
  void ShowSoldOut();

  ShopData data_;
};

// Tells more of a package, and shows its costume.
class PackageInfoPopSetter final : public Component {
 public:
  Ref<Animator> costume;
  std::vector<Ref<Image>> item;
  std::vector<Ref<Label>> itemText;
  std::vector<Ref<Object>> ItemCount;  // The badges of those texts.
  Ref<Label> detail, pay;

  static void Describe(Type<PackageInfoPopSetter>& type);

  void Init(ShopPopPackageSetter& card);
  void CreateCheckNoticePop(const std::string& textId) { package_->CreateCheckNoticePop(textId); }
  void Hide() { object().SetActive(false); }

 private:
  Ref<ShopPopPackageSetter> package_;
};

}  // namespace ww
