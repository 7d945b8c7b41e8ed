// Both databases hold dates as local time in the form "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <string>
#include <string_view>

#include "platform/services/calendar.h"

namespace ww {

// Means "never".
inline constexpr const char* kZeroDate = "1900-01-01 00:00:00";

// The true time, which the player's clock offset does not move.
LocalTime Now();

std::string DateText(LocalTime time);

namespace Utility {

// Leading zeros may be left out. An empty or malformed text is logged and reads as the zero date.
LocalTime ReturnDate(std::string_view date);

}  // namespace Utility
}  // namespace ww
