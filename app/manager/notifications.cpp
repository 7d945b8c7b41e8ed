/*
 * Reminds the player of the game while it is away. InitNotification draws a text for each slot
 * ahead of time, and ScheduleNotifications hands the slots to the device when the game pauses or
 * quits. Coming back cancels them and draws new texts.
 */
#include "app/app_manager.h"
#include "base/dates.h"
#include "base/debug_log.h"
#include "data/db_manager.h"
#include "platform/device.h"
#include "platform/services/notifier.h"

namespace ww {
namespace {

struct Slot {
  const char* group;
  int addDays;
  const char* time;
};

// A notification's id is its place here, counted from 1.
constexpr Slot kSlots[] = {
    {"Time12", 0, "12:15:00"},
    {"Time18", 0, "17:10:00"},
    {"Time12", 1, "12:15:00"},
    {"Time18", 1, "17:10:00"},
};

}  // namespace

// `pushTexts_` runs parallel to kSlots, so its size in the header must grow with that table. A
// group without rows leaves an empty text, and its slot is then skipped.
void AppManager::InitNotification() {
  for (size_t i = 0; i < std::size(kSlots); ++i) {
    const std::vector<PushData> rows = DBManager::Instance().GetPushDataList(kSlots[i].group);
    pushTexts_[i] = rows.empty() ? "" : rows[Random::Int(0, std::ssize(rows))].Text;
  }
  DebugLog("--a = {}, b = {}, c = {}, d = {}", pushTexts_[0], pushTexts_[1], pushTexts_[2],
           pushTexts_[3]);
}

// Does nothing before start-up has finished or while the player's push setting is 0.
void AppManager::ScheduleNotifications() {
  if (!isLoaded || Global.pushVal == 0) return;
  for (int i = 0; i < std::ssize(kSlots); ++i) {
    if (pushTexts_[i].empty()) continue;
    RegistNotification(i + 1, pushTexts_[i], kSlots[i].addDays, kSlots[i].time);
  }
}

void AppManager::RegistNotification(int id, const std::string& text, int addDays,
                                    std::string_view time) {
  using namespace std::chrono;
  DebugLog("RegistNotification text = {}", text);
  const LocalTime now = Now();
  const std::string day = Split(DateText(now + days(std::max(addDays, 0))), ' ').front();
  // The test setting ignores day and time, so all slots come due five seconds from now.
  const LocalTime due =
      Global.isTestPushTime ? now + seconds(5) : Utility::ReturnDate(Format("{0} {1}", day, time));
  const auto delay = duration_cast<seconds>(due - now);
  // Drops what is already past. At 13:00, today's 12:15 gives a negative delay and is skipped,
  // while tomorrow's 12:15 is 83,700 seconds away. Fractions are cut off, so 0.9 seconds counts as
  // 0.
  if (delay < seconds(1)) return;
  CurrentDevice().notifier().Schedule({.id = id,
                                       .delay = delay,
                                       .title = text,
                                       .hasSound = true,
                                       .hasVibration = true,
                                       .hasLight = true,
                                       .largeIcon = "app_icon",
                                       .ticker = "Ticker"});
}

void AppManager::CancelAllNotification() {
  DebugLog("----CancelAllPushMsg");
  CurrentDevice().notifier().CancelAll();
}

void AppManager::Vibration() {
  if (Global.vibrationVal > 0) CurrentDevice().Vibrate();
}

}  // namespace ww
