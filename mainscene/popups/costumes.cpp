/*
 * Shows the wardrobe and lets the player pick a costume. Each button reads on creation whether it
 * is worn and whether it is locked; a press on an unlocked one stores the choice, moves the mark
 * among its siblings and dresses the character on the map.
 */
#include "mainscene/popups/costumes.h"

#include "app/sound/sound_manager.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "mainscene/main_scene_manager.h"

namespace ww {

// The button of one costume.
class NollaManagerPopItemSetter final : public Component {
 public:
  int index = 0;
  bool isNormal = false;  // Never locked.
  int haveID = 0;         // The `HaveID` of the item that unlocks it.
  Ref<Object> selected, cover;

  static void Describe(Type<NollaManagerPopItemSetter>& type) {
    using Self = NollaManagerPopItemSetter;
    type.Field("index", &Self::index);
    type.Field("isNormal", &Self::isNormal);
    type.Field("haveID", &Self::haveID);
    type.Field("selected", &Self::selected).Required();
    type.Field("cover", &Self::cover).Required();
    type.Message("SelecteCharacter", &Self::SelecteCharacter);
  }

  void OnCreate() override {
    BoxManager& box = BoxManager::Instance();
    selected->SetActive(box.GetHavings(HaveID::WearingCostume) == index);
    // The cover is the lock itself, as a press checks nothing else. A holding of exactly 1 lifts
    // it; a normal costume has none.
    cover->SetActive(!isNormal && box.GetHavings(static_cast<HaveID>(haveID)) != 1);
  }

  void SelecteCharacter() {
    if (cover->IsActive()) return;
    BoxManager::Instance().SetHavings(HaveID::WearingCostume, index);
    // Marks are set on every button under the same parent, this one included, so the buttons of
    // the wardrobe must share one parent for the old mark to go out.
    for (const auto& item :
         object().parent()->GetComponentsInChildren<NollaManagerPopItemSetter>()) {
      item->selected->SetActive(item->index == index);
    }
    MainScene().SetNollaCostume(index);
  }
};

WW_COMPONENT(NollaManagerPopItemSetter);
WW_COMPONENT(NollaManagerPopSetter);

void NollaManagerPopSetter::Describe(Type<NollaManagerPopSetter>& type) {
  type.Field("title", &NollaManagerPopSetter::title).Required();
  type.Field("about", &NollaManagerPopSetter::about).Required();
  type.Field("closeTxt", &NollaManagerPopSetter::closeTxt).Required();
}

void NollaManagerPopSetter::Init() {
  title->text = UiText("GameInfo");
  about->text = UiText("GameAbout");
  closeTxt->text = UiText("Close");
  PlaySfx(SoundCode::SFX_4);
}

}  // namespace ww
