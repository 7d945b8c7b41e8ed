// One furnishing of the interior page: owned ones can be picked, the others are bought first.
// It answers "open" after a purchase, and its row when it is picked.
#pragma once

#include <string>

#include "data/records/home_progress.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

class BroadcastItemSetter_Interior final : public Component {
 public:
  Ref<Image> btnItem;
  Ref<Object> imgLock, btnOpen;
  Ref<Label> txtBtnOpen;
  BroadcastInteriors data;

  static void Describe(Type<BroadcastItemSetter_Interior>& type);

  void Init(const BroadcastInteriors& row, Object* target, std::string stringOpendMethod,
            std::string stringSelectedMethod);
  void SetFocus(bool is_on);
  int GetInIdx() const { return data.InIdx; }
  void ClickedBtnOpen();
  void ClickedBtnItem();

 private:
  void ShowOwned(bool is_owned);

  Callback opened_, selected_;
};

}  // namespace ww
