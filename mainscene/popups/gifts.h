#pragma once

#include <string>

#include "app/popups/notices.h"
#include "mainscene/map/map_node.h"

namespace ww {

// "GiftEventPop": offers a stage's gift. It answers with the gift's code if that is accepted.
class GiftEventPopSetter final : public PopSetter {
 public:
  Ref<Label> comment, accept, reject;

  static void Describe(Type<GiftEventPopSetter>& type);

  void Init(const Ref<MapStageSetter>& node);
  // The first press of either decides.
  void ClickedAccept();
  void ClickedReject();

  void OnStart() override;

 private:
  Routine Give();
  void RefreshNode();

  Ref<MapStageSetter> targetStage_;
  std::string code_;
  bool isDecided_ = false;
};

// "GiftPop": congratulates on a gift that has been paid, and answers when it is closed.
class GiftPopSetter final : public GotItemPopSetter {
 public:
  Ref<Label> title;

  static void Describe(Type<GiftPopSetter>& type);

  void Init(std::string_view item_code, int gift_ea);
  void Close() override;
};

}  // namespace ww
