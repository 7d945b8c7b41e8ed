#include "tests/support/engine_fixture.h"

namespace ww {

EngineFixture::EngineFixture()
    : capture_([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors_.push_back(line);
      }),
      scratch(sandbox_.path()),
      device(sandbox_.folders()),
      engine(std::in_place, device) {}

EngineFixture::~EngineFixture() {
  engine.reset();
  EXPECT_THAT(errors_, testing::IsEmpty());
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
