#include <CLI/CLI.hpp>

#include "tools/playtest/bench/bench.h"

int main(int argc, char** argv) {
  CLI::App app("Plays Whisker Wits without a window.");
  app.require_subcommand(1);
  std::string pattern = ".";
  app.add_subcommand("bench", "Measures speed")->add_option("pattern", pattern, "Only these");
  CLI11_PARSE(app, argc, argv);
  return ww::RunBenchmarks(pattern) > 0 ? 0 : 1;
}
