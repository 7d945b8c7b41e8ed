/*
 * Serves the shop, the cat book and the hint popup from one shared host, which Load makes from its
 * template unless one exists. The shop and the cat book are set up by message, so their setters'
 * types are not needed here, while the hint is set up through its components.
 */
#include "app/popups/public_popup_manager.h"

#include "app/sound/sound_manager.h"
#include "base/debug_log.h"
#include "base/utility.h"

namespace ww {

WW_COMPONENT(PublicPopupManager);

void PublicPopupManager::Describe(Type<PublicPopupManager>& type) {
  type.Field("shop", &PublicPopupManager::shop);
  type.Field("catBox", &PublicPopupManager::catBox);
  type.Field("hint", &PublicPopupManager::hint);
  type.Message("DelayInit", &PublicPopupManager::DelayInit);
}

void PublicPopupManager::Load() {
  if (!Existing()) Instantiate(*Utility::GetPrefabs_Public(kObjectName))->SetName(kObjectName);
}

void PublicPopupManager::DelayInit() {
  if (shop) shop->object().Send("Init");
  if (catBox) catBox->object().Send("Init", "");
}

void PublicPopupManager::OpenShop() {
  DebugLog("ClickedShop");
  PlaySfx(SoundCode::SFX_2);
  if (shop) shop->OpenPopup();
}

void PublicPopupManager::OpenCatBox(const std::string& cat_id) {
  if (!catBox) return;
  catBox->object().Send("Init", cat_id);
  catBox->OpenPopup();
}

void PublicPopupManager::OpenHint(const GameData& data, bool isOnHint1, bool isOnHint2,
                                  bool isOnHint3, Object* target, std::string callback) {
  DebugLog("ClickedHint");
  PlaySfx(SoundCode::SFX_2);
  if (!hint) return;
  // The exchange sets the flag and gives its old value, so the setup runs once until CloseHint
  // clears it. Until then the data, target and callback of later calls are ignored. The null check
  // comes first, so a missing popup does not use up the flag.
  if (!std::exchange(ishintInit_, true)) {
    hint->GetComponent<HostedHint>()->Init(data, isOnHint1, isOnHint2, isOnHint3);
    hint->GetComponent<PopSetter>()->SetCallback(target, std::move(callback));
  }
  hint->OpenPopup();
}

void PublicPopupManager::ResetHintLastStage() {
  if (hint) hint->GetComponent<HostedHint>()->ResetLastGameID();
}

}  // namespace ww
