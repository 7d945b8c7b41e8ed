#include "tests/support/engine_fixture.h"

#include <cstdlib>

namespace ww {
namespace {

namespace fs = std::filesystem;

fs::path MakeScratchFolder() {
  std::string pattern = fs::temp_directory_path() / "whisker-wits-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw Error("cannot make a folder like {}", pattern);
  return pattern;
}

Folders TestFolders(const fs::path& scratch) {
  const fs::path share = fs::canonical("/proc/self/exe").parent_path().parent_path() / "share";
  return {
      {share / "whisker-wits-tests", share / "whisker-wits"}, scratch / "data", scratch / "state"};
}

}  // namespace

EngineFixture::EngineFixture()
    : capture_([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors_.push_back(line);
      }),
      scratch(MakeScratchFolder()),
      device(TestFolders(scratch)),
      engine(std::in_place, device) {}

EngineFixture::~EngineFixture() {
  engine.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
  fs::remove_all(scratch);
}

void EngineFixture::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step();
}

void EngineFixture::RunFor(float seconds) {
  Step(static_cast<int>(std::lround(seconds * kStepsPerSecond)));
}

void EngineFixture::Reboot() {
  engine.reset();
  engine.emplace(device);
}

}  // namespace ww
