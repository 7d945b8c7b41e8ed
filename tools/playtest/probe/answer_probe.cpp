#include "stage/game_scene_manager.h"

namespace ww {

// Ends the fixture games, which have no rows in the answer tables.
class AnswerProbe final : public Component, public KeyedAction {
 public:
  std::string rightItem;

  static void Describe(Type<AnswerProbe>& type) {
    type.Field("rightItem", &AnswerProbe::rightItem);
    type.Message("Clear", &AnswerProbe::Clear);
    type.Message("Fail", &AnswerProbe::Fail);
  }

  void Clear() { CurrentGame()->GameClear(true); }
  void Fail(const std::string& id) { CurrentGame()->GameOver(id, true); }

  bool SetAction(const std::string& key) override {
    if (key == rightItem) Clear();
    return key == rightItem;
  }
};

WW_COMPONENT(AnswerProbe);

}  // namespace ww
