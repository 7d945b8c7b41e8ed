#include "tools/playtest/bench/bench.h"

namespace ww {

int RunBenchmarks(const std::string& pattern) {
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
