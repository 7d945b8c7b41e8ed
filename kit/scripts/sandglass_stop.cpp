/*
 * Passes the message "TimeStop" on to the hourglass timer as a pause, and does nothing without a
 * timer.
 */
#include "kit/scripts/sandglass_stop.h"

#include "kit/timers/gauges.h"

namespace ww {

WW_COMPONENT(CustomH56PauseTime);

void CustomH56PauseTime::Describe(Type<CustomH56PauseTime>& type) {
  type.Field("game", &CustomH56PauseTime::game).Required();
  type.Message("TimeStop", &CustomH56PauseTime::TimeStop);
}

void CustomH56PauseTime::TimeStop() {
  if (game) game->PauseTime();
}

}  // namespace ww
