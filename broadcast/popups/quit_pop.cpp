/*
 * Asks for confirmation before a broadcast ends early and tells the target which button was used.
 * Init sets who gets the answer, OnStart fills in the texts, and both buttons answer and then
 * finish the popup.
 */
#include "broadcast/popups/quit_pop.h"

#include "app/sound/sound_manager.h"
#include "data/db_manager.h"

namespace ww {

WW_COMPONENT(BroadcastQuitPopSetter);

void BroadcastQuitPopSetter::Describe(Type<BroadcastQuitPopSetter>& type) {
  type.Field("comment", &BroadcastQuitPopSetter::comment).Required();
  type.Field("quit", &BroadcastQuitPopSetter::quit).Required();
  // The handlers are reached by these names, so the strings have to stay the same as those the
  // popup's buttons send.
  type.Message("Quit", &BroadcastQuitPopSetter::Quit);
  type.Message("Closed", &BroadcastQuitPopSetter::Closed);
}

void BroadcastQuitPopSetter::Init(Object* target, std::string method) {
  SetCallback(target, std::move(method));
  PlaySfx(SoundCode::SFX_4);
}

void BroadcastQuitPopSetter::OnStart() {
  comment->text = UiText("BroadcastQuit");
  quit->text = UiText("Quit");
}

void BroadcastQuitPopSetter::Quit() {
  // Once closing, it has answered: a second answer would pay, or end, twice.
  if (!GetComponent<UI_PopupBehaviour>()->isOpend()) return;
  PlaySfx(SoundCode::SFX_2);
  // The two buttons differ in the text of their answer, "quit" here and "closed" below, and the
  // target has to tell them apart by it.
  Answer("quit");
  Finish();
}

void BroadcastQuitPopSetter::Closed() {
  PlaySfx(SoundCode::SFX_2);
  Answer("closed");
  Finish();
}

}  // namespace ww
