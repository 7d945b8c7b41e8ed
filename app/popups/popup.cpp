/*
 * Opens and closes popups. One flag records whether a popup is open, and a repeated open or close
 * returns before an animation or the parent is touched. Each change stops the opposite animation,
 * plays its own, switches input and tab strips, and then tells the parent popup to hide or
 * reappear. The notice variant adds sounds and a delayed switch-off.
 */
#include "app/popups/popup.h"

#include "app/popups/tab_ui.h"
#include "app/sound/sound_manager.h"
#include "base/debug_log.h"

namespace ww {

WW_COMPONENT(UI_PopupBehaviour);
WW_COMPONENT(NoticePop);

void UI_PopupBehaviour::Describe(Type<UI_PopupBehaviour>& type) {
  type.Field("popupGroup", &UI_PopupBehaviour::popupGroup).Required();
  type.Field("popupPanel", &UI_PopupBehaviour::popupPanel).Required();
  type.Field("parentPopup", &UI_PopupBehaviour::parentPopup);
  type.Field("animation_ShowPopup", &UI_PopupBehaviour::animation_ShowPopup);
  type.Field("animation_HidePopup", &UI_PopupBehaviour::animation_HidePopup);
  type.Message("OpenPopup", &UI_PopupBehaviour::OpenPopup);
  type.Message("ClosePopup", &UI_PopupBehaviour::ClosePopup);
}

void UI_PopupBehaviour::OpenPopup() {
  if (isOpend_) return;
  isOpend_ = true;
  animation_HidePopup.Stop();
  animation_ShowPopup.Play(*this);
  // Comes after Play, which switches the object on: when opening, SetOpen looks only for active
  // tab strips.
  SetOpen(true);
  if (parentPopup) parentPopup->OpenChildPopup();
}

void UI_PopupBehaviour::ClosePopup() {
  DebugLog("-----ClosePopup");
  if (!isOpend_) return DebugLog("-----Closed break");
  isOpend_ = false;
  hasDimAtOnce_ = false;
  animation_ShowPopup.Stop();
  animation_HidePopup.Play(*this);
  SetOpen(false);
  if (parentPopup) parentPopup->CloseChildPopup();
}

void UI_PopupBehaviour::TakeOverDim() {
  if (!isOpend_) return;
  hasDimAtOnce_ = true;
  // The alpha is set here for the present frame. The flag makes a show animation that is still
  // running hold the same value, where it would otherwise go on fading from its own start.
  popupGroup->alpha = animation_ShowPopup.blackoutAlphaTo;
}

void UI_PopupBehaviour::SetOpen(bool isOpen) {
  popupGroup->interactable = popupGroup->takesHits = isOpen;
  if (parentPopup) popupGroup->alpha = isOpen ? 1 : 0;
  // Closing also reaches strips in hidden panels, so none stays enabled. A strip that is enabled
  // again goes back to its default tab.
  const auto strips = object().GetComponentsInChildren<TabUI>(isOpen ? Search::ActiveOnly
                                                                     : Search::IncludeInactive);
  if (!isOpen) DebugLog("-----tabUIList c = {}", strips.size());
  for (const Ref<TabUI>& strip : strips) strip->SetEnabled(isOpen);
}

void NoticePop::Describe(Type<NoticePop>& type) {
  type.Base<UI_PopupBehaviour>();
  type.Message("FinishedPopup", &NoticePop::FinishedPopup);
  type.Message("OnOK", &NoticePop::OnOK);
  type.Message("OnCancel", &NoticePop::OnCancel);
  type.Message("DelayClose", &NoticePop::DelayClose);
}

void NoticePop::OpenPopup() {
  // OnOK and OnCancel leave a switch-off pending for a second. A popup reopened within that second
  // would vanish while open if the call were not cancelled.
  CancelInvoke("DelayClose");
  UI_PopupBehaviour::OpenPopup();
}

void NoticePop::FinishedPopup() {
  ClosePopup();
  PlaySfx(SoundCode::SFX_3);
  PlaySfx(SoundCode::SFX_5);
}

void NoticePop::OnOK() {
  ClosePopup();
  Invoke("DelayClose", 1);
}

void NoticePop::OnCancel() {
  FinishedPopup();
  Invoke("DelayClose", 1);
}

Ref<Object> PlacePopup(const Ref<Object>& original, const Ref<Object>& parent) {
  const Ref<Object> popup = Instantiate(*original, &*parent);
  popup->SetName(original->name());
  popup->transform().scale = Vec2(1);
  popup->transform().Stretch();
  return popup;
}

}  // namespace ww
