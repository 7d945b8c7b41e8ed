#include "app/sound/sound_manager.h"
#include "engine/ui/label.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kPlayTimeStep = 0.5f;
// A tick sounds this long before each whole second.
constexpr float kTickLead = 0.157f;

}  // namespace

Routine GameSceneManager::CountPlayTime() {
  while (true) {
    co_await Seconds(kPlayTimeStep);
    if (!IsGamePause()) playTime += kPlayTimeStep;
  }
}

Routine GameSceneManager::StartCountTimer() {
  int lastSecond = 0;
  bool isArmed = false;
  while (true) {
    limitCountTxt->text = ToFixed(std::max(limitTime, 0.0f));
    if (limitTime <= 0) break;
    co_await EndOfFrame();
    if (IsGamePause()) continue;
    limitTime -= Time::Delta();
    const int second = static_cast<int>(limitTime - kTickLead);
    if (limitTime <= 0 || second == lastSecond) continue;
    lastSecond = second;
    if (std::exchange(isArmed, true)) PlaySfx(SoundCode::SFX_19);
  }
  TimeOutResult();
}

int GameSceneManager::CountTouch(bool is_effect, Vec2 pos) {
  ++touchCount;
  ++playCount;
  if (is_effect && touchCount <= actionLimit) WrongEffectPos(pos);
  // Also in a timed game, whose countdown takes the box back at the frame's end while it runs.
  RefreshActionCount(GetRestTouchCount());
  return GetRestTouchCount();
}

void GameSceneManager::RefreshActionCount(int ea) { limitCountTxt->text = ToText(ea); }

}  // namespace ww
