/*
 * Sells packages through a card in the shop and a window that tells more of it. The card reads its
 * row at creation, and from each enabling a routine watches the player's holdings until the
 * package is owned, then shows it as sold out. Both the card and the window lead to the card's
 * CreateCheckNoticePop, whose notice is handed PurchaseSuccess by name. That method stores the
 * goods, reports them and closes the window.
 */
#include "services/shop/packages.h"

#include "app/catfood.h"
#include "app/popups/notices.h"
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/shop/goods.h"

namespace ww {
namespace {

bool IsOwned(HaveID item) { return BoxManager::Instance().GetHavings(item) == 1; }

void HideAll(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) object->SetActive(false);
}

}  // namespace

WW_COMPONENT(ShopPopPackageSetter);
WW_COMPONENT(PackageInfoPopSetter);

void ShopPopPackageSetter::Describe(Type<ShopPopPackageSetter>& type) {
  using Self = ShopPopPackageSetter;
  type.Field("titleName", &Self::titleName).Required();
  type.Field("haveID", &Self::haveID);
  type.Field("costume", &Self::costume).Required();
  type.Field("title", &Self::title);
  type.Field("detail", &Self::detail).Required();
  type.Field("discountPrice", &Self::discountPrice).Required();
  type.Field("sellPrice", &Self::sellPrice).Required();
  type.Field("buyBtn", &Self::buyBtn).Required();
  type.Field("grayBtn", &Self::grayBtn).Required();
  type.Field("iapBtn", &Self::iapBtn);
  type.Field("infoButton", &Self::infoButton).Required();
  type.Field("Item", &Self::Item);
  type.Field("Itemtext", &Self::Itemtext);
  type.Field("Cover", &Self::Cover);
  type.Field("UnlockObject", &Self::UnlockObject);
  type.Field("InfoWindow", &Self::InfoWindow).Required();
  type.Message("CreateCheckNoticePop", &Self::CreateCheckNoticePop);
  type.Message("PurchaseSuccess", &Self::PurchaseSuccess);
  type.Message("ShowInfoWindow", &Self::ShowInfoWindow);
}

void ShopPopPackageSetter::OnCreate() {
  const std::optional<ShopData> row = DBManager::Instance().GetShopData(titleName);
  // The row must exist, since the prices, the notice and the purchase all read data_.
  if (!row) throw Error("the shop has no row {}", titleName);
  data_ = *row;
  if (IsOwned(HaveID::Costume_Worrior) && IsOwned(HaveID::DizHint)) HideAll(Cover);
}

void ShopPopPackageSetter::OnEnable() {
  StartRoutine(WatchOwnership());
  if (title) title->text = UiText(titleName);
  detail->text = UiText(titleName + "_Detail");
  // sellPrice takes the price now and discountPrice the former one, whatever the names suggest.
  ShowPrices(data_, *sellPrice, *discountPrice);
}

// The first check comes at once, the next ones 0.2 s apart. An empty haveID passes it, so a card
// without items shows as sold out when enabled.
Routine ShopPopPackageSetter::WatchOwnership() {
  while (!std::ranges::all_of(haveID, IsOwned)) co_await Seconds(0.2f);
  ShowSoldOut();
}

void ShopPopPackageSetter::ShowSoldOut() {
  infoButton->SetActive(false);
  grayBtn->SetActive(true);
  buyBtn->interactable = false;
  if (iapBtn) iapBtn->SetActive(false);
}

void ShopPopPackageSetter::CreateCheckNoticePop(const std::string& textId) {
  const auto check =
      CreatePopup<NoticePopSetter>(Utility::GetPrefabs_Public("CheckNoticePop"), &object().root());
  check->Init(textId, true);
  check->SetPurChaseButton(data_, &object(), "PurchaseSuccess", "PurchaseFail");
  check->Open();
}

void ShopPopPackageSetter::PurchaseSuccess() {
  PlaySfx(SoundCode::SFX_8);
  if (IsAdRow(data_)) return;
  BoxManager& box = BoxManager::Instance();
  box.Transaction([&] {
    // Set rather than added, so an item the player already had stays at 1, the one value that
    // IsOwned accepts.
    for (const HaveID item : haveID) box.SetHavings(item, 1);
    box.AddHavings(HaveID::Catfood, data_.Catfood);
  });
  ShowCatfoodCount(box.GetHavings(HaveID::Catfood));
  ReportPurchase(data_);
  OpenGotItemPop(Ref<Object>(&object().root()), "ShopItem", data_.Catfood);
  // At once rather than a moment later, so that no second tap can buy the package again.
  ShowSoldOut();
  HideAll(UnlockObject);
  InfoWindow->Hide();
}

void ShopPopPackageSetter::ShowInfoWindow() { InfoWindow->Init(*this); }

void PackageInfoPopSetter::Describe(Type<PackageInfoPopSetter>& type) {
  using Self = PackageInfoPopSetter;
  type.Field("costume", &Self::costume).Required();
  type.Field("item", &Self::item);
  type.Field("itemText", &Self::itemText);
  type.Field("ItemCount", &Self::ItemCount);
  type.Field("detail", &Self::detail).Required();
  type.Field("pay", &Self::pay).Required();
  type.Message("CreateCheckNoticePop", &Self::CreateCheckNoticePop);
  type.Message("Hide", &Self::Hide);
}

void PackageInfoPopSetter::Init(ShopPopPackageSetter& card) {
  // Kept for the window's own CreateCheckNoticePop, which goes through it; Init must therefore
  // come before a purchase from here.
  package_ = &card;
  costume->start = card.costume->start;
  costume->SetController(card.costume->controller());

  for (size_t i = 0; i < item.size(); ++i) {
    // With four slots and a card of two images, slots 0 and 1 are filled and 2 and 3 hidden. An
    // unset image in the card hides its slot too.
    const bool isFilled = i < card.Item.size() && card.Item[i];
    item[i]->object().SetActive(isFilled);
    if (!isFilled) continue;
    item[i]->sprite = card.Item[i]->sprite;
    itemText.at(i)->text = i < card.Itemtext.size() ? card.Itemtext[i]->text : "";
    // A filled slot without a text loses its badge.
    ItemCount.at(i)->SetActive(!itemText[i]->text.empty());
  }

  const ShopData& row = card.data();
  const std::string price = PricesOf(row).now;
  detail->text = UiText(row.ID + "_Popup");
  // No price in the player's language leaves the line empty, rather than a sentence with a gap.
  pay->text = price.empty() ? "" : Format(UiText("Package_Popup_Pay"), price, UiText(row.ID));
  object().SetActive(true);
}

}  // namespace ww
