#pragma once

#include "app/popups/popup.h"
#include "engine/ui/label.h"

namespace ww {

// "NollaManagerPop": the map character's wardrobe.
class NollaManagerPopSetter final : public PopSetter {
 public:
  Ref<Label> title, about, closeTxt;

  static void Describe(Type<NollaManagerPopSetter>& type);

  void Init();
};

}  // namespace ww
