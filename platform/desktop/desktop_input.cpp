/*
 * Sorts SDL's events into touches, keys and text for the game, presses for the device bar and
 * presses for the ad card. `Poll` empties SDL's queue through `Handle`, steps the bar and hands
 * over the gathered list, which the fingers and the bar also hold by reference. Where a press
 * lands decides who gets it; later moves and releases follow the pointer, wherever it is by then.
 * Input sent while the ad card shows is dropped, but app events such as quitting still get
 * through.
 */
#include "platform/desktop/desktop_input.h"

#include <SDL.h>

#include <utility>

#include "platform/desktop/bar/bar_view.h"

namespace ww {
namespace {

constexpr std::pair<SDL_Keycode, Key> kGameKeys[] = {
    {SDLK_ESCAPE, Key::Escape},       {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

}  // namespace

std::vector<DeviceEvent> DesktopInput::Poll() {
  // A finger or control that was down when the card came up is let go here, so the game is not
  // left with a touch that never ends.
  if (adCard_.IsShowing()) ReleaseAll();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  bar_.Step();
  // Only the contents are taken out. The vector itself stays in place, since the fingers and the
  // bar keep references to it.
  return std::exchange(events_, {});
}

void DesktopInput::Handle(const SDL_Event& event) {
  const auto finger = [&] { return window_.PointOfFraction({event.tfinger.x, event.tfinger.y}); };
  const auto isOnTouchScreen = [&] {
    // A touchpad sends finger events too, but its positions are places on the pad, not in the
    // window.
    return SDL_GetTouchDeviceType(event.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT;
  };
  switch (event.type) {
    case SDL_QUIT:
      return Announce(AppEvent::Quit);
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window.event);
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      return window_.LosePicture();

    case SDL_MOUSEMOTION:
      mouse_ = window_.PointOfWindowPosition({event.motion.x, event.motion.y});
      // A drag that strays over the bar is not asking for a tooltip.
      hovered_ = event.motion.state == 0 ? ControlAt(mouse_) : std::nullopt;
      return Move(kMouse, mouse_);
    case SDL_MOUSEBUTTONDOWN:
      // Kept for the wheel as well, whose events are placed by the last known mouse position.
      mouse_ = window_.PointOfWindowPosition({event.button.x, event.button.y});
      if (event.button.button == SDL_BUTTON_LEFT) Press(kMouse, mouse_);
      if (event.button.button == SDL_BUTTON_RIGHT && !adCard_.IsShowing()) fingers_.TogglePin();
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) Release(kMouse);
      return;
    case SDL_MOUSEWHEEL:
      // The mouse starts at -1, off the picture, so a wheel turned before the mouse is first seen
      // is ignored.
      if (event.wheel.preciseY != 0 && Layout::IsOnPicture(mouse_)) {
        const bool isUpright = (SDL_GetModState() & KMOD_SHIFT) != 0;
        Send(WheelEvent{Layout::ScreenOfPoint(mouse_), event.wheel.preciseY, isUpright});
      }
      return;

    case SDL_FINGERDOWN:
      if (isOnTouchScreen()) Press(event.tfinger.fingerId, finger());
      return;
    case SDL_FINGERMOTION:
      // This and the lift below need no check of the device: a touchpad's finger was never
      // pressed, so it is not among those held and is ignored.
      return Move(event.tfinger.fingerId, finger());
    case SDL_FINGERUP:
      return Release(event.tfinger.fingerId);

    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event);
    case SDL_TEXTINPUT:
      return Send(TextEvent{event.text.text});
    case SDL_TEXTEDITING:
      return Send(TextEvent{event.edit.text, true});
    case SDL_TEXTEDITING_EXT:
      Send(TextEvent{event.editExt.text, true});
      // SDL leaves the long form's text to the receiver to free, which has to wait until the event
      // has been built from it.
      return SDL_free(event.editExt.text);
  }
}

void DesktopInput::HandleWindow(int what) {
  switch (what) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return window_.FollowSize();
    case SDL_WINDOWEVENT_EXPOSED:
      return window_.Expose();
    case SDL_WINDOWEVENT_LEAVE:
      return hovered_.reset();
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // One change of the window can bring several of these, and `SetMinimised` ignores those that
    // change nothing.
    case SDL_WINDOWEVENT_SHOWN:
      return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The releases of what is held now may go to another window and never arrive here.
      ReleaseAll();
      return Announce(AppEvent::FocusLost);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Announce(AppEvent::FocusGained);
  }
}

void DesktopInput::HandleKey(const SDL_Event& event) {
  // The right Ctrl key counts as the left one, so a control needs only one key code.
  const SDL_Keycode code = event.key.keysym.sym == SDLK_RCTRL ? SDLK_LCTRL : event.key.keysym.sym;
  const bool isRepeat = event.key.repeat != 0;
  // Alt+Tab, Alt+F4 and the like are meant for the window manager.
  const bool isPress = event.type == SDL_KEYDOWN && !(event.key.keysym.mod & (KMOD_ALT | KMOD_GUI));
  if (adCard_.IsShowing()) {
    if (isPress && code == SDLK_ESCAPE) adCard_.Close();
    // Releases are dropped here too, which leaves no control stuck, as `Poll` lets go of all of
    // them while the card shows.
    return;
  }

  for (const ControlInfo& info : AllControls()) {
    // A control without a key has 0. Repeats are skipped, so that holding a key presses its
    // control once.
    if (info.key == 0 || info.key != code || isRepeat) continue;
    // While typing, Ctrl belongs to the input method.
    if (isPress && info.control == Control::Pin && SDL_IsTextInputActive()) continue;
    isPress ? bar_.Press(info.control) : bar_.Release(info.control);
  }
  for (const auto& [keyCode, key] : kGameKeys) {
    // Held down, Backspace, Delete and the arrows go on working, while Escape and Enter act once
    // for each press.
    const bool repeats = key != Key::Escape && key != Key::Enter;
    if (isPress && keyCode == code && (repeats || !isRepeat)) Send(KeyEvent{key});
  }
}

void DesktopInput::Press(PointerId pointer, Vec2 point) {
  if (adCard_.IsShowing()) {
    adCard_.Press(point);
  } else if (Layout::IsOnPicture(point)) {
    fingers_.Press(pointer, Layout::ScreenOfPoint(point));
  } else if (const auto control = ControlAt(point)) {
    // Remembered by pointer, so that the same control is let go even if the pointer has slid off
    // it. A press beside both the picture and the controls does nothing.
    pressedControls_[pointer] = *control;
    bar_.Press(*control);
  }
}

void DesktopInput::Move(PointerId pointer, Vec2 point) {
  // Not limited to the picture: `ScreenOfPoint` clamps, so a finger dragged outside slides along
  // the edge.
  fingers_.Move(pointer, Layout::ScreenOfPoint(point));
}

void DesktopInput::Release(PointerId pointer) {
  fingers_.Release(pointer);
  // A pointer holds either a finger or a control, and the side that does not know it does nothing.
  if (const auto pressed = pressedControls_.extract(pointer)) bar_.Release(pressed.mapped());
}

void DesktopInput::ReleaseAll() {
  fingers_.ReleaseAll();
  bar_.ReleaseAll();
  pressedControls_.clear();
}

void DesktopInput::SetMinimised(bool isMinimised) {
  // Passes only real changes, so that each pause is announced once.
  if (std::exchange(isMinimised_, isMinimised) == isMinimised) return;
  ReleaseAll();
  window_.Expose();
  Announce(isMinimised ? AppEvent::Paused : AppEvent::Resumed);
}

// Goes around the check in `Send`, because quitting, pausing and focus matter to the game under
// the ad card too.
void DesktopInput::Announce(AppEvent event) { events_.emplace_back(event); }

void DesktopInput::Send(DeviceEvent event) {
  if (!adCard_.IsShowing()) events_.push_back(std::move(event));
}

}  // namespace ww
