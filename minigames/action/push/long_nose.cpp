/*
 * Reacts to a slider's changes: near the start it pushes the value back up to a least share, and
 * at the very end it locks the slider and swaps the objects.
 */
#include "minigames/action/push/long_nose.h"

#include "base/global.h"
#include "engine/ui/slider.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10062;

}  // namespace

WW_COMPONENT(PinocioGame);

void PinocioGame::Describe(Type<PinocioGame>& type) {
  using Self = PinocioGame;
  type.Field("slider", &Self::slider).Required();
  type.Field("tvOffObj", &Self::tvOffObj).Required();
  type.Field("tvOnObj", &Self::tvOnObj).Required();
  type.Field("man", &Self::man);
  type.Field("manOver", &Self::manOver);
  type.Message("ChangedSlider", &Self::ChangedSlider);
}

void PinocioGame::ChangedSlider() {
  if (!slider) return;
  const float span = slider->maxValue - slider->minValue;
  if (span <= 0) return;
  // At the maximum both differences are the same number, so the share is exactly 1 and can be
  // compared with it.
  const float share = (slider->value() - slider->minValue) / span;
  if (share < kLeast) {
    // On a slider from 0 to 100, anything below 2 is set to 2.
    slider->SetValue(slider->minValue + kLeast * span);
    return;
  }
  // Only the very end counts: a nose let go a hair short presses nothing.
  if (share != 1 || !slider->interactable) return;
  // Also the latch: a later change stops at the test above, so the result is reported once.
  slider->interactable = false;
  if (tvOffObj) tvOffObj->SetActive(false);
  if (tvOnObj) tvOnObj->SetActive(true);
  if (Global.currentGameID == kHardGame) {
    if (man) man->SetActive(false);
    if (manOver) manOver->SetActive(true);
  } else if (const auto game = CurrentGame()) {
    game->CustomResult(true);
  }
}

}  // namespace ww
