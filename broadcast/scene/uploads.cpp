/*
 * Rebuilds the upload slots from the save and keeps their times current. RefreshUploadUI replaces
 * all slots, while StartUploadTimer looks them up afresh on each pass and so picks up the new
 * ones.
 */
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/upload_slot.h"
#include "data/box_manager.h"

namespace ww {

void BroadcastSceneManager::RefreshUploadUI() {
  Utility::ClearChilds(*uploadRoot);
  const BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  const std::vector<BroadcastRecs> recs = BoxManager::Instance().GetBroacastRecs_List();
  // UploadLv 2 makes four slots: 0 to 2 show a recording if there is one, and slot 3 never does.
  for (int i = 0; i <= info.UploadLv + 1; ++i) {
    const bool hasRecording = i < info.UploadLv + 1 && i < static_cast<int>(recs.size());
    CreateBroadcastItem_Upload(i, hasRecording ? std::optional(recs[i]) : std::nullopt);
  }
  RefreshRecToken(static_cast<int>(recs.size()));
}

void BroadcastSceneManager::CreateBroadcastItem_Upload(int idx,
                                                       const std::optional<BroadcastRecs>& data) {
  const Ref<Object> made = Instantiate(*prefItemUpload, &*uploadRoot);
  made->transform().scale = Vec2(1);
  made->SetName("Item");
  made->SetActive(true);
  // The text matches the name of the click method below; keep both the same when renaming.
  made->GetComponent<BroadcastItemSetter_Upload>()->Init(idx, data, &object(), "ClickedItemUpload");
}

Routine BroadcastSceneManager::StartUploadTimer() {
  while (true) {
    co_await Seconds(0.1f);
    for (const auto& slot :
         uploadRoot->GetComponentsInChildren<BroadcastItemSetter_Upload>(Search::IncludeInactive)) {
      slot->RefreshTimeUI();
    }
    // Checked after the refresh, so a hidden panel still gets one last update.
    if (!groupBotUIPanel->object().IsActive()) co_return;
  }
}

void BroadcastSceneManager::ClickedItemUpload(const std::string&) {
  if (groupLiveStreamBtns->object().IsActive()) SetTopUI(false);
  RefreshUploadUI();
}

}  // namespace ww
