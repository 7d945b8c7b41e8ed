/*
 * Looks at the volume-key log each frame and brings up the remark when either key is in it.
 */
#include "minigames/action/campfire/volume_remark.h"

#include "kit/polling.h"
#include "services/android_manager.h"

namespace ww {

WW_COMPONENT(VolumeKeyRemark);

void VolumeKeyRemark::Describe(Type<VolumeKeyRemark>& type) {
  type.Field("remark", &VolumeKeyRemark::remark).Required();
}

void VolumeKeyRemark::OnUpdate() {
  if (IsStagePaused()) return;
  AndroidManager& phone = AndroidManager::Instance();
  if (!phone.IsExistVolUpKey() && !phone.IsExistVolDownKey()) return;
  phone.ResetVolUpLog();
  phone.ResetVolDownLog();
  // Switching it off first makes a remark that is already showing start over.
  remark->SetActive(false);
  remark->SetActive(true);
}

}  // namespace ww
