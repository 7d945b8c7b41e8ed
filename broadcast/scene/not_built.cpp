#include "broadcast/broadcast_scene_manager.h"

// What the scene does not do yet: each says so in the log, once, and changes nothing.

namespace ww {

void BroadcastSceneManager::ClickedBtnUpgrade() { NotBuilt("the bottom tabs"); }

void BroadcastSceneManager::ClickedBtnCharacter() { NotBuilt("the bottom tabs"); }

void BroadcastSceneManager::ClickedBtnInterior() { NotBuilt("the bottom tabs"); }

void BroadcastSceneManager::ClickedBtnUpload() { NotBuilt("the bottom tabs"); }

void BroadcastSceneManager::SetBotUIAction(int) { NotBuilt("the bottom tabs"); }

void BroadcastSceneManager::SetBotUI(int) { NotBuilt("the bottom tabs"); }

Routine BroadcastSceneManager::StartBotUIAnimation() {
  NotBuilt("the bottom tabs");
  co_return;
}

void BroadcastSceneManager::ClickedBtnCamera() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnComputer() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnStand() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnMic() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnGrandma() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnCat() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnFever() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::SetUpgradeTabUI(int, const BroadcastInfo&) { NotBuilt("the upgrades"); }

void BroadcastSceneManager::SetCharacterTabUI(int, const BroadcastInfo&) {
  NotBuilt("the upgrades");
}

void BroadcastSceneManager::ClickedBtnUpgradeItem() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnUpgradeCharacter() { NotBuilt("the upgrades"); }

void BroadcastSceneManager::CreateBroadcastUpgradePop(int, int, const std::string&, Object*,
                                                      const std::string&, const std::string&) {
  NotBuilt("the upgrades");
}

void BroadcastSceneManager::ItemUpgradeSuccess(const std::string&) { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ItemUpgradeFail(const std::string&) { NotBuilt("the upgrades"); }

void BroadcastSceneManager::CharacterUpgradeSuccess(const std::string&) {
  NotBuilt("the upgrades");
}

void BroadcastSceneManager::CharacterUpgradeFail(const std::string&) { NotBuilt("the upgrades"); }

void BroadcastSceneManager::ClickedBtnBed() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnShelf() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnWindow() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnDesk() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnChair() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnCameraDeco() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnMicDeco() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnLight() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnNotebook() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedBtnKeyboard() { NotBuilt("the furnishing"); }

void BroadcastSceneManager::SetInteriorTabUI(int, const BroadcastInfo&) {
  NotBuilt("the furnishing");
}

void BroadcastSceneManager::RefreshInteriorUI(int, const BroadcastInfo&) {
  NotBuilt("the furnishing");
}

void BroadcastSceneManager::CreateBroadcastItem_Interior(int, const BroadcastInteriors&) {
  NotBuilt("the furnishing");
}

void BroadcastSceneManager::OpenedItemInterior(const std::string&) { NotBuilt("the furnishing"); }

void BroadcastSceneManager::ClickedItemInterior(const BroadcastInteriors&) {
  NotBuilt("the furnishing");
}

void BroadcastSceneManager::RefreshUploadUI() { NotBuilt("the recordings"); }

void BroadcastSceneManager::CreateBroadcastItem_Upload(int, const std::optional<BroadcastRecs>&) {
  NotBuilt("the recordings");
}

Routine BroadcastSceneManager::StartUploadTimer() {
  NotBuilt("the recordings");
  co_return;
}

void BroadcastSceneManager::ClickedItemUpload(const std::string&) { NotBuilt("the recordings"); }

}  // namespace ww
