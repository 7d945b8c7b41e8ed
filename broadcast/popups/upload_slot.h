// One slot of the upload page: a recording that pays five times, an empty slot, or the locked slot
// after the open ones, which cat food buys. It answers "open" after a purchase and "endnew" after
// a payout.
#pragma once

#include <optional>
#include <string>

#include "data/records/home_progress.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/services/calendar.h"

namespace ww {

class BroadcastItemSetter_Upload final : public Component {
 public:
  Ref<Image> imgItem;
  Ref<Label> txtName, txtNext, txtResult;
  Ref<Image> imgLock;
  Ref<Object> btnOpen;
  Ref<Label> txtBtnOpen;
  Ref<Object> btnResult;
  Ref<Label> txtBtnResult;
  std::optional<BroadcastRecs> data;
  LocalTime endTime;
  int idx = 0;
  static constexpr int OPEN_SLOT_COST = 99;

  static void Describe(Type<BroadcastItemSetter_Upload>& type);

  // Slot `index` shows `recording`, or is empty; the slot after the open ones is locked.
  void Init(int index, const std::optional<BroadcastRecs>& recording, Object* target,
            std::string stringMethod);
  void RefreshTimeUI();
  void ClickedBtnOpen();
  void ClickedBtnResult();

  bool IsLocked() const { return isLocked_; }
  bool IsDue() const { return btnResult->IsActive(); }

 private:
  void ShowDue();
  std::string Profits(std::string_view single, std::string_view both) const;

  Callback answer_;
  bool isLocked_ = false;
  bool isSettled_ = false;
};

// When a recording that has paid `count` times pays next.
LocalTime NextPayout(LocalTime from, int count);

}  // namespace ww
