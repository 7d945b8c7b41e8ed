/*
 * Shows one furnishing with its picture and price, sells it for coins, and reports purchases and
 * picks through two separate callbacks. Init copies the row, and that copy's Owned value decides
 * which click does something: the open button works while the item is not owned, the item itself
 * once it is.
 */
#include "broadcast/popups/interior_item.h"

#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "data/box_manager.h"

namespace ww {

WW_COMPONENT(BroadcastItemSetter_Interior);

void BroadcastItemSetter_Interior::Describe(Type<BroadcastItemSetter_Interior>& type) {
  using Self = BroadcastItemSetter_Interior;
  type.Field("btnItem", &Self::btnItem).Required();
  type.Field("imgLock", &Self::imgLock).Required();
  type.Field("btnOpen", &Self::btnOpen).Required();
  type.Field("txtBtnOpen", &Self::txtBtnOpen).Required();
  type.Message("ClickedBtnOpen", &Self::ClickedBtnOpen);
  type.Message("ClickedBtnItem", &Self::ClickedBtnItem);
}

void BroadcastItemSetter_Interior::Init(const BroadcastInteriors& row, Object* target,
                                        std::string stringOpendMethod,
                                        std::string stringSelectedMethod) {
  // The item works on its own copy of the row, so a purchase has to update both the stored row and
  // this one.
  data = row;
  opened_ = {target, std::move(stringOpendMethod)};
  selected_ = {target, std::move(stringSelectedMethod)};
  btnItem->sprite = LoadSprite("Sprites/Broadcast/Interior/" + data.Thumb);
  btnItem->object().SetActive(true);
  txtBtnOpen->text = "<sprite=0>-" + Utility::GetStringNumberAsCompressedUnitNumber(data.Cost);
  ShowOwned(data.Owned == 1);
}

// An item not yet owned appears as a half-transparent black shape under the lock, with the buy
// button shown; owning it restores the picture's own colours and hides both.
void BroadcastItemSetter_Interior::ShowOwned(bool is_owned) {
  btnItem->color = is_owned ? Color::Rgb(0xFFFFFF) : Color{0, 0, 0, 0.5f};
  imgLock->SetActive(!is_owned);
  btnOpen->SetActive(!is_owned);
}

// The highlight is a translucent blue on the Image of this object, not on btnItem; without such an
// Image nothing changes.
void BroadcastItemSetter_Interior::SetFocus(bool is_on) {
  if (const auto back = GetComponent<Image>()) {
    back->color = is_on ? Color{0, 66 / 255.0f, 1, 0.3f} : Color{0, 0, 0, 0};
  }
}

void BroadcastItemSetter_Interior::ClickedBtnOpen() {
  BoxManager& box = BoxManager::Instance();
  // Coins and costs are numbers held as text, so they are compared through Utility. Having exactly
  // the price is enough: "500" against "500" compares as 0 and the purchase goes on.
  if (data.Owned == 1 || Utility::CompareStringNumber(box.GetCoins(), data.Cost) < 0) return;
  PlaySfx(SoundCode::SFX_5);
  // The payment and the ownership change belong to one transaction, so they stay together. The
  // cost is taken off by adding its negative, "-500" for a cost of "500".
  box.Transaction([&] {
    box.AddCoins("-" + data.Cost);
    box.UpdateBroacastInteriors_Owned(data.InteriorID, 1);
  });
  // With the copy marked as owned, another click on the open button returns early and a click on
  // the item starts to work.
  data.Owned = 1;
  ShowOwned(true);
  opened_.Send("open");
}

void BroadcastItemSetter_Interior::ClickedBtnItem() {
  if (data.Owned != 1) return;
  PlaySfx(SoundCode::SFX_2);
  // This lights up the picked item alone; taking the highlight off another item needs
  // SetFocus(false) on that one.
  SetFocus(true);
  selected_.Send(data);
}

}  // namespace ww
