// Every .cpp file in this folder is part of `playtest bench`.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "data/records/stage_definitions.h"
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

// The games of the game's own database, without the tests' fixtures; only those of `games`, in
// its order, if it is not empty.
std::vector<GameData> ShippedGames();

// Prints what is aimed at beside the figures.
inline void SetGoal(benchmark::State& state, const std::string& goal) {
  state.SetLabel("goal: " + goal);
}

// Runs those whose names match the pattern, and gives how many did. The game is measured as
// installed in `installed`, or as built if it is empty. Those that go over every game go over
// `games` alone if it is not empty.
int RunBenchmarks(const std::string& pattern, const std::filesystem::path& installed = {},
                  const std::vector<int>& games = {});

// The installed game's folder, which holds bin/ and share/.
const std::filesystem::path& InstallFolder();
// The game's program in it.
std::filesystem::path InstalledProgram();

}  // namespace ww
