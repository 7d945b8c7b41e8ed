#pragma once

#include <cstdint>

#include "platform/geometry.h"

namespace ww {

// Time counted in steps, so it is the same on every device. The calendar is the device's.
struct Clock {
  long long frame = 0;
  double now = 0;
  int captureRate = 0;
  double delta = 1.0 / kStepsPerSecond;

  void Advance();
};

// Allows for the rounding of float durations, so that 0.1 s is six steps and not seven.
inline bool HasReached(double now, double due) { return now >= due - 1e-5; }

namespace Time {

// Game time in seconds since the boot, and how far it moved in this frame.
float Now();
double Precise();
float Delta();

long long Frame();
// Seconds and ticks of 100 ns, whatever the capture rate.
double Real();
std::int64_t Ticks();

// From the next frame on, game time moves 1 / rate a frame; 0 ends that.
int CaptureRate();
void SetCaptureRate(int rate);

}  // namespace Time

}  // namespace ww
