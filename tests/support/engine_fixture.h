#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "platform/scripted/sandbox.h"
#include "platform/scripted/scripted_device.h"

namespace ww {

// An engine on a scripted device, with the built content and a throwaway folder for the save.
// A logged error that the test does not take fails it.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Quits and boots again on the same device and folders.
  void Reboot();

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
  LogCapture capture_;
  Sandbox sandbox_;

 protected:
  const std::filesystem::path scratch;
  ScriptedDevice device;
  std::optional<Engine> engine;
};

}  // namespace ww
