#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/engine.h"
#include "platform/scripted/sandbox.h"
#include "platform/scripted/scripted_device.h"
#include "tools/playtest/player/play.h"
#include "tools/playtest/player/screen.h"

namespace ww::playtest {

struct PlayOptions {
  std::uint64_t seed = 1;
  std::string language = "en";
  int width = 540, height = 960;
  std::filesystem::path shots;  // The folder for pictures; none are kept without one.
};

// The memory that pictures made for one player may keep, for those that follow it in the same
// process: enough for a few stages.
inline constexpr size_t kPicturesKeptForLater = 128 << 20;

// Someone who holds a scripted device with a throwaway save, and acts by input alone. Whatever
// cannot be done, and any logged error, throws an Error.
class Player {
 public:
  static constexpr float kPatience = 10;

  // Seconds of game time for which Await, Aim and Locate wait.
  float patience = kPatience;

  // The name starts the file names of its pictures.
  explicit Player(PlayOptions options = {}, std::string name = "play");

  ScriptedDevice& device() { return device_; }
  void SetLanguage(std::string_view code);

  // Quits the running engine, if any, and starts an empty one on the same save.
  void StartEngine();
  void Quit();
  bool IsRunning() const { return engine_.has_value(); }
  // The steps of every engine it has run, this one included.
  long long FramesPlayed() const;

  void Step(int frames = 1);
  void Wait(float seconds);
  // Steps until `problem` gives the empty text, and throws its last answer if it never does.
  void Await(const std::function<std::string()>& problem);

  // Where a press reaches the target, once it can be pressed and has come to rest.
  Spot Aim(const Target& target) { return Settle(target, FindPressable); }
  // The same for a target that need only be on the screen.
  Spot Locate(const Target& target) { return Settle(target, FindPlace); }
  // Whether it is, or was, something in this run: a misspelt name is not.
  bool Knows(const Target& target) const;

  // Each of these takes at least a frame.
  void Press(Vec2 at, int finger = 1);
  void Move(Vec2 to, float seconds, int finger = 1);
  void Release(int finger = 1);
  // Lifts every finger that is still down, as a hand leaving the screen.
  void ReleaseAll();
  void Tap(Vec2 at, int finger = 1);
  Vec2 FingerPosition(int finger) const;

  // Draws the screen, which takes no game time, and keeps the picture if there is a folder for it.
  void Shot(std::string_view caption);
  std::filesystem::path KeepPicture(const std::filesystem::path& folder, std::string_view caption);

 private:
  Spot Settle(const Target& target, Spot (*find)(const Target&));
  void Touch(TouchEvent::Kind kind, int finger, Vec2 at);
  void ThrowLoggedErrors();
  void ForgetDeviceRecords();

  PlayOptions options_;
  std::string name_;
  std::vector<std::string> errors_;
  LogCapture capture_;
  Sandbox sandbox_;
  ScriptedDevice device_{sandbox_.folders(), options_.seed};
  std::optional<Engine> engine_;
  std::map<int, Vec2> fingers_;  // Those that are down.
  std::set<std::string> namesMet_;
  int pictures_ = 0;
  long long framesOfEndedEngines_ = 0;
};

}  // namespace ww::playtest
