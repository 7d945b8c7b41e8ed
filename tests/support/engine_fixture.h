#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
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

  // Expands, checks and instantiates a template's text, which may `use` the real ones. The object
  // keeps its written name. A fault in the text is thrown as a DataError.
  Ref<Object> Spawn(const std::string& yaml, Object* parent = nullptr);

  void Step(int frames = 1);
  void RunFor(float seconds);
  // Quits and boots again on the same device and folders.
  void Reboot();

  // The player's fingers, as events of the device. Each of these three takes one frame.
  void Press(Vec2 point, int finger = 0);
  void MoveTo(Vec2 point, int finger = 0);
  void Release(int finger = 0);
  // Whole gestures. An object is touched in the middle, whatever may cover it there.
  void Tap(Vec2 point);
  void Tap(const Object* object) { Tap(CentreOf(object)); }
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Drag(const Object* object, Vec2 to) { Drag(CentreOf(object), to); }
  static Vec2 CentreOf(const Object* object);

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

 private:
  std::vector<std::string> errors_;
  LogCapture capture_;
  std::map<int, Vec2> fingers_;
  Sandbox sandbox_;

 protected:
  const std::filesystem::path scratch;
  ScriptedDevice device;
  std::optional<Engine> engine;
};

}  // namespace ww
