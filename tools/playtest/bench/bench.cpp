#include "tools/playtest/bench/bench.h"

#include <fmt/format.h>

namespace ww {

int RunBenchmarks(const std::string& pattern) {
  // Each boot of the game logs its start, which would bury the figures. Errors still show.
  const LogCapture quiet([](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) fmt::print(stderr, "error: {}\n", line);
  });
  std::string program = "playtest";
  char* arguments[] = {program.data()};
  int count = 1;
  benchmark::Initialize(&count, arguments);
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);
  const size_t matches = benchmark::RunSpecifiedBenchmarks(pattern);
  benchmark::Shutdown();
  return static_cast<int>(matches);
}

}  // namespace ww
