/*
 * Turns things done to the phone itself into keys for the stage. One component listens for
 * screenshots from its start until it is destroyed. The other fixes a window of hours at its
 * start, compares the clock with it each frame and acts only when the answer changes. Both ends of
 * the window and the current time come from the same shifted calendar clock, so they can be
 * compared.
 */
#include "minigames/action/device/phone_games.h"

#include "base/debug_log.h"
#include "base/language.h"
#include "engine/ui/label.h"
#include "kit/keys/keyed_actions.h"
#include "platform/device.h"
#include "services/android_manager.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

using std::chrono::hours;

LocalTime StageNow() { return CurrentDevice().calendar().ShiftedNow(); }

LocalTime WholeHour(LocalTime time) { return std::chrono::floor<hours>(time); }

}  // namespace

WW_COMPONENT(CatCameraGame);
WW_COMPONENT(SystemTimeGame);

void CatCameraGame::Describe(Type<CatCameraGame>& type) {
  type.Field("groups", &CatCameraGame::groups);
  type.Field("testScreenshot", &CatCameraGame::testScreenshot);
  type.Message("ScreenshotTaken", &CatCameraGame::ScreenshotTaken);
  type.Check([](CatCameraGame& self) { CheckEntries("groups", self.groups, 1); });
}

void CatCameraGame::OnStart() {
  AndroidManager& phone = AndroidManager::Instance();
  phone.OnScreenshotTaken.Listen(*this, [this](const Argument&) { ScreenshotTaken(); });
  phone.RegisterScreenshot();
}

void CatCameraGame::OnDestroy() {
  // Existing() may give nothing, so teardown does not depend on the manager still being there.
  if (const Ref<AndroidManager> phone = AndroidManager::Existing()) phone->UnregisterScreenshot();
}

void CatCameraGame::ScreenshotTaken() {
  DebugLog("screenshot taken");
  const Ref<GameSceneManager> game = CurrentGame();
  if (game && game->ending() != Ending::None) return;
  for (const Ref<Object>& group : groups) {
    if (!group->IsActive()) continue;
    FireKey(*group, "Phone");
    if (game && (group->name() == "Group1" || group->name() == "Group2")) {
      game->GameOver(0.5f, "MeatUnripe", true);
    }
    return;
  }
}

void SystemTimeGame::Describe(Type<SystemTimeGame>& type) {
  using Self = SystemTimeGame;
  type.Field("correctKey", &Self::correctKey);
  type.Field("wrongKey", &Self::wrongKey);
  type.Field("PanelText", &Self::PanelText).Required();
  type.Field("OpenTimeText", &Self::OpenTimeText).Required();
  type.Field("CloseTimeText", &Self::CloseTimeText).Required();
}

void SystemTimeGame::OnStart() {
  // Rounding down makes the wait more than one hour and at most two: a start at 13:40 opens at
  // 15:00 and closes at 17:00. The date is kept, so a start at 23:30 opens at 01:00 the next day.
  openTime = WholeHour(StageNow() + hours(2));
  closeTime = WholeHour(openTime + hours(2));
  OpenTimeText->text = HourText(openTime);
  CloseTimeText->text = HourText(closeTime);
}

void SystemTimeGame::OnUpdate() {
  const LocalTime now = StageNow();
  const bool isOpen = openTime <= now && now < closeTime;
  // isCorrect starts false, so a shop that is closed from the first frame fires nothing; wrongKey
  // comes only after it has been open.
  if (isOpen == isCorrect) return;
  isCorrect = isOpen;
  FireKey(object(), isOpen ? correctKey : wrongKey);
  PanelText->text = isOpen ? "open" : "close";
}

std::string SystemTimeGame::HourText(LocalTime time) {
  const auto sinceMidnight = time - std::chrono::floor<std::chrono::days>(time);
  const int hour = static_cast<int>(std::chrono::floor<hours>(sinceMidnight).count());
  const bool isMorning = hour < 12;
  // Hours 0 and 12 both read as 12: 0 gives 12 AM, 12 gives 12 PM and 15 gives 03 PM.
  const int twelve = hour % 12 == 0 ? 12 : hour % 12;
  const std::string code(CurrentTextLanguage().code);
  if (code == "ko") return fmt::format("{} {:02}시", isMorning ? "오전" : "오후", twelve);
  if (code == "ja") return fmt::format("{}{:02}時", isMorning ? "午前" : "午後", twelve);
  if (code == "tw") return fmt::format("{}{:02}點", isMorning ? "上午" : "下午", twelve);
  return fmt::format("{:02} {}", twelve, isMorning ? "AM" : "PM");
}

}  // namespace ww
