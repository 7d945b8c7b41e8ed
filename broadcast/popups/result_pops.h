// "BroadcastResultPop" shows what a broadcast won and pays it, once, single or doubled by an ad;
// while a slot is free it then offers "BroadcastUploadPop". It answers "1" when the broadcast was
// uploaded and "0" otherwise.
#pragma once

#include <string>

#include "app/popups/popup.h"
#include "broadcast/setter_sender.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ww {

class BroadcastResultPopSetter final : public PopSetter {
 public:
  Ref<Label> title, txtOnAir, txtOnAirTime, txtViewer, txtViewerCount, txtAddSubscriber,
      txtAddSubscriberCount, txtAddStar, txtAddStarCount, txtResultRevenue, txtResultRevenueCount,
      txtBtnAds, txtBtnGetResult;
  Ref<Image> imgResult;
  Ref<Button> btnAds, btnGetResult;
  Vec3 goldPos{0};
  std::string subscribe = "0";
  int resultStar = 0;
  std::string resultRevenue = "0";
  std::string printRevenue = "0";
  BroadcastSetterSender data;

  static void Describe(Type<BroadcastResultPopSetter>& type);

  void Init(float onair_time, const std::string& viewer, const std::string& revenue, float satisfy,
            const BroadcastSetterSender& given);
  void ClickedBtnGetResult();
  void ClickedBtnAds();
  void CreateBroadcastUploadPop(int slot_count);
  void ClosedBroadcastUploadPop(const std::string& msg);
  // The double button no longer answers, and its label fades.
  void InActiveAdsButton();
  bool IsPaying() const { return isPaying_; }

 private:
  Routine BroadcastResult(bool is_double, bool is_usedads);
  // The coin effect starts where the player tapped.
  void TakeGoldPos();

  bool isPaying_ = false;
};

class BroadcastUploadPopSetter final : public PopSetter {
 public:
  Ref<Label> title, comment, skip, upload;

  static void Describe(Type<BroadcastUploadPopSetter>& type);

  void Init(int upload_slot);
  void ClickedBtnSkip();
  void ClickedBtnUpload();
};

}  // namespace ww
