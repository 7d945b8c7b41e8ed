/*
 * Times whole drawn steps of a backdrop and 40 sprites. Drawing builds the scene once, then calls
 * the given move function on each sprite before every step; the registrations at the end differ
 * only in that function and the goal shown.
 */
#include <cmath>
#include <fstream>

#include "engine/draw/renderer.h"
#include "engine/ui/image.h"
#include "tools/playtest/bench/bench.h"

namespace ww {
namespace {

constexpr std::string_view kBall =
    "<svg viewBox='0 0 240 240'><circle cx='120' cy='120' r='116' fill='#FF7E6B'/>"
    "<path d='M30 90q90 70 180 0M40 160q80 50 160 0' fill='none' stroke='#FFF' stroke-width='14'/>"
    "</svg>";
constexpr std::string_view kBackdrop =
    "<svg viewBox='0 0 1440 2560'><path d='M0 0h1440v2560H0z' fill='#BFE6FF'/>"
    "<circle cx='500' cy='2900' r='1500' fill='#BFE8A8'/></svg>";

Transform& AddPicture(const BenchRig& rig, const std::string& name, std::string_view svg, Vec2 at) {
  const std::filesystem::path folder = rig.sandbox.path() / "resources";
  create_directories(folder);
  // The stream is a temporary, so the file is written out and closed before LoadSprite looks for
  // it by name.
  std::ofstream(folder / (name + ".svg")) << svg;
  const Ref<Image> image = Object::Create(name)->AddComponent<Image>();
  image->sprite = LoadSprite(name);
  image->SetNativeSize();
  image->transform().SetPosition(at);
  return image->transform();
}

// Whole frames of a backdrop and 40 sprites, in software at 540 x 960.
void Drawing(benchmark::State& state, const char* goal, void (*move)(Transform&, float phase)) {
  BenchRig rig;
  AddPicture(rig, "Backdrop", kBackdrop, kScreenSize / 2.0f);
  std::vector<Transform*> sprites;
  for (int i = 0; i < 40; ++i) {
    // Five to a row by whole-number division: sprite 7 is in column 2 of row 1, at (720, 500).
    sprites.push_back(&AddPicture(rig, "Ball", kBall, Vec2(i % 5 * 260 + 200, i / 5 * 300 + 200)));
  }
  // Draws the first frame outside the timing, so the counters leave out what it had to rasterise.
  rig.engine.Step(true);

  double drawn = 0, rasterised = 0;
  for (auto _ : state) {
    float phase = Time::Now() * 4;
    // Each sprite is one radian ahead of the one before, so they don't move in unison.
    for (Transform* sprite : sprites) move(*sprite, phase++);
    rig.engine.Step(true);
    drawn += Service<Renderer>().stats().drawn;
    rasterised += Service<Renderer>().stats().rasterised;
  }
  // Drawn is an average per frame, while rasterised is the total over all frames.
  state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
  state.counters["rasterised"] = rasterised;
  SetGoal(state, goal);
}

void Rest(Transform&, float) {}

void Circle(Transform& sprite, float phase) {
  // The step is 6 long whatever the phase; only its direction turns.
  sprite.anchoredPosition += Vec2(std::cos(phase), std::sin(phase)) * 6.0f;
}

void TurnAndSquash(Transform& sprite, float phase) {
  sprite.SetTurn(phase * 20);
  // One side grows as the other shrinks, between 0.9 and 1.1.
  sprite.scale = 1.0f + Vec2(0.1f, -0.1f) * std::sin(phase);
}

BENCHMARK_CAPTURE(Drawing, StillScene, "nothing drawn", Rest);
BENCHMARK_CAPTURE(Drawing, MovingSprites, "under 1 ms", Circle);
BENCHMARK_CAPTURE(Drawing, TurningSprites, "under 3 ms", TurnAndSquash);

}  // namespace
}  // namespace ww
