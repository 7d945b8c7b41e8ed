// A word for the player who tries the phone's volume keys where a real noise is wanted (a shout at
// the ghost, a cheer at the campfire): a beep is no shout.
#pragma once

#include "kit/polling.h"

namespace ww {

// Each press of a volume key, outside a pause and before the stage ends, shows `remark` again from
// its start and counts for nothing else. A press during a pause waits in the log, as it does for
// the volume games.
class VolumeKeyRemark final : public Component {
 public:
  Ref<Object> remark;

  static void Describe(Type<VolumeKeyRemark>& type);

  void OnUpdate() override;
};

}  // namespace ww
