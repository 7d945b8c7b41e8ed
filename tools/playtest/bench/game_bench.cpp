// Every game as it is played: its steps with and without drawing, headless plays, and memory over
// many entries into stages.
#include <fmt/format.h>
#include <malloc.h>
#include <sched.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <random>

#include "data/db_manager.h"
#include "engine/draw/made_pictures.h"
#include "engine/draw/renderer.h"
#include "engine/templates/scenes.h"
#include "mainscene/main_scene_manager.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/player/game_entry.h"
#include "tools/playtest/player/play.h"
#include "tools/playtest/player/player.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Five seconds of each, so that the 99th percentile leaves out the three worst steps rather than
// being the worst.
constexpr int kDrawnSteps = 300, kLogicSteps = 300, kTapEvery = 12;

std::vector<int> AllGameIds() {
  std::vector<int> ids;
  for (const GameData& game : ShippedGames()) ids.push_back(game.GameID);
  return ids;
}

void EnterAndBuild(Engine& engine) {
  playtest::EnterGame();
  do engine.Step(true);
  while (!CurrentGame()->IsInit());
}

// Taps here and there, as someone trying things would.
class Fingers {
 public:
  explicit Fingers(ScriptedDevice& device) : device_(device) {}

  void Step(int step) {
    if (step % kTapEvery == 0) {
      at_ = {std::uniform_real_distribution<float>(0, kScreenSize.x)(random_),
             std::uniform_real_distribution<float>(0, kScreenSize.y)(random_)};
      device_.Queue(TouchEvent{TouchEvent::Kind::Down, 1, at_});
    } else if (step % kTapEvery == 3) {
      device_.Queue(TouchEvent{TouchEvent::Kind::Up, 1, at_});
    }
  }

 private:
  ScriptedDevice& device_;
  std::mt19937 random_{7};
  Vec2 at_{0};
};

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * values.size()))];
}

// The games whose figure is highest, with it, most first.
std::string Slowest(std::vector<std::pair<double, int>> figures) {
  std::ranges::sort(figures, std::greater());
  std::string text;
  for (size_t i = 0; i < std::min<size_t>(3, figures.size()); ++i) {
    text += fmt::format("{}{} ({:.1f} ms)", i ? ", " : "", figures[i].second, figures[i].first);
  }
  return text;
}

// Each game is entered, then tapped at for five seconds drawn and five undrawn.
void EveryGameStepped(benchmark::State& state) {
  std::vector<std::pair<double, int>> logic, drawn;
  double allLogic = 0, worstLogic = 0, worstDrawn = 0;
  int logicCount = 0;
  for (auto _ : state) {
    for (const int gameId : AllGameIds()) {
      BenchRig rig;
      Service<Renderer>().SetMakingAside(true);  // As the window draws.
      playtest::PrepareGame(rig.engine, {gameId});
      EnterAndBuild(rig.engine);
      Fingers fingers(rig.device);
      std::vector<double> logicTimes, drawnTimes;
      constexpr int kSteps = kDrawnSteps + kLogicSteps;
      for (int step = 0, taken = 0; step < kSteps && taken < 10 * kSteps; ++taken) {
        fingers.Step(taken);
        const bool isDrawn = step < kDrawnSteps;
        Scenes& scenes = Service<Scenes>();
        // Once the stage is left, and what was left for has loaded, the stage is entered again.
        if (!CurrentGame() && !scenes.IsLoading()) {
          playtest::PrepareGame(rig.engine, {gameId});
          EnterAndBuild(rig.engine);
          continue;
        }
        const Ref<GameSceneManager> game = CurrentGame();
        const std::string scene = scenes.current();
        const bool wasLoading = scenes.IsLoading();
        const auto start = std::chrono::steady_clock::now();
        rig.engine.Step(isDrawn);
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start).count();
        // A tap that leaves the stage, or tries it again, loads a scene: that is building, which
        // is measured apart.
        if (wasLoading || scenes.IsLoading() || CurrentGame() != game ||
            scenes.current() != scene) {
          continue;
        }
        (isDrawn ? drawnTimes : logicTimes).push_back(ms);
        ++step;
      }
      for (const double ms : logicTimes) allLogic += ms;
      worstLogic = std::max(worstLogic, std::ranges::max(logicTimes));
      worstDrawn = std::max(worstDrawn, std::ranges::max(drawnTimes));
      logicCount += kLogicSteps;
      logic.emplace_back(Percentile(logicTimes, 0.99), gameId);
      drawn.emplace_back(Percentile(drawnTimes, 0.99), gameId);
    }
  }
  state.counters["logic_p99_worst_ms"] = std::ranges::max(logic).first;
  state.counters["logic_mean_ms"] = allLogic / logicCount;
  state.counters["drawn_p99_worst_ms"] = std::ranges::max(drawn).first;
  // The single slowest steps of all, for a sense of the spread.
  state.counters["logic_max_ms"] = worstLogic;
  state.counters["drawn_max_ms"] = worstDrawn;
  SetGoal(state, fmt::format("p99 of a logic step under 0.5 ms (worst: {}), of a drawn one under "
                             "16 ms (worst: {})",
                             Slowest(logic), Slowest(drawn)));
}
BENCHMARK(EveryGameStepped)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// Keeps this thread, and those it starts, on the core where it is, while it lasts.
class OnOneCore {
 public:
  OnOneCore() {
    const int core = sched_getcpu();
    if (core < 0 || sched_getaffinity(0, sizeof(before_), &before_) != 0) return;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    isPinned_ = sched_setaffinity(0, sizeof(one), &one) == 0;
  }
  ~OnOneCore() {
    if (isPinned_) sched_setaffinity(0, sizeof(before_), &before_);
  }
  OnOneCore(const OnOneCore&) = delete;
  OnOneCore& operator=(const OnOneCore&) = delete;

 private:
  cpu_set_t before_{};
  bool isPinned_ = false;
};

struct Played {
  double gameSeconds = 0, processorSeconds = 0;
  int cases = 0;
};

// The cases of a play file as `playtest run --jobs 1` plays them: in one process, each with a
// player and an engine of its own, on one core, since the processor time of threads spread over
// several also counts what they lose to each other there.
void PlayFile(const fs::path& file, Played& played) {
  const OnOneCore pinned;
  // A process of its own starts with no pictures kept.
  made_pictures::SetBudget(0);
  made_pictures::SetBudget(playtest::kPicturesKeptForLater);
  const playtest::Play play = playtest::Play::Read(file);
  for (const playtest::Case& one : play.cases) {
    const std::clock_t start = std::clock();
    playtest::Player player;
    playtest::PlayCase(player, play, one,
                       [&](const playtest::Line& line) { playtest::Perform(player, line.text); });
    playtest::EndPlay(player);
    player.Quit();
    played.processorSeconds += static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    played.gameSeconds += static_cast<double>(player.FramesPlayed()) / kStepsPerSecond;
    ++played.cases;
  }
  // What follows measures the game, which keeps none.
  made_pictures::SetBudget(0);
}

void Report(benchmark::State& state, const Played& played) {
  state.counters["cases"] = played.cases;
  state.counters["game_s"] = played.gameSeconds;
  state.counters["times_real_time"] = played.gameSeconds / played.processorSeconds;
  SetGoal(state, "at least 100 times real time");
}

fs::path PlaysFolder() { return BuildFolder().parent_path().parent_path() / "tests" / "plays"; }

// Every case of every game's play: short, so that starting the game and entering the stage weigh
// most.
void HeadlessPlays(benchmark::State& state) {
  Played played;
  for (auto _ : state) {
    for (const fs::directory_entry& file : fs::directory_iterator(PlaysFolder() / "games")) {
      if (file.path().extension() == ".play") PlayFile(file.path(), played);
    }
  }
  Report(state, played);
}
BENCHMARK(HeadlessPlays)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A whole game as a player goes through it, from the first start over the map to its end.
void HeadlessJourney(benchmark::State& state) {
  Played played;
  for (auto _ : state) PlayFile(PlaysFolder() / "journey.play", played);
  Report(state, played);
}
BENCHMARK(HeadlessJourney)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// What the program holds of the heap, which unlike the resident memory leaves out freed pieces.
double HeapInUseMiB() { return mallinfo2().uordblks / (1024.0 * 1024); }

double ResidentMiB() {
  std::ifstream file("/proc/self/statm");
  double pages = 0, resident = 0;
  file >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE) / (1024.0 * 1024);
}

// In and out of stages, each time with a second of play, and back to the map.
void StageEntries(benchmark::State& state) {
  const std::vector<int> games = AllGameIds();
  constexpr int kEntries = 200;
  double after20 = 0, after100 = 0, atEnd = 0, cache100 = 0, cacheAtEnd = 0, heap100 = 0,
         heapAtEnd = 0, save100 = 0, saveAtEnd = 0;
  // What the save's database holds in memory, its cache of pages among it: it grows with the
  // records of tries.
  const auto saveMiB = [] { return sqlite3_memory_used() / (1024.0 * 1024); };
  const auto cacheMiB = [] { return Service<Renderer>().stats().cacheBytes / (1024.0 * 1024); };
  for (auto _ : state) {
    BenchRig rig;
    Fingers fingers(rig.device);
    for (int entry = 0; entry < kEntries; ++entry) {
      playtest::PrepareGame(rig.engine, {games[entry * 7 % games.size()]});
      EnterAndBuild(rig.engine);
      for (int step = 0; step < kStepsPerSecond; ++step) {
        fingers.Step(step);
        rig.engine.Step(true);
      }
      Service<Scenes>().Load("MainScene");
      do rig.engine.Step(true);
      while (!MainScene().IsInit());
      // What the scripted device records for tests is its own memory, not the game's.
      rig.device.speaker().sounds.clear();
      rig.device.analytics().events.clear();
      rig.device.ads().loads.clear();
      rig.device.ads().shows.clear();
      if (entry + 1 == 20) after20 = ResidentMiB();
      if (entry + 1 == 100) {
        after100 = ResidentMiB();
        cache100 = cacheMiB();
        heap100 = HeapInUseMiB();
        save100 = saveMiB();
      }
    }
    atEnd = ResidentMiB();
    cacheAtEnd = cacheMiB();
    heapAtEnd = HeapInUseMiB();
    saveAtEnd = saveMiB();
  }
  state.counters["MiB_after_20"] = after20;
  state.counters["MiB_after_100"] = after100;
  state.counters["MiB_after_200"] = atEnd;
  // The pictures kept for reuse, which are bounded; of the resident memory above.
  state.counters["picture_cache_MiB_after_100"] = cache100;
  state.counters["picture_cache_MiB_after_200"] = cacheAtEnd;
  state.counters["heap_MiB_after_100"] = heap100;
  state.counters["heap_MiB_after_200"] = heapAtEnd;
  state.counters["save_MiB_after_100"] = save100;
  state.counters["save_MiB_after_200"] = saveAtEnd;
  SetGoal(state, "no growth over 200 entries");
}
BENCHMARK(StageEntries)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace ww
