/*
 * Times the opening of the map scene, single frames of it, and frames with the cat book over it,
 * on a map of 140 stages. Each benchmark builds its own MapRig, whose constructor fills the save,
 * opens the map and runs a second of frames, so that the timed loops hold just the work to be
 * measured.
 */
#include "data/box_manager.h"
#include "engine/templates/scenes.h"
#include "mainscene/main_scene_manager.h"
#include "mainscene/map/stage_map.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/player/fixture_map.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

constexpr int kStages = 140;

// The longest map, won to its end.
struct MapRig : BenchRig {
  MapRig() {
    playtest::UseStages(sandbox.folders(), playtest::PlainStages(kStages));
    playtest::StartUp(engine, BuildFlags::Shipped());
    BoxManager& box = BoxManager::Instance();
    box.Transaction([&] {
      box.AddPrologues(1);
      // Wins stages 1 to 139, which leaves 140 as the last one, not won here.
      for (int stage = 1; stage < kStages; ++stage) box.SetStages_Win(stage);
    });
    Global.selectedStageID = 5;
    Open();
    for (int i = 0; i < kStepsPerSecond; ++i) engine.Step(true);
  }

  void Open() {
    Service<Scenes>().Load("MainScene");
    do engine.Step();
    while (!MainScene().IsInit());
  }
};

void MapOpening(benchmark::State& state) {
  MapRig rig;
  for (auto _ : state) rig.Open();
  SetGoal(state, "a few ms");
}

void MapFrame(benchmark::State& state, const char* goal, bool isDrawn, float unitsAFrame) {
  MapRig rig;
  const Ref<ScrollView> view = MainScene().mapList->GetComponent<ScrollView>();
  const float step = unitsAFrame / view->content->transform().size().y;
  for (auto _ : state) {
    // The step is a fraction of the content's height: 40 units on a content 20,000 high add 0.002
    // a frame. The remainder by 0.95 brings the position back near 0, so the scrolling can go on
    // for as many frames as the benchmark runs.
    if (step > 0) view->SetNormalizedY(std::fmod(view->normalizedPosition().y + step, 0.95f));
    rig.engine.Step(isDrawn);
  }
  SetGoal(state, goal);
}

// The cat book, open over the map, which goes on with its animation beneath: the still screen.
// 2 % of a core is a third of a millisecond a frame.
void CatBookFrame(benchmark::State& state) {
  MapRig rig;
  MainScene().ClickedCatBox();
  // Two seconds of frames pass untimed, to keep the book's opening out of the figure.
  for (int i = 0; i < 2 * kStepsPerSecond; ++i) rig.engine.Step(true);
  for (auto _ : state) rig.engine.Step(true);
  SetGoal(state, "under 0.33 ms");
}

BENCHMARK(MapOpening)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapFrame, undrawn, "under 0.1 ms", false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapFrame, resting, "under 1 ms", true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapFrame, scrolling, "under 5 ms", true, 40)->Unit(benchmark::kMillisecond);
BENCHMARK(CatBookFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
