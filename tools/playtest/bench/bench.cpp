/*
 * Runs the benchmarks that match a pattern. RunBenchmarks first stores the install folder and the
 * chosen games in this file's variables, and the functions above it read them while the benchmarks
 * run, so they give the caller's choice only after that.
 */
#include "tools/playtest/bench/bench.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/db_manager.h"
#include "platform/scripted/sandbox.h"

namespace ww {

namespace {

std::filesystem::path installFolder;
std::vector<int> onlyGames;

}  // namespace

const std::filesystem::path& InstallFolder() { return installFolder; }

std::filesystem::path InstalledProgram() { return installFolder / "bin" / "whisker-wits"; }

std::vector<GameData> ShippedGames() {
  const Sandbox sandbox;
  Folders folders = sandbox.folders();
  // With the last resource folder alone, the list comes from the game's own database.
  folders.resources = {folders.resources.back()};
  ScriptedDevice device(folders);
  const Engine engine(device);
  std::vector<GameData> games = DBManager::Instance().GetGameDataListAll();
  if (onlyGames.empty()) return games;
  std::vector<GameData> chosen;
  // Follows the order asked for: {7, 3} gives game 7 first, and an id named twice comes twice.
  for (const int id : onlyGames) {
    const auto game = std::ranges::find(games, id, &GameData::GameID);
    if (game == games.end()) throw Error("there is no game {}", id);
    chosen.push_back(*game);
  }
  return chosen;
}

int RunBenchmarks(const std::string& pattern, const std::filesystem::path& installed,
                  const std::vector<int>& games) {
  installFolder = installed.empty() ? BuildFolder() : std::filesystem::absolute(installed);
  onlyGames = games;
  // Each boot of the game logs its start, which would bury the figures. Errors still show.
  const LogCapture quiet([](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", line);
  });
  std::string program = "playtest";
  // Only a program name is passed on, so the library sees no flags from the real command line.
  char* arguments[] = {program.data()};
  int count = 1;
  benchmark::Initialize(&count, arguments);
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  const size_t matches = benchmark::RunSpecifiedBenchmarks(pattern);
  benchmark::Shutdown();
  return static_cast<int>(matches);
}

}  // namespace ww
