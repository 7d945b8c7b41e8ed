/*
 * Opens the settings popup for a new broadcast with the saved Subscribe text and has it answer
 * with "ClickedStartLiveStream"; without a popup object nothing more happens.
 */
#include "app/sound/sound_manager.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/setting_pop.h"
#include "data/box_manager.h"

namespace ww {

void BroadcastSceneManager::ClickedBtnLiveStream() {
  PlaySfx(SoundCode::SFX_2);
  CreateBroadcastSettingPop(BoxManager::Instance().GetBroadcastInfo().Subscribe);
}

void BroadcastSceneManager::CreateBroadcastSettingPop(const std::string& subscribe) {
  const Ref<Object> popup = OpenPopupObject("BroadcastSettingPop");
  if (!popup) return;
  const auto setter = popup->GetComponent<BroadcastSettingPopSetter>();
  setter->Init(subscribe);
  setter->SetCallback(&object(), "ClickedStartLiveStream");
  setter->Open();
}

}  // namespace ww
