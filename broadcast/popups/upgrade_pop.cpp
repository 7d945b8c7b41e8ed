/*
 * Confirms an upgrade, takes its cost and reports the outcome. Init fills the texts and keeps the
 * type, rate and cost; SetCallback names the two methods that hear the result, so both have to be
 * called before a button is pressed.
 */
#include "broadcast/popups/upgrade_pop.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {

WW_COMPONENT(BroadcastUpgradePopSetter);

void BroadcastUpgradePopSetter::Describe(Type<BroadcastUpgradePopSetter>& type) {
  using Self = BroadcastUpgradePopSetter;
  type.Field("title", &Self::title).Required();
  type.Field("comment", &Self::comment).Required();
  type.Field("upgrade", &Self::upgrade).Required();
  type.Message("ClickedBtnUpload", &Self::ClickedBtnUpload);
  type.Message("ClickedClosed", &Self::ClickedClosed);
}

void BroadcastUpgradePopSetter::Init(int item_type, int up_rate, std::string given_cost) {
  itemType = item_type;
  upRate = up_rate;
  cost = std::move(given_cost);
  comment->text = Format("업그레이드를 진행합니까 ?\n(성공률: {0}%)", upRate);
  static constexpr std::pair<int, const char*> kTitles[] = {
      {0, "CameraTab"},  {1, "ComputerTab"}, {2, "StandTab"}, {3, "MicTab"},
      {10, "GranmaTab"}, {11, "CatTab"},     {12, "FeverTab"}};
  // A type outside the table leaves the title as it was.
  for (const auto& [code, id] : kTitles) {
    if (code == itemType) title->text = UiText(id);
  }
  upgrade->text = "<sprite=5>" + cost;
  PlaySfx(SoundCode::SFX_4);
}

void BroadcastUpgradePopSetter::SetCallback(Object* target, std::string stringSuccessCallback,
                                            std::string stringFailCallback) {
  success_ = {target, std::move(stringSuccessCallback)};
  fail_ = {target, std::move(stringFailCallback)};
}

void BroadcastUpgradePopSetter::ClickedBtnUpload() {
  // Once closing, it has answered: a second answer would pay, or end, twice.
  if (!GetComponent<UI_PopupBehaviour>()->isOpend()) return;
  PlaySfx(SoundCode::SFX_2);
  BoxManager::Instance().AddCoins("-" + cost);
  // At 30 percent the rolls 0 to 299 succeed: 299 / 10 gives 29, below 30, while 300 gives 30 and
  // fails.
  const bool isSuccess = IsUpgradeRollSuccess(Random::Int(0, 1000), upRate);
  (isSuccess ? success_ : fail_).Send(ToText(itemType));
  Finish();
}

void BroadcastUpgradePopSetter::ClickedClosed() {
  PlaySfx(SoundCode::SFX_2);
  // "-1" is no type in the title table, so the receiver can tell closing from a failed roll.
  fail_.Send("-1");
  Finish();
}

}  // namespace ww
