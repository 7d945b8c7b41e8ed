/*
 * Runs the furnishing tabs of the broadcast scene: a tab button picks a group from 0 to 9, the
 * group's entries are listed, and a tapped entry is drawn in the background and saved.
 * PickInteriorGroup leads through SetInteriorTabUI to RefreshInteriorUI, which rebuilds the list;
 * ClickedItemInterior handles the choice without a rebuild. The group number ties together the
 * buttons, the tab icons and the saved fields, so their orders have to agree.
 */
#include "app/sound/sound_manager.h"
#include "base/utility.h"
#include "broadcast/broadcast_scene_manager.h"
#include "broadcast/popups/interior_item.h"
#include "data/box_manager.h"
#include "data/db_manager.h"

namespace ww {
namespace {

// The channel's choice for each furnishing group, by its code.
constexpr int BroadcastInfo::*kChoices[] = {&BroadcastInfo::Bed,      &BroadcastInfo::Shelf,
                                            &BroadcastInfo::Window,   &BroadcastInfo::Desk,
                                            &BroadcastInfo::Chair,    &BroadcastInfo::CameraDeco,
                                            &BroadcastInfo::MicDeco,  &BroadcastInfo::Light,
                                            &BroadcastInfo::Notebook, &BroadcastInfo::Keyboard};

// Group 3 reads info.Desk. A group outside the table gives 0, the index of the free furnishing.
int ChoiceOf(const BroadcastInfo& info, int group) {
  return group >= 0 && group < 10 ? info.*kChoices[group] : 0;
}

}  // namespace

void BroadcastSceneManager::ClickedBtnBed() { PickInteriorGroup(0); }
void BroadcastSceneManager::ClickedBtnShelf() { PickInteriorGroup(1); }
void BroadcastSceneManager::ClickedBtnWindow() { PickInteriorGroup(2); }
void BroadcastSceneManager::ClickedBtnDesk() { PickInteriorGroup(3); }
void BroadcastSceneManager::ClickedBtnChair() { PickInteriorGroup(4); }
void BroadcastSceneManager::ClickedBtnCameraDeco() { PickInteriorGroup(5); }
void BroadcastSceneManager::ClickedBtnMicDeco() { PickInteriorGroup(6); }
void BroadcastSceneManager::ClickedBtnLight() { PickInteriorGroup(7); }
void BroadcastSceneManager::ClickedBtnNotebook() { PickInteriorGroup(8); }
void BroadcastSceneManager::ClickedBtnKeyboard() { PickInteriorGroup(9); }

void BroadcastSceneManager::PickInteriorGroup(int group) {
  PlaySfx(SoundCode::SFX_2);
  selectedInteriorTab = group;
  SetInteriorTabUI(group, BoxManager::Instance().GetBroadcastInfo());
}

void BroadcastSceneManager::SetInteriorTabUI(int selected, const BroadcastInfo& info) {
  const std::pair<Ref<Object>*, Ref<Object>*> icons[] = {
      {&iconBedOn, &iconBedOff},           {&iconShelfOn, &iconShelfOff},
      {&iconWindowOn, &iconWindowOff},     {&iconDeskOn, &iconDeskOff},
      {&iconChairOn, &iconChairOff},       {&iconCameraOn, &iconCameraOff},
      {&iconMicOn, &iconMicOff},           {&iconLightOn, &iconLightOff},
      {&iconNotebookOn, &iconNotebookOff}, {&iconKeyboardOn, &iconKeyboardOff}};
  for (int group = 0; group < 10; ++group) {
    // An icon that is not set in the scene is skipped, so a tab may have one icon, both or none.
    if (*icons[group].first) (*icons[group].first)->SetActive(group == selected);
    if (*icons[group].second) (*icons[group].second)->SetActive(group != selected);
  }
  RefreshInteriorUI(selected, info);
}

void BroadcastSceneManager::RefreshInteriorUI(int selected_tab, const BroadcastInfo& info) {
  // Emptied first, or the entries of the former tab would stay among the new ones.
  Utility::ClearChilds(*interiorRoot);
  const int sel = ChoiceOf(info, selected_tab);
  SetBgInteriorImage(selected_tab, sel);
  BoxManager& box = BoxManager::Instance();
  const std::vector<BroadcastInteriorData> defs =
      DBManager::Instance().GetBroadcastInteriorList(selected_tab);
  std::vector<BroadcastInteriors> saved = box.GetBroacastInteriorsList_Group(selected_tab);
  // Only the first showing of a group, or new game data, adds rows: the free one owned.
  if (saved.size() != defs.size()) {
    box.Transaction([&] {
      for (const BroadcastInteriorData& def : defs) box.SyncBroacastInteriors(def, def.InIdx == 0);
    });
    // Read again, as the copy taken before the transaction lacks the added rows.
    saved = box.GetBroacastInteriorsList_Group(selected_tab);
  }
  for (const BroadcastInteriors& row : saved) CreateBroadcastItem_Interior(sel, row);
}

void BroadcastSceneManager::CreateBroadcastItem_Interior(int selected_in_idx,
                                                         const BroadcastInteriors& data) {
  const Ref<Object> made = Instantiate(*prefItemInterior, &*interiorRoot);
  made->transform().scale = Vec2(1);
  made->SetName("Item");
  made->SetActive(true);
  const auto item = made->GetComponent<BroadcastItemSetter_Interior>();
  item->Init(data, &object(), "OpenedItemInterior", "ClickedItemInterior");
  // With 2 saved for the group, only an entry whose InIdx is 2 starts lit.
  item->SetFocus(data.InIdx == selected_in_idx);
}

void BroadcastSceneManager::OpenedItemInterior(const std::string&) {
  // Once a broadcast has hidden these buttons, the top bar is left in the state
  // StartOnAirAnimation gave it.
  if (groupLiveStreamBtns->object().IsActive()) SetTopUI(false);
}

void BroadcastSceneManager::ClickedItemInterior(const BroadcastInteriors& data) {
  // Clears the focus of the other entries; the tapped one keeps whatever focus it has, as this
  // loop does not light it.
  for (const auto& item : interiorRoot->GetComponentsInChildren<BroadcastItemSetter_Interior>()) {
    if (item->GetInIdx() == data.InIdx) {
      SetBgInteriorImage(data.InteriorGroup, item->GetInIdx());
    } else {
      item->SetFocus(false);
    }
  }
  BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  if (data.InteriorGroup >= 0 && data.InteriorGroup < 10) {
    // Choosing index 2 in group 9 sets info.Keyboard to 2, which ChoiceOf returns when the tab is
    // next shown. The other fields are written back as they were read.
    info.*kChoices[data.InteriorGroup] = data.InIdx;
  }
  BoxManager::Instance().SetBroadcastInfo(info);
}

}  // namespace ww
