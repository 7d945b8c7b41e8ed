/*
 * Ends a broadcast in two steps: a popup is opened with the session's figures, and its
 * "ClickedResult" message, sent back to this object by name, saves the end time, starts the
 * cooldown and returns the scene from its live layout to its waiting one.
 */
#include "base/global.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/result_pops.h"
#include "data/box_manager.h"

namespace ww {

void BroadcastSceneManager::CreateBroadcastResultPop(float play_time) {
  const Ref<Object> popup = OpenPopupObject("BroadcastResultPop");
  if (!popup) return;
  const auto setter = popup->GetComponent<BroadcastResultPopSetter>();
  setter->Init(play_time, myPeople, myRevenue, mySatisfy, selectedOnAirData);
  setter->SetCallback(&object(), "ClickedResult");
  setter->Open();
}

void BroadcastSceneManager::ClickedResult(const std::string&) {
  BoxManager& box = BoxManager::Instance();
  BroadcastInfo info = box.GetBroadcastInfo();
  info.EndTime = DateText(Now());
  box.SetBroadcastInfo(info);
  if (!Global.isTestBroadcastRecNow) {
    // A test broadcast leaves nextBroadcastTime as it was, so it adds no new wait.
    nextBroadcastTime = Now() + std::chrono::seconds(NEXT_BROADCAST_TIMEGAP);
  }

  groupLiveStreamPanel->alpha = 0;
  groupLiveStreamPanel->object().SetActive(false);
  SetTopUI(false);
  RefreshBroadcastCoolTime();
  btnLiveStream->SetActive(false);
  groupWaitPanel->SetActive(true);
  groupLiveStreamBtns->alpha = 1;
  groupLiveStreamBtns->object().SetActive(true);

  RefreshRecToken(static_cast<int>(box.GetBroacastRecs_List().size()));
  Utility::ClearChilds(*commentRoot);
  // The first tick comes 0.1 seconds later, when the wait panel is already active, and fills in
  // the remaining time.
  StartRoutine(StartRestWaitTime());

  EndOnAir();
  botUI->SetActive(true);
  btnBack->SetActive(true);
  btnEnd->SetActive(false);
}

}  // namespace ww
