// "BroadcastQuitPop": asks whether to end the broadcast early. It answers "quit" or "closed".
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/ui/label.h"

namespace ww {

class BroadcastQuitPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, quit;
  std::string stringCancelMethod;

  static void Describe(Type<BroadcastQuitPopSetter>& type);

  void Init(Object* target, std::string method);
  void Quit();
  void Closed();

  void OnStart() override;
};

}  // namespace ww
