/*
 * Switches the phone's torch from a button and shows the torch's state on two labels.
 * OnOffFlashLight flips isLight_, and the routine CheckFlashLight polls that flag to swap the
 * ghosts and pause the mover.
 */
#include "kit/scripts/flashlight.h"

#include "engine/ui/label.h"
#include "kit/polling.h"
#include "kit/timers/gauges.h"
#include "services/android_manager.h"

namespace ww {

WW_COMPONENT(CustomGhostLightGame);
WW_COMPONENT(CustomCheckFlahLight);

void CustomGhostLightGame::Describe(Type<CustomGhostLightGame>& type) {
  using Self = CustomGhostLightGame;
  type.Field("text", &Self::text).Required();
  type.Field("LightOffGhost", &Self::LightOffGhost).Required();
  type.Field("LightOnGhost", &Self::LightOnGhost).Required();
  type.Field("mover", &Self::mover).Required();
  type.Message("OnOffFlashLight", &Self::OnOffFlashLight);
}

void CustomGhostLightGame::OnOffFlashLight() {
  isLight_ = !isLight_;
  AndroidManager& phone = AndroidManager::Instance();
  isLight_ ? phone.SetFlashLightOn() : phone.SetFlashLightOff();
  // The label names what the next press will do, so it reads "FlashOff" while the light is on.
  text->text = isLight_ ? "FlashOff" : "FlashOn";
}

// Runs to its end once, so switching the light off later doesn't free the ghost.
Routine CustomGhostLightGame::CheckFlashLight() {
  while (!isLight_) co_await Seconds(kPollGap);
  LightOffGhost->SetActive(false);
  LightOnGhost->SetActive(true);
  mover->SetPause(true);
}

void CustomCheckFlahLight::Describe(Type<CustomCheckFlahLight>& type) {
  type.Field("checkOn", &CustomCheckFlahLight::checkOn).Required();
  type.Field("checkOff", &CustomCheckFlahLight::checkOff).Required();
}

void CustomCheckFlahLight::OnUpdate() {
  // Reads the phone's own record, not the button's flag, on every update.
  const AndroidManager& phone = AndroidManager::Instance();
  checkOn->text = phone.onLightLog;
  checkOff->text = phone.isFlashLight ? "True" : "False";
}

}  // namespace ww
