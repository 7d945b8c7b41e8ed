/*
 * Fills the two notices that can come up in place of a stage's game. The first offers a way into a
 * closed stage and takes part in its base class's offer through `Deliver` and `OnAdChosen`. The
 * second shows the text whose id it is handed.
 */
#include "mainscene/popups/stage_notices.h"

#include "data/box_manager.h"
#include "data/db_manager.h"
#include "services/ads/watch_ad.h"
#include "services/firebase_manager.h"

namespace ww {

WW_COMPONENT(BlockedStagePopSetter);
WW_COMPONENT(BlockedHardModePopSetter);

void BlockedStagePopSetter::Describe(Type<BlockedStagePopSetter>& type) {
  type.Base<OfferPopSetter>();
  type.Field("comment", &BlockedStagePopSetter::comment);
  type.Field("adsFree", &BlockedStagePopSetter::adsFree);
  type.Field("btnAdsFree", &BlockedStagePopSetter::btnAdsFree);
  DescribeAdReply(type, "OnAdMobResult_UnLockStage");
}

void BlockedStagePopSetter::Init(int stage_id) {
  targetStage = stage_id;
  if (comment) comment->text = UiText("BlockedStage");
  if (adsFree) adsFree->text = UiText("AdsFree");
  Offer(Global.OPEN_STAGE_CATFOOD);
}

void BlockedStagePopSetter::Deliver() { BoxManager::Instance().SetStages_AdsComplete(targetStage); }

// Nothing is concluded or reported until `WatchAd` runs this callback.
void BlockedStagePopSetter::OnAdChosen() {
  WatchAd(*this, {AdPlacement::UnLockStage}, [this] {
    Conclude();
    FirebaseManager::Instance().AdsRewarded("UnLockStage");
  });
}

void BlockedHardModePopSetter::Describe(Type<BlockedHardModePopSetter>& type) {
  // `Init` writes to this label without a check, so it has to stay required.
  type.Field("comment", &BlockedHardModePopSetter::comment).Required();
  type.Message("ClickedClose", &BlockedHardModePopSetter::ClickedClose);
}

void BlockedHardModePopSetter::Init(std::string_view text_id) { comment->text = UiText(text_id); }

}  // namespace ww
