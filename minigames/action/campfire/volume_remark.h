// A word for the player who takes the board's loudness for the phone's own volume.
#pragma once

#include "kit/polling.h"

namespace ww {

// Each press of a volume key, outside a pause, shows `remark` again from its start. The press is
// taken from the log, so the phone's own volume stays as it was.
class VolumeKeyRemark final : public Component {
 public:
  Ref<Object> remark;

  static void Describe(Type<VolumeKeyRemark>& type);

  void OnUpdate() override;
};

}  // namespace ww
