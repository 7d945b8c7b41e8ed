#include <chrono>

#include "data/db_manager.h"
#include "engine/draw/renderer.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

// From `enter` to the first picture of the built stage.
double MillisecondsToStage(Engine& engine, const std::function<void()>& enter) {
  const auto start = std::chrono::steady_clock::now();
  enter();
  do {
    engine.Step(true);
  } while (!CurrentGame()->IsInit());
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// Each game is entered on an engine of its own, with its briefing, and then retried from the top
// bar, drawn as the window draws.
void BuildingEveryStage(benchmark::State& state) {
  struct Figure {
    double sum = 0, worst = 0;
    int worstGame = 0;
  } first, retry;
  const auto add = [](Figure& figure, int gameId, double ms) {
    figure.sum += ms;
    if (ms > figure.worst) figure = {figure.sum, ms, gameId};
  };
  const std::vector<GameData> games = ShippedGames();
  for (auto _ : state) {
    for (const GameData& game : games) {
      BenchRig rig;
      Service<Renderer>().SetMakingAside(true);  // As the window draws.
      playtest::PrepareGame(rig.engine, {game.GameID});
      // The title has opened the renderer and the font by then.
      Instantiate("Prefabs/Ui/Pill");
      rig.engine.Step(true);
      add(first, game.GameID, MillisecondsToStage(rig.engine, playtest::EnterGame));
      add(retry, game.GameID,
          MillisecondsToStage(rig.engine, [] { CurrentGame()->ClickedRetry(); }));
    }
  }
  state.counters["first_ms"] = first.sum / games.size();
  state.counters["first_worst_ms"] = first.worst;
  state.counters["retry_ms"] = retry.sum / games.size();
  state.counters["retry_worst_ms"] = retry.worst;
  SetGoal(state, fmt::format("under 50 ms first (worst: game {}), 16 ms on a retry (game {})",
                             first.worstGame, retry.worstGame));
}
BENCHMARK(BuildingEveryStage)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ww
