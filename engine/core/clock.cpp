/*
 * Counts steps and derives all times from them. A capture rate changes only delta and now: at 30,
 * game time moves 1/30 s a frame, while Real and Ticks follow the frame count alone.
 */
#include "engine/core/clock.h"

#include "engine/core/engine.h"

namespace ww {

void Clock::Advance() {
  ++frame;
  delta = 1.0 / (captureRate > 0 ? captureRate : kStepsPerSecond);
  now += delta;
}

namespace Time {

float Now() { return static_cast<float>(Precise()); }
double Precise() { return Service<Clock>().now; }
float Delta() { return static_cast<float>(Service<Clock>().delta); }
long long Frame() { return Service<Clock>().frame; }
double Real() { return static_cast<double>(Frame()) / kStepsPerSecond; }
std::int64_t Ticks() { return Frame() * (10'000'000 / kStepsPerSecond); }
int CaptureRate() { return Service<Clock>().captureRate; }
void SetCaptureRate(int rate) { Service<Clock>().captureRate = rate; }

}  // namespace Time

}  // namespace ww
