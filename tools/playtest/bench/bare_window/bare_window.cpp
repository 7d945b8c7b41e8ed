// The least that a window of the game's size costs, painted in software as the game's is: the
// measure beside which `playtest bench` puts the game's own window.
//
// Usage: bare-window still|moving. "still" paints once and then only answers the window system;
// "moving" repaints 40 sprites on a backdrop 60 times a second. It quits when the window is closed.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

constexpr int kWidth = 540, kHeight = 960, kSprites = 40, kSpriteSize = 64;

// The same line as the game's, when the same variable asks for it.
void ReportFirstPicture() {
  if (!SDL_getenv("WHISKER_WITS_REPORT_FIRST_PICTURE")) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "first picture at %lld ns\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
}

// A disc with soft edges, so that each copy is blended as a sprite of the game's would be.
SDL_Surface* MakeSprite() {
  SDL_Surface* sprite =
      SDL_CreateRGBSurfaceWithFormat(0, kSpriteSize, kSpriteSize, 32, SDL_PIXELFORMAT_ARGB8888);
  auto* pixels = static_cast<Uint32*>(sprite->pixels);
  const float middle = (kSpriteSize - 1) / 2.0f;
  for (int y = 0; y < kSpriteSize; ++y) {
    for (int x = 0; x < kSpriteSize; ++x) {
      const float edge = middle - std::hypot(x - middle, y - middle);
      const auto alpha = static_cast<Uint32>(std::clamp(edge, 0.0f, 1.0f) * 255);
      pixels[y * sprite->pitch / 4 + x] = alpha << 24 | 0xFF7E6B;
    }
  }
  SDL_SetSurfaceBlendMode(sprite, SDL_BLENDMODE_BLEND);
  return sprite;
}

void Paint(SDL_Window* window, SDL_Surface* sprite, bool isMoving, double seconds) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0xBF, 0xE6, 0xFF));
  for (int i = 0; isMoving && i < kSprites; ++i) {
    const double phase = seconds * 2 + i;
    const int column = i % 5;
    const int row = i / 5;
    SDL_Rect place{static_cast<int>(column * 100 + 20 + 20 * std::cos(phase)),
                   static_cast<int>(row * 115 + 20 + 20 * std::sin(phase)), kSpriteSize,
                   kSpriteSize};
    SDL_BlitSurface(sprite, nullptr, target, &place);
  }
  SDL_UpdateWindowSurface(window);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || (std::strcmp(argv[1], "still") != 0 && std::strcmp(argv[1], "moving") != 0)) {
    std::fprintf(stderr, "usage: %s still|moving\n", argv[0]);
    return 2;
  }
  const bool isMoving = std::strcmp(argv[1], "moving") == 0;
  // As the game does: the window's surface is then plain memory, and no emulated GPU is started.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (!window) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Surface* sprite = MakeSprite();
  Paint(window, sprite, isMoving, 0);
  ReportFirstPicture();

  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  auto next = start;
  for (bool isRunning = true; isRunning;) {
    next += std::chrono::microseconds(16667);
    std::this_thread::sleep_until(next);
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) isRunning = false;
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Paint(window, sprite, isMoving, 0);
      }
    }
    if (isMoving) {
      Paint(window, sprite, true, std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
  SDL_FreeSurface(sprite);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
