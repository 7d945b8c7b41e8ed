/*
 * Decides where Nolla stands on the map and when she walks, and shows the gift popups.
 * `ShowNollaBehindCover` places her while the map is still hidden; `NextNollaAction` later settles
 * her there or walks her on. Closing the gift popup leads to `NextNollaAction` too, so she moves
 * on after a gift.
 */
#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/nolla_setter.h"
#include "mainscene/map/stage_map.h"
#include "mainscene/popups/gifts.h"

namespace ww {
namespace {

// She waits on the stage before such a one.
bool IsBarred(const std::optional<Stages>& row) {
  // A stage without a row does not bar her, and neither does one whose gift has been given.
  return row && row->Ads != 0 && !IsGiven(row->Gift);
}

}  // namespace

void MainSceneManager::SetNollaCostume(int index) { nolla->ChangerCostume(index); }

void MainSceneManager::SetCurrentStage(int stage) {
  // The exchange yields the former stage, so the nodes are refreshed only when it really changes.
  if (std::exchange(Global.currentStageID, stage) != stage) content->RefreshNodes();
}

void MainSceneManager::SettleCurrentStage() {
  BoxManager& box = BoxManager::Instance();
  const int firstClosed = box.GetStages_FirstClosedStageID();
  // A first closed stage of 1 can also mean that none is left, so the last won stage is taken
  // instead. With stage 8 closed first, she gets 8.
  SetCurrentStage(firstClosed == 1 ? box.GetStages_LastWinStageID() : firstClosed);
}

// So that she does not jump into place once the map can be seen.
void MainSceneManager::ShowNollaBehindCover() {
  // With either flag set the stage is left alone, because `StartedGame` still needs it for the
  // walk or the review prompt.
  if (!Global.isNextMove && !Global.isReviewOn) SettleCurrentStage();
  const auto row = BoxManager::Instance().GetStages(Global.currentStageID);
  nolla->StandOn(content->Node(IsBarred(row) ? row->Parent : Global.currentStageID));
}

void MainSceneManager::SetNollaPosition(int stage) {
  const auto row = BoxManager::Instance().GetStages(stage);
  nolla->RefresfPos(content->Node(IsBarred(row) ? row->Parent : stage));
  IsBarred(row) ? nolla->PlayRollFeet() : nolla->PlayNormal();
}

void MainSceneManager::NextNollaAction() {
  BoxManager& box = BoxManager::Instance();
  // The stage just left may have been another than hers, such as one skipped earlier.
  const auto own = box.GetStages(Global.currentStageID);
  // The exchange stands first in the test, so the flag is used up whatever the rest says, and one
  // win gives one walk.
  if (!std::exchange(Global.isNextMove, false) || !own || own->Win == 0) {
    SettleCurrentStage();
    return SetNollaPosition(Global.currentStageID);
  }

  const auto next = box.GetStages(box.GetStages_NextStageID(own->StageID));
  if (!next) {
    SetCurrentStage(box.GetStages_LastWinStageID());
    nolla->RefresfPos(content->Node(Global.currentStageID));
    nolla->PlayNormal();
  } else if (next->Ads != 0) {
    SettleCurrentStage();
    nolla->RefresfPos(content->Node(next->Parent));
    nolla->PlayRollFeet();
  } else {
    MoveNolla(own->StageID, next->StageID);
  }
}

void MainSceneManager::MoveNolla(int cur_stage, int next_stage) {
  nolla->Move(content->Node(cur_stage), content->Node(next_stage));
  nolla->PlayNormal();
}

void MainSceneManager::CreateGiftEventPop(const Ref<MapStageSetter>& node) {
  OpenPop<GiftEventPopSetter>("GiftEventPop", node)->SetCallback(&object(), "ClosedGiftEventPop");
}

void MainSceneManager::ClosedGiftEventPop(const std::string& msg) {
  // Any answer that does not count as given ends here, without a gift.
  if (!IsGiven(msg)) return;
  PlaySfx(SoundCode::SFX_29);
  CreateGiftPop("Catfood", Global.GIFT_CATFOOD);
}

void MainSceneManager::CreateGiftPop(const std::string& item_code, int count) {
  OpenPop<GiftPopSetter>(Utility::GetPrefabs_Public("GiftPop"), item_code, count)
      ->SetCallback(&object(), "ClosedGiftPop");
}

}  // namespace ww
