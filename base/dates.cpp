/*
 * Turns stored date texts into local times and back. ReturnDate sorts out empty texts before
 * ParseDate sees them.
 */
#include "base/dates.h"

#include <cstdio>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/device.h"

namespace ww {
namespace {

using namespace std::chrono;

std::optional<LocalTime> ParseDate(const std::string& text) {
  unsigned y, mo, d, h, mi, s;
  int length = 0;
  // %n is stored only once all six fields have matched, so a short text leaves length at 0 and
  // trailing characters make it differ. An empty text would pass that test with unset fields,
  // hence the caller's check.
  std::sscanf(text.c_str(), "%4u-%2u-%2u %2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length);
  if (length != std::ssize(text)) return std::nullopt;
  const year_month_day date{year(y), month(mo), day(d)};
  if (y > 9999 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace

LocalTime Now() { return CurrentDevice().calendar().Now(); }

std::string DateText(LocalTime time) {
  // Rounds down even before 1970, where truncation would go up to the next midnight and make the
  // clock negative.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

LocalTime Utility::ReturnDate(std::string_view date) {
  if (date.empty()) {
    LogError("DateTime empty error!!");
  } else if (const auto time = ParseDate(std::string(date))) {
    return *time;
  } else {
    LogError("'{}' is not a date", date);
  }
  return local_days(1900y / January / 1);
}

}  // namespace ww
