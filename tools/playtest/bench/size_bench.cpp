#include <fmt/format.h>

#include "tools/playtest/bench/bench.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

double MiBOf(const fs::path& path) {
  if (!is_directory(path)) return static_cast<double>(file_size(path)) / (1 << 20);
  std::uintmax_t bytes = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file() && !entry.is_symlink()) bytes += entry.file_size();
  }
  return static_cast<double>(bytes) / (1 << 20);
}

// What a player's disk holds of the game: with no install folder given, what the build would
// install, the program and the folder of everything that it loads. System libraries and fonts are
// the system's.
void InstalledSize(benchmark::State& state) {
  const fs::path& folder = InstallFolder();
  for (auto _ : state) {
    const double program = MiBOf(folder / "bin" / "whisker-wits");
    const double resources = MiBOf(folder / "share" / "whisker-wits");
    state.counters["program_MiB"] = program;
    state.counters["resources_MiB"] = resources;
    state.counters["all_MiB"] = folder == BuildFolder() ? program + resources : MiBOf(folder);
  }
  SetGoal(state, fmt::format("at most 25 MiB, in {}", folder.string()));
}
BENCHMARK(InstalledSize)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
