/*
 * Polls both volume key logs each frame and answers a press by replaying the remark.
 */
#include "minigames/action/device/volume_remark.h"

#include "kit/polling.h"
#include "services/android_manager.h"
#include "stage/game_scene_manager.h"

namespace ww {

WW_COMPONENT(VolumeKeyRemark);

void VolumeKeyRemark::Describe(Type<VolumeKeyRemark>& type) {
  type.Field("remark", &VolumeKeyRemark::remark).Required();
}

void VolumeKeyRemark::OnUpdate() {
  AndroidManager& phone = AndroidManager::Instance();
  if (!phone.IsExistVolUpKey() && !phone.IsExistVolDownKey()) return;
  // Tested before the logs are cleared, which is what keeps the press.
  if (IsStagePaused()) return;
  phone.ResetVolUpLog();
  phone.ResetVolDownLog();
  const auto game = CurrentGame();
  if (game && game->isGameFinished) return;
  // Switching off first makes an already visible remark start over.
  remark->SetActive(false);
  remark->SetActive(true);
}

}  // namespace ww
