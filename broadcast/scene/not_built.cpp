/*
 * Gives the scene's furnishing methods bodies that only report through NotBuilt. interiors.cpp
 * defines the same members, so one program can link just one of the two files.
 */
#include "broadcast/broadcast_scene_manager.h"

// What the scene does not do yet: each says so in the log, once, and changes nothing.

namespace ww {

// The ten tab buttons pass the same words, so the message names the feature and not the button;
// selectedInteriorTab keeps its value.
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

// The tapped furnishing is not saved: the channel's BroadcastInfo stays as it was.
void BroadcastSceneManager::ClickedItemInterior(const BroadcastInteriors&) {
  NotBuilt("the furnishing");
}

}  // namespace ww
