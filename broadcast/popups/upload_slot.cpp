/*
 * Draws one upload slot and carries out its unlocking and its payouts. Init picks the state:
 * locked, empty, waiting or due. While waiting, the countdown moves only when RefreshTimeUI is
 * called, which also turns the slot to due through ShowDue. Both buttons change the box in one
 * transaction first and then tell the target, so that it reads the new state; after a payout the
 * slot destroys itself.
 */
#include "broadcast/popups/upload_slot.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "base/utility.h"
#include "data/box_manager.h"

namespace ww {
namespace {

constexpr Color kFaded = Color::Rgb(0xFFFFFF, 0.5f);
constexpr int kPayouts = 5;

}  // namespace

WW_COMPONENT(BroadcastItemSetter_Upload);

// Waits 3, 4, 6, 12 and 12 hours for counts 0 to 4. A positive test setting replaces them with
// seconds that grow with the count: at 10, a count of 2 waits 30 seconds.
LocalTime NextPayout(LocalTime from, int count) {
  if (Global.testBroadcastRecSec > 0) {
    return from + std::chrono::seconds(static_cast<int>(Global.testBroadcastRecSec * (count + 1)));
  }
  const int hours = count == 0 ? 3 : count == 1 ? 4 : count == 2 ? 6 : 12;
  return from + std::chrono::hours(hours);
}

void BroadcastItemSetter_Upload::Describe(Type<BroadcastItemSetter_Upload>& type) {
  using Self = BroadcastItemSetter_Upload;
  type.Field("imgItem", &Self::imgItem).Required();
  type.Field("txtName", &Self::txtName).Required();
  type.Field("txtNext", &Self::txtNext).Required();
  type.Field("txtResult", &Self::txtResult).Required();
  type.Field("imgLock", &Self::imgLock).Required();
  type.Field("btnOpen", &Self::btnOpen).Required();
  type.Field("txtBtnOpen", &Self::txtBtnOpen).Required();
  type.Field("btnResult", &Self::btnResult).Required();
  type.Field("txtBtnResult", &Self::txtBtnResult).Required();
  type.Message("ClickedBtnOpen", &Self::ClickedBtnOpen);
  type.Message("ClickedBtnResult", &Self::ClickedBtnResult);
}

// Stars are named only when there are any. It reads data unchecked, so callers have to know that
// the slot has a recording.
std::string BroadcastItemSetter_Upload::Profits(std::string_view single,
                                                std::string_view both) const {
  return data->StarProfit > 0 ? Format(both, data->CoinProfit, data->StarProfit)
                              : Format(single, data->CoinProfit);
}

void BroadcastItemSetter_Upload::Init(int index, const std::optional<BroadcastRecs>& recording,
                                      Object* target, std::string stringMethod) {
  idx = index;
  data = recording;
  answer_ = {target, std::move(stringMethod)};
  // With UploadLv 2 the slots 0 to 2 are open and slot 3 is locked.
  isLocked_ = index > BoxManager::Instance().GetBroadcastInfo().UploadLv;
  const auto show = [this](bool name, bool next, bool result, bool lock, bool open, bool settle) {
    txtName->object().SetActive(name);
    txtNext->object().SetActive(next);
    txtResult->object().SetActive(result);
    imgLock->object().SetActive(lock);
    btnOpen->SetActive(open);
    btnResult->SetActive(settle);
  };
  if (isLocked_) {
    imgItem->object().SetActive(false);
    imgLock->color = Color{0.5f, 0.5f, 0.5f, 1};
    txtBtnOpen->text = Format("<sprite=0>-{0}", OPEN_SLOT_COST);
    show(false, false, false, true, true, false);
    return;
  }
  imgItem->object().SetActive(true);
  imgItem->color = kFaded;
  if (!data) {
    txtName->text = Format("영상{0}\nEMPTY", idx + 1);
    txtResult->text = "";
    txtBtnResult->text = "";
    show(true, false, false, false, false, false);
    return;
  }
  endTime = NextPayout(Utility::ReturnDate(data->UploadTime), data->ResultCount);
  txtName->text = Format("영상{0}", idx + 1);
  txtResult->text = Profits("<sprite=5>{0}", "<sprite=5>{0}\n<sprite=4>{1}");
  if (Now() <= endTime) {
    txtBtnResult->text = "";
    // The labels have to be active before RefreshTimeUI, which returns at once when txtNext is
    // hidden. At exactly endTime it finds no seconds left and turns the slot to due.
    show(true, true, true, false, false, false);
    RefreshTimeUI();
  } else {
    ShowDue();
  }
}

void BroadcastItemSetter_Upload::ShowDue() {
  imgItem->color = kFaded;
  txtName->text = Format("영상{0}", idx + 1);
  txtBtnResult->text = Profits("정산하기\n<sprite=5>{0}", "정산하기\n<sprite=5>{0}\n<sprite=4>{1}");
  txtName->object().SetActive(true);
  txtNext->object().SetActive(false);
  txtResult->object().SetActive(false);
  imgLock->object().SetActive(false);
  btnOpen->SetActive(false);
  btnResult->SetActive(true);
}

void BroadcastItemSetter_Upload::RefreshTimeUI() {
  // An active txtNext marks a waiting slot: ShowDue hides it, which ends the countdown.
  if (!data || !txtNext->object().IsActive()) return;
  const long long left =
      std::chrono::duration_cast<std::chrono::milliseconds>(endTime - Now()).count() / 1000;
  // 3725 seconds left show as "01:02" and 45 as "45초". Past endTime all three parts are zero or
  // negative, so the seconds branch is taken and the slot becomes due. The division above drops
  // fractions, so this already happens within the last second.
  const long long hours = left / 3600 % 24, minutes = left / 60 % 60, seconds = left % 60;
  std::string text;
  if (hours > 0 || minutes > 0) {
    text = fmt::format("{:02}:{:02}", hours, minutes);
  } else {
    text = fmt::format("{:02}초", seconds);
    if (seconds <= 0) {
      ShowDue();
      txtResult->text = "";
    }
  }
  txtNext->text = text + " 후 정산가능";
}

void BroadcastItemSetter_Upload::ClickedBtnOpen() {
  if (!isLocked_) return;
  BoxManager& box = BoxManager::Instance();
  if (box.GetHavings(HaveID::Catfood) < OPEN_SLOT_COST) return;
  // Cleared before the purchase, so a second tap stops at the first check.
  isLocked_ = false;
  box.Transaction([&] {
    box.AddHavings(HaveID::Catfood, -OPEN_SLOT_COST);
    BroadcastInfo info = box.GetBroadcastInfo();
    ++info.UploadLv;
    box.SetBroadcastInfo(info);
  });
  imgItem->object().SetActive(true);
  imgItem->color = Color{0, 0, 0, 0.5f};
  txtName->text = "미등록";
  txtName->object().SetActive(true);
  imgLock->object().SetActive(false);
  btnOpen->SetActive(false);
  btnResult->SetActive(false);
  answer_.Send("open");
}

void BroadcastItemSetter_Upload::ClickedBtnResult() {
  if (!data || isSettled_) return;
  // Set before paying, so another tap before the object is gone pays nothing.
  isSettled_ = true;
  PlaySfx(SoundCode::SFX_5);
  BoxManager& box = BoxManager::Instance();
  // The row is found by its own number: recordings settled in the same second share a time.
  box.Transaction([&] {
    box.AddCoins(data->CoinProfit);
    if (data->StarProfit > 0) box.AddHavings(HaveID::Star, data->StarProfit);
    // ResultCount holds the payouts already made: at 4 this is the fifth and last, so the row
    // goes; at 3 it only counts up.
    if (data->ResultCount >= kPayouts - 1) {
      box.RemoveBroadcastRecs(data->idx);
    } else {
      box.UpdateBroadcastRecs_CountUp(data->idx);
    }
  });
  answer_.Send("endnew");
  object().Destroy();
}

}  // namespace ww
