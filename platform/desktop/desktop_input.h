#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/desktop/ad_card.h"
#include "platform/desktop/bar/device_bar.h"
#include "platform/desktop/window.h"

union SDL_Event;

namespace ww {

// Hands each of SDL's events to the ad card, the device bar or the game.
class DesktopInput {
 public:
  DesktopInput(Window& window, Handset& handset, AdCard& adCard)
      : window_(window), adCard_(adCard), bar_(handset, fingers_, events_) {}

  // Gives what has happened for the game since the last call.
  std::vector<DeviceEvent> Poll();

  Fingers& fingers() { return fingers_; }
  DeviceBar& bar() { return bar_; }
  std::optional<Control> hovered() const { return hovered_; }
  bool isMinimised() const { return isMinimised_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(int what);
  void HandleKey(const SDL_Event& event);
  void Press(PointerId pointer, Vec2 point);
  void Move(PointerId pointer, Vec2 point);
  void Release(PointerId pointer);
  void ReleaseAll();
  void SetMinimised(bool isMinimised);
  void Announce(AppEvent event);
  // Passes an input on, unless the ad card covers the game.
  void Send(DeviceEvent event);

  Window& window_;
  AdCard& adCard_;
  std::vector<DeviceEvent> events_;
  Fingers fingers_{events_};
  DeviceBar bar_;
  std::map<PointerId, Control> pressedControls_;
  Vec2 mouse_{-1};
  std::optional<Control> hovered_;
  bool isMinimised_ = false;
};

}  // namespace ww
