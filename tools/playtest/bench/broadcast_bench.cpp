// A whole broadcast with the chat at its busiest, a line every tick, and a finger tapping.
#include <algorithm>
#include <chrono>

#include "broadcast/broadcast_scene_manager.h"
#include "data/box_manager.h"
#include "engine/draw/renderer.h"
#include "engine/templates/scenes.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

void BroadcastWithChat(benchmark::State& state) {
  BenchRig rig;
  Service<Renderer>().SetMakingAside(true);  // As the window draws.
  playtest::StartUp(rig.engine, BuildFlags::Full());
  Service<Scenes>().Load("BroadcastScene");
  // Loading takes steps, so the scene gets a second of them before it is asked for.
  for (int i = 0; i < kStepsPerSecond; ++i) rig.engine.Step(true);
  BroadcastSceneManager& scene = BroadcastScene();
  BroadcastInfo info = BoxManager::Instance().GetBroadcastInfo();
  info.LiveName = "bench";
  BoxManager::Instance().SetBroadcastInfo(info);
  std::vector<double> times;
  int lines = 0;
  for (auto _ : state) {
    // The most satisfied audience writes at every tick, once viewers are known.
    scene.ClickedStartLiveStream({.subject = "Talk", .satisfy = 100});
    BoxManager::Instance().AddBroadcastFans("first", 1, 1, 0);
    // The four seconds are a floor: without it the loop could end at once, before the fever
    // display is active. After them the broadcast runs for as long as that display stays.
    for (int step = 0; scene.groupFeverUI->IsActive() || step < 4 * kStepsPerSecond; ++step) {
      // The finger goes down at steps 0, 12, 24 and up three steps later, at 3, 15, 27.
      if (step % 12 == 0) rig.device.Queue(TouchEvent{TouchEvent::Kind::Down, 1, {720, 1500}});
      if (step % 12 == 3) rig.device.Queue(TouchEvent{TouchEvent::Kind::Up, 1, {720, 1500}});
      // The clock covers the step alone, not the queued touches or the count of chat lines.
      const auto start = std::chrono::steady_clock::now();
      rig.engine.Step(true);
      times.push_back(Milliseconds(std::chrono::steady_clock::now() - start).count());
      lines = std::max(lines, scene.commentRoot->childCount());
    }
  }
  std::ranges::sort(times);
  // Needs the sorted times. With 240 of them the index is 237, which leaves two slower steps out;
  // the floor on steps keeps the list from being empty.
  state.counters["drawn_p99_ms"] = times[static_cast<size_t>(0.99 * times.size())];
  state.counters["drawn_max_ms"] = times.back();
  state.counters["chat_lines"] = lines;
  SetGoal(state, "p99 of a drawn step under 16 ms with the chat running for the whole broadcast");
}
BENCHMARK(BroadcastWithChat)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace ww
