#include <algorithm>
#include <cmath>

#include "engine/input/pick.h"
#include "engine/ui/image.h"
#include "tools/playtest/bench/bench.h"

namespace ww {
namespace {

// A square board of cells that take hits.
Ref<Object> MakeBoard(int cells, float pitch) {
  const int side = static_cast<int>(std::ceil(std::sqrt(cells)));
  const Ref<Object> board = Object::Create("Board");
  board->transform().SetPosition(Vec2{0});
  for (int i = 0; i < cells; ++i) {
    const Ref<Object> cell = Object::Create("Cell", board);
    cell->transform().SetSize(Vec2{pitch * 0.9f});
    cell->transform().SetLocalPosition((Vec2(i % side, i / side) + 0.5f) * pitch);
    const Ref<Image> image = cell->AddComponent<Image>();
    image->color = Color::Rgb(i % 3 == 0 ? 0xFFC83D : 0x4CC38A);
    image->takesHits = true;
  }
  return board;
}

void PanFrame(BenchRig& rig, Object& board) {
  board.transform().anchoredPosition += Vec2{Time::Frame() / 30 % 2 == 0 ? -8.0f : 8.0f};
  rig.engine.Step(true);
  benchmark::DoNotOptimize(PickFront(kScreenSize / 2.0f));
}

void PanningCells(benchmark::State& state) {
  BenchRig rig;
  const Ref<Object> board = MakeBoard(2500, 64);
  for (auto _ : state) PanFrame(rig, *board);
  SetGoal(state, "under 1000 us for step, pick and draw of 2,500 cells");
}
BENCHMARK(PanningCells);

// Of the processor, for making the objects, a second of frames with all in view, and the teardown.
double SecondsForObjects(int count) {
  const std::clock_t start = std::clock();
  {
    BenchRig rig;
    // So small that the work for each object counts, and not the filling of pixels.
    rig.device.SetSize(90, 160);
    const Ref<Object> board = MakeBoard(count, 12);
    const Ref<Object> copy = Instantiate(*board);
    copy->transform().SetPosition(Vec2{240});
    board->Destroy();
    for (int i = 0; i < kStepsPerSecond; ++i) PanFrame(rig, *copy);
  }
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// The best of a few runs each, since other programs on the machine slow some of them.
void TenTimesTheObjects(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  double few = HUGE_VAL, many = HUGE_VAL;
  for (auto _ : state) {
    few = std::min(few, SecondsForObjects(count));
    many = std::min(many, SecondsForObjects(10 * count));
  }
  state.counters["ratio"] = many / few;
  SetGoal(state, "a ratio of at most 12");
}
BENCHMARK(TenTimesTheObjects)->Arg(250)->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
