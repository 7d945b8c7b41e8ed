#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/painter.h"

struct SDL_Surface;
struct SDL_Window;

namespace ww {

class Compositor;

// The game's window. It shows the game's picture beneath the device's layers, through the GPU where
// there is a real one and through the window's own surface otherwise.
class Window {
 public:
  // Throws if there is no display.
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // A missing picture changes nothing. It is made on another thread, and shown with the first
  // picture.
  void SetIcon(const std::filesystem::path& picture);

  const Layout& layout() const { return layout_; }
  Viewport viewport();
  // Pointers come in the window system's units, which on a dense screen are not pixels.
  Vec2 PointOfWindowPosition(Vec2 position) const;
  // From 0 to 1 across the window, as a touch screen reports.
  Vec2 PointOfFraction(Vec2 fraction) const;

  // Shows the text in a box of the window system's own and waits for the player to close it. Where
  // there is no display to show it on, it does nothing.
  static void Alert(const std::string& text);

  // Until the window system has news, as input, or that much time has passed.
  static void WaitForNews(std::chrono::steady_clock::duration longest);

  void FollowSize();
  // The window system has lost what the window showed.
  void Expose() { isAllDirty_ = true; }
  // The graphics driver has lost the game's picture.
  void LosePicture();

  // `jolt` shifts the game's picture sideways by that many points.
  void Present(const std::vector<PixelRect>& changed, const std::vector<Layer>& layers, float jolt);

 private:
  struct Video {
    Video();
    ~Video();
  };

  void Open(bool wantsGpu);
  Layout Measure() const;
  void ShowIcon();

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<Compositor> compositor_;
  Layout layout_{1, 1};
  std::vector<Layer> shownLayers_;
  int shownJolt_ = 0;
  int generation_ = 0;
  bool isAllDirty_ = true;
  std::filesystem::path icon_;  // Until it is shown.
  bool hasShownPicture_ = false;
};

}  // namespace ww
