// What a tap on a stage may open instead of its game.
#pragma once

#include "stage/popups/fail_popups.h"

namespace ww {

// "BlockedStagePop": opens a locked stage for cat food or an ad, and answers once it is paid for.
class BlockedStagePopSetter final : public OfferPopSetter {
 public:
  static void Describe(Type<BlockedStagePopSetter>& type);

  void Init(int stage_id);

 private:
  void Deliver() override;
  void OnAdChosen() override;

  int targetStage_ = -1;
};

// "BlockedHardModePop": the stage has to be passed in normal mode first.
class BlockedHardModePopSetter final : public PopSetter {
 public:
  Ref<Label> comment;

  static void Describe(Type<BlockedHardModePopSetter>& type);

  void Init(std::string_view text_id);
  void ClickedClose() { object().Destroy(); }
};

}  // namespace ww
