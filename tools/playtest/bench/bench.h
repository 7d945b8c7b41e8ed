// Every .cpp file in this folder is part of `playtest bench`.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "engine/engine.h"
#include "platform/scripted/sandbox.h"
#include "platform/scripted/scripted_device.h"

namespace ww {

// An empty engine with the built content and a throwaway save. One at a time.
struct BenchRig {
  Sandbox sandbox;
  ScriptedDevice device{sandbox.folders()};
  Engine engine{device};
};

// Prints what is aimed at beside the figures.
inline void SetGoal(benchmark::State& state, const std::string& goal) {
  state.SetLabel("goal: " + goal);
}

// Runs those whose names match the pattern, and gives how many did.
int RunBenchmarks(const std::string& pattern);

}  // namespace ww
