// "BroadcastUpgradePop": asks to try an upgrade at its chance. Confirming always pays, then rolls;
// it answers the item's type to the success or the failure method, or "-1" to the failure one
// when closed.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "engine/ui/label.h"

namespace ww {

class BroadcastUpgradePopSetter final : public PopSetter {
 public:
  Ref<Label> title, comment, upgrade;
  int itemType = 0;
  int upRate = 0;
  std::string cost = "0";

  static void Describe(Type<BroadcastUpgradePopSetter>& type);

  void Init(int item_type, int up_rate, std::string given_cost);
  void SetCallback(Object* target, std::string stringSuccessCallback,
                   std::string stringFailCallback);
  void ClickedBtnUpload();
  void ClickedClosed();

 private:
  Callback success_, fail_;
};

// Whether a roll of 0 to 999 succeeds at a rate in whole percent.
constexpr bool IsUpgradeRollSuccess(int roll, int up_rate) { return roll / 10 < up_rate; }

}  // namespace ww
