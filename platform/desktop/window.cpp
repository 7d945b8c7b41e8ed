#include "platform/desktop/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/desktop/compositor.h"

namespace ww {
namespace {

constexpr float kShareOfScreenHeight = 0.9f;
constexpr int kMinHeight = 400;

std::string_view Hint(const char* name) {
  const char* value = SDL_GetHint(name);
  return value ? value : "";
}

// Asked first because merely starting an emulated OpenGL costs 90 MiB and a fifth of a second.
bool HasGraphicsCard() {
  std::error_code error;
  return std::ranges::any_of(
      std::array{"/dev/dri", "/dev/nvidia0", "/dev/dxg"},
      [&](const char* node) { return std::filesystem::exists(node, error); });
}

bool IsDisplayNamed() {
  const auto isSet = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

// For measuring the start from outside: the moment on the monotonic clock, which is the same for
// every program on the machine.
void ReportFirstPicture() {
  if (!SDL_getenv("WHISKER_WITS_REPORT_FIRST_PICTURE")) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  fmt::print(stderr, "first picture at {} ns\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}

// The message box makes one line of each, however wide, so it is broken at spaces, and after a
// slash in a long path.
std::string BreakLines(std::string_view text, size_t widest) {
  std::string lines;
  size_t lineStart = 0;
  while (!text.empty()) {
    const size_t end = text.find_first_of(" /");
    const std::string_view word = text.substr(0, end == text.npos ? end : end + 1);
    text.remove_prefix(word.size());
    if (lines.size() > lineStart && lines.size() - lineStart + word.size() > widest) {
      if (lines.back() == ' ') {
        lines.back() = '\n';
      } else {
        lines.push_back('\n');
      }
      lineStart = lines.size();
    }
    lines += word;
  }
  return lines;
}

}  // namespace

Window::Video::Video() {
  constexpr char kNoDisplay[] = "There is no display to open a window on.";
  if (!IsDisplayNamed()) throw std::runtime_error(kNoDisplay);

  // Without this, a display that does not answer would be replaced by an invisible one.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                          SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_StopTextInput();
}

Window::Video::~Video() { SDL_Quit(); }

void Window::Alert(const std::string& text) {
  // Only a real display, not one that a test named for a window without one.
  const auto isSet = [](const char* name) {
    const char* value = SDL_getenv(name);
    return value && *value;
  };
  if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Whisker Wits", BreakLines(text, 60).c_str(),
                           nullptr);
}

Window::Window() : window_(nullptr, SDL_DestroyWindow) {
  const std::string_view chosenDriver = Hint(SDL_HINT_RENDER_DRIVER);
  if (chosenDriver.empty() ? HasGraphicsCard() : chosenDriver != "software") Open(true);
  if (!compositor_) Open(false);
  layout_ = Measure();
  LosePicture();
  SDL_ShowWindow(window_.get());
  compositor_->PrepareFirstShow();
}

Window::~Window() = default;

// Read after the first picture, which it would otherwise hold up. On this thread: SDL keeps its
// errors for each thread, and what it kept for one that it did not make outlives it.
void Window::SetIcon(const std::filesystem::path& picture) {
  icon_ = picture;
  if (hasShownPicture_) ShowIcon();
}

void Window::ShowIcon() {
  if (icon_.empty()) return;
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      IMG_Load(std::exchange(icon_, {}).c_str()), SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void Window::Open(bool wantsGpu) {
  SDL_Rect screen{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &screen);
  const PixelRect size = Layout::WindowOfHeight(static_cast<int>(screen.h * kShareOfScreenHeight));
  window_.reset(SDL_CreateWindow(
      "Whisker Wits", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
  const PixelRect smallest = Layout::WindowOfHeight(std::min(kMinHeight, size.height));
  SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
  compositor_ = wantsGpu ? Compositor::OnGpu(window_.get(), !Hint(SDL_HINT_RENDER_DRIVER).empty())
                         : Compositor::InSoftware(window_.get());
}

Layout Window::Measure() const {
  const glm::ivec2 size = compositor_->WindowPixels();
  return {size.x, size.y};
}

void Window::WaitForNews(std::chrono::steady_clock::duration longest) {
  using std::chrono::steady_clock;
  const steady_clock::time_point until = steady_clock::now() + longest;
  // Rounded up, so that it does not end a hair early. The news stays queued for the next step.
  const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
  if (SDL_WaitEventTimeout(nullptr, static_cast<int>(milliseconds)) == 1) return;
  // Failing, it may have returned at once.
  std::this_thread::sleep_until(until);
}

Viewport Window::viewport() {
  Viewport viewport = compositor_->viewport();
  viewport.generation = generation_;
  return viewport;
}

Vec2 Window::PointOfWindowPosition(Vec2 position) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return PointOfFraction(position / Vec2{size});
}

Vec2 Window::PointOfFraction(Vec2 fraction) const {
  return layout_.PointOfPixel(fraction * Vec2{layout_.window().width, layout_.window().height});
}

void Window::FollowSize() {
  const int oldHeight = layout_.picture().height;
  layout_ = Measure();
  if (layout_.picture().height != oldHeight) LosePicture();
  Expose();
}

void Window::LosePicture() {
  compositor_->ResizePicture(layout_.picture().width, layout_.picture().height);
  ++generation_;
  Expose();
}

void Window::Present(const std::vector<PixelRect>& changed, const std::vector<Layer>& layers,
                     float jolt) {
  const PixelRect& picture = layout_.picture();
  const int joltPixels = static_cast<int>(std::lround(jolt * layout_.pixelsPerPoint()));
  std::vector<PixelRect> dirty;
  if (isAllDirty_ || joltPixels != 0 || shownJolt_ != 0) {
    dirty.push_back(layout_.window());
  } else {
    for (const PixelRect& rect : changed) {
      dirty.push_back({picture.x + rect.x, picture.y + rect.y, rect.width, rect.height});
    }
    const auto addMissing = [&](const std::vector<Layer>& from, const std::vector<Layer>& in) {
      for (const Layer& layer : from) {
        if (std::ranges::find(in, layer) == in.end()) dirty.push_back(layer.place);
      }
    };
    addMissing(layers, shownLayers_);
    addMissing(shownLayers_, layers);
  }
  if (dirty.empty()) return;

  compositor_->Show({picture, joltPixels, layers, dirty});
  if (!std::exchange(hasShownPicture_, true)) {
    ReportFirstPicture();
    ShowIcon();
  }
  shownLayers_ = layers;
  shownJolt_ = joltPixels;
  isAllDirty_ = false;
}

}  // namespace ww
