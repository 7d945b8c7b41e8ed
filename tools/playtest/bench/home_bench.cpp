#include <cmath>

#include "data/box_manager.h"
#include "engine/templates/scenes.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

// The home of the full game with every cat owned, a second after it opens.
struct HomeRig : BenchRig {
  HomeRig() {
    playtest::UseShippedStages(sandbox.folders());
    playtest::StartUp(engine, BuildFlags::Full());
    BoxManager& box = BoxManager::Instance();
    box.Transaction([&] {
      box.AddPrologues(1);
      for (const NewCats& cat : box.GetNewCats_List()) box.SetNewCats_Home(cat.CatID);
    });
    Service<Scenes>().Load("HomeScene");
    do engine.Step();
    while (!HomeManager() || !HomeManager()->IsInit());
    for (int i = 0; i < kStepsPerSecond; ++i) engine.Step(true);
  }

  Ref<PinchableScrollRect> view() const {
    return HomeManager()->mapList->GetComponent<PinchableScrollRect>();
  }
};

// Across the house and back, at the scale the home opens with and fully zoomed in; and the zoom
// going from one end to the other and back.
void HomeFrame(benchmark::State& state, const char* goal, float scale, bool isZooming) {
  HomeRig rig;
  const Ref<PinchableScrollRect> view = rig.view();
  Transform& content = view->content->transform();
  content.scale = Vec2(scale);
  int frame = 0;
  for (auto _ : state) {
    const float phase = static_cast<float>(frame++ % 240) / 240;
    const float wave = 0.5f - 0.5f * std::cos(phase * 2 * 3.14159265f);
    if (isZooming) {
      content.scale = Vec2(view->_minZoom + (view->_maxZoom - view->_minZoom) * wave);
    }
    view->SetNormalizedPosition(Vec2(wave, 0.5f));
    rig.engine.Step(true);
  }
  SetGoal(state, goal);
}

BENCHMARK_CAPTURE(HomeFrame, panning, "under 5 ms", 0.5f, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, panningZoomedIn, "under 5 ms", 0.8f, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, zooming, "under 5 ms", 0.5f, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
