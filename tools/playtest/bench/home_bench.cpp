#include <cmath>

#include "data/box_manager.h"
#include "data/db_manager.h"
#include "engine/templates/scenes.h"
#include "home/home_scene_manager.h"
#include "home/zoom/pinch.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

// The home of the full game with every cat owned, a second after it opens; with the decoration,
// pieces stand over the field and the roof.
struct HomeRig : BenchRig {
  explicit HomeRig(bool isDecorated = false) {
    playtest::UseShippedStages(sandbox.folders());
    BuildFlags flags = BuildFlags::Full();
    flags.isNewHome = isDecorated;
    playtest::StartUp(engine, flags);
    BoxManager& box = BoxManager::Instance();
    box.Transaction([&] {
      box.AddPrologues(1);
      for (const NewCats& cat : box.GetNewCats_List()) box.SetNewCats_Home(cat.CatID);
      if (!isDecorated) return;
      for (const HomeItemData& item : DBManager::Instance().GetHomeItemList()) {
        for (int i = 0; i < 6; ++i) {
          box.AddAndSetHomeItems(item, 0, 2 + 8 * i, 2 + 3 * (item.ItemID % 4) + i % 2);
        }
        box.AddAndSetHomeItems(item, 1, 3 * item.ItemID, 5);
      }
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
// going from one end to the other and back. Decorated, it also goes up and down over the whole
// grid, one piece in edit mode with its footprint checked as it is while the finger holds it.
void HomeFrame(benchmark::State& state, const char* goal, float scale, bool isZooming,
               bool isDecorated) {
  HomeRig rig(isDecorated);
  if (isDecorated) {
    const Ref<HomeItemObj> piece =
        HomeManager()->GetHomeItemChart(1, 0, 2, 5)->GetComponent<HomeItemObj>();
    piece->SetEditMode(true);
  }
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
    view->SetNormalizedPosition(Vec2(wave, isDecorated ? 1 - wave : 0.5f));
    rig.engine.Step(true);
  }
  SetGoal(state, goal);
}

BENCHMARK_CAPTURE(HomeFrame, panning, "under 5 ms", 0.5f, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, panningZoomedIn, "under 5 ms", 0.8f, false, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, zooming, "under 5 ms", 0.5f, true, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, decoratedPanning, "under 5 ms", 0.5f, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, decoratedPanningZoomedIn, "under 5 ms", 0.8f, false, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HomeFrame, decoratedZooming, "under 5 ms", 0.5f, true, true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
