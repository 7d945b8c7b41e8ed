// Everything the game knows of the machine it runs on. A device outlives every engine that is
// booted on it, and is used from the main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

struct SDL_Renderer;

namespace ww {

class AdNetwork;
class Analytics;
class Calendar;
class Microphone;
class Notifier;
class Preferences;
class SignIn;
class Speaker;

struct TouchEvent {
  enum class Kind { Down, Move, Up };
  Kind kind;
  int finger;  // The same from Down to Up. The mouse is a finger.
  Vec2 position;
};

struct WheelEvent {
  Vec2 position;
  float notches;           // Positive away from the player.
  bool isUpright = false;  // A pinch that it plays goes up and down rather than sideways.
};

enum class Key {
  Escape,
  Enter,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  VolumeUp,
  VolumeDown,
  Screenshot,
};

struct KeyEvent {
  Key key;
};

struct TextEvent {
  std::string text;
  bool isComposing = false;  // An input method's unfinished text, which replaces the last one.
};

enum class AppEvent { Paused, Resumed, FocusLost, FocusGained, Quit };

using DeviceEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, AppEvent>;

// What the motion sensors read, on screen axes.
struct Motion {
  Vec3 gravity{0, -1, 0};  // In g.
  Vec3 shake{0};           // The pulse of a shake, in g, on top of gravity.
  Vec3 rotationRate{0};    // Radians a second.
  float yaw = 0;           // Degrees.
};

// A rectangle of pixels, from the top left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

// Where the portrait picture is drawn: through `gpu` if there is one, else into `pixels`.
struct Viewport {
  int width = 0, height = 0;
  std::uint32_t* pixels = nullptr;  // XRGB, top row first, kept from one picture to the next.
  int stride = 0;                   // In pixels.
  SDL_Renderer* gpu = nullptr;      // Its current target is a texture of the viewport's size.
  int generation = 0;               // Rises whenever the last picture was lost.
};

struct Folders {
  std::vector<std::filesystem::path> resources;  // Searched in order.
  std::filesystem::path data;                    // The save.
  std::filesystem::path state;                   // Preferences and logs.
};

class Device {
 public:
  virtual ~Device() = default;

  // Moves the device on by one step and gives what has happened since the last. The services call
  // back from inside this call, and at no other time.
  virtual std::vector<DeviceEvent> Step() = 0;
  // Waits until a step is due, and gives how many are. With a patience of more than one, it waits
  // on until that many are due, unless something comes sooner, as input does; or it may wait less
  // where the device shows something that moves by itself.
  virtual int WaitForSteps(int patience) = 0;

  virtual Viewport viewport() = 0;
  // Shows the picture, of which only `changed` is new. That is empty when nothing was drawn.
  virtual void Present(const std::vector<PixelRect>& changed) = 0;
  // False while nobody can see the picture, as when the window is minimised; steps are then not
  // drawn.
  virtual bool isShowing() const { return true; }

  // Plays a turn of the wheel that nothing scrolled with as two touches, side by side or, when
  // `isUpright`, one above the other.
  virtual void Pinch(Vec2 centre, float notches, bool isUpright) = 0;
  virtual void SetTyping(bool isTyping) = 0;

  virtual Motion motion() const = 0;
  // Called at each scene's start.
  virtual void StandUpright() = 0;

  virtual void SetTorch(bool isOn) = 0;
  // The player can switch it too.
  virtual bool isTorchOn() const = 0;
  virtual void Vibrate() = 0;
  // Opens an http(s) address in the browser. Gives false for anything else, the empty text too.
  virtual bool OpenLink(const std::string& address) = 0;

  // "English", "Korean", "Japanese", "ChineseTraditional" or "ChineseSimplified".
  virtual std::string SystemLanguage() const = 0;
  // The language of the device's own texts: "ko", "ja", "tw", or anything else for English.
  virtual void SetLanguage(std::string_view code) = 0;

  virtual Speaker& speaker() = 0;
  virtual Calendar& calendar() = 0;
  virtual Microphone& microphone() = 0;
  virtual Preferences& preferences() = 0;
  virtual Notifier& notifier() = 0;
  virtual Analytics& analytics() = 0;
  virtual SignIn& signIn() = 0;
  virtual AdNetwork& ads() = 0;
  virtual AdNetwork& fallbackAds() = 0;

  virtual std::uint64_t RandomSeed() = 0;
  virtual const Folders& folders() const = 0;
};

}  // namespace ww
