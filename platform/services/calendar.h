#pragma once

#include <chrono>

namespace ww {

// A date and time as the clock on the wall shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// The date and the time of day. Game time has nothing to do with it.
class Calendar {
 public:
  explicit Calendar(const std::chrono::minutes& offset) : offset_(offset) {}
  virtual ~Calendar() = default;

  // The true time, for the save and for notifications.
  virtual LocalTime Now() const = 0;
  // The time that stages see, which the player can move.
  LocalTime ShiftedNow() const { return Now() + offset_; }

 private:
  const std::chrono::minutes& offset_;
};

}  // namespace ww
