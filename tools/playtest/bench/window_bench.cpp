// The real programs in real windows, on a display of their own with no GPU: the game beside a bare
// SDL window of the same size, measured the same way in the same run.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "data/box_manager.h"
#include "data/db_manager.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/bench/process.h"
#include "tools/playtest/player/game_entry.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

// Such that the game's window is 960 pixels high, with the picture 540 wide beside its bar.
constexpr int kScreenWidth = 1280, kScreenHeight = 1080;
constexpr double kSettleSeconds = 1, kMeasureSeconds = 5;
constexpr char kFirstPicture[] = "first picture at ";

// A save and settings of the game's own, thrown away afterwards.
class Home {
 public:
  fs::path data() const { return sandbox_.path() / "data"; }
  fs::path state() const { return sandbox_.path() / "state"; }

  // One that has seen the prologue, and so opens on the map.
  void SeeThePrologue() const {
    BenchRig rig;
    playtest::StartUp(rig.engine, BuildFlags::Shipped());
    BoxManager::Instance().AddPrologues(1);
    BoxManager::Instance().Close();
    DBManager::Instance().Close();
    create_directories(data());
    fs::copy(rig.sandbox.folders().data, data() / "whisker-wits", fs::copy_options::recursive);
  }

 private:
  Sandbox sandbox_;
};

std::map<std::string, std::string> WindowEnvironment(const Display& display, const Home& home) {
  return {{"DISPLAY", display.name()},      {"WAYLAND_DISPLAY", ""},
          {"SDL_VIDEODRIVER", ""},          {"SDL_RENDER_DRIVER", "software"},
          {"SDL_AUDIODRIVER", "dummy"},     {"XDG_DATA_HOME", home.data()},
          {"XDG_STATE_HOME", home.state()}, {"WHISKER_WITS_REPORT_FIRST_PICTURE", "1"}};
}

// From the start of the process to its first picture on the screen.
double MillisecondsToFirstPicture(Process& program) {
  const auto line = program.WaitForLine(
      [](const std::string& line) { return line.starts_with(kFirstPicture); }, seconds(20));
  if (!line) throw std::runtime_error("no picture came:\n" + program.errors());
  return (std::stoll(line->substr(std::strlen(kFirstPicture))) - program.startedAt()) / 1e6;
}

void Settle(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// What a window manager does when the player minimises the window.
void Minimise(const Display& display, const std::string& title) {
  const std::string script = fmt::format(
      "export DISPLAY={0}; id=$(xdotool search --name '{1}' | head -n 1) && "
      "xprop -id $id -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN && "
      "xdotool windowunmap $id",
      display.name(), title);
  if (std::system(script.c_str()) != 0) throw std::runtime_error("cannot minimise " + title);
}

void Click(const Display& display, glm::ivec2 at) {
  const std::string script =
      fmt::format("DISPLAY={} xdotool mousemove {} {} click 1", display.name(), at.x, at.y);
  if (std::system(script.c_str()) != 0) throw std::runtime_error("cannot click");
}

// Each run on a display and in a home of its own. Without a display server or its tools the figure
// is reported missing, and the others go on.
void InAWindow(benchmark::State& state, const std::function<void(const Display&, Home&)>& measure) {
  for (auto _ : state) {
    try {
      const Display display(kScreenWidth, kScreenHeight);
      Home home;
      measure(display, home);
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
  }
}

void BareWindow(benchmark::State& state) {
  InAWindow(state, [&](const Display& display, const Home& home) {
    const auto environment = WindowEnvironment(display, home);
    const std::string program = (BuildFolder() / "bin" / "bare-window").string();
    {
      Process still({program, "still"}, environment);
      state.counters["first_picture_ms"] = MillisecondsToFirstPicture(still);
      // Of the processor, about when the picture came: less swayed by the machine's other work.
      state.counters["first_picture_cpu_ms"] = still.CpuSeconds() * 1000;
      Settle(kSettleSeconds);
      state.counters["cpu_still_pct"] = CpuPercent(still, kMeasureSeconds);
      state.counters["peak_MiB"] = still.PeakMiB();
    }
    Process moving({program, "moving"}, environment);
    MillisecondsToFirstPicture(moving);
    Settle(kSettleSeconds);
    state.counters["cpu_moving_pct"] = CpuPercent(moving, kMeasureSeconds);
  });
  SetGoal(state, "what the game's window is measured beside");
}
BENCHMARK(BareWindow)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// First starts of the game and of the bare window, in turns, so that the machine's swings fall on
// both alike: one start of each is a sample that a busy minute can move by a third.
void FirstPictures(benchmark::State& state) {
  constexpr int kStartsOfEach = 7;
  const auto median = [](std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
  };
  InAWindow(state, [&](const Display& display, const Home& home) {
    const std::string bareWindow = (BuildFolder() / "bin" / "bare-window").string();
    std::vector<double> bare, game;
    for (int i = 0; i < kStartsOfEach; ++i) {
      Process bareStart({bareWindow, "still"}, WindowEnvironment(display, home));
      bare.push_back(MillisecondsToFirstPicture(bareStart));
      const Home fresh;
      Process gameStart({InstalledProgram().string()}, WindowEnvironment(display, fresh));
      game.push_back(MillisecondsToFirstPicture(gameStart));
    }
    state.counters["bare_median_ms"] = median(bare);
    state.counters["game_median_ms"] = median(game);
    state.counters["times_bare"] = median(game) / median(bare);
    double worstPair = 0;
    for (int i = 0; i < kStartsOfEach; ++i) worstPair = std::max(worstPair, game[i] / bare[i]);
    state.counters["times_bare_worst_pair"] = worstPair;
  });
  SetGoal(state, "first picture at most twice the bare window's, by the medians");
}
BENCHMARK(FirstPictures)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A later start, on a save that has seen the prologue: it goes by the title to the map.
Process StartPastThePrologue(const Display& display, Home& home) {
  home.SeeThePrologue();
  return Process({InstalledProgram().string()}, WindowEnvironment(display, home));
}

// A first start, which opens on the prologue.
void GameFirstStart(benchmark::State& state) {
  InAWindow(state, [&](const Display& display, const Home& home) {
    Process game({InstalledProgram().string()}, WindowEnvironment(display, home));
    state.counters["first_picture_ms"] = MillisecondsToFirstPicture(game);
    state.counters["first_picture_cpu_ms"] = game.CpuSeconds() * 1000;
    Settle(kSettleSeconds);
    state.counters["peak_MiB"] = game.PeakMiB();
  });
  SetGoal(state, "first picture at most twice the bare window's");
}
BENCHMARK(GameFirstStart)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A later start, which goes by the title to the map and its idle animation; then the cat book over
// it, which stands still: the map moves on beneath, but what moves is hidden by the book and the
// bar above it; then the map again, minimised.
void GameOnTheMap(benchmark::State& state) {
  InAWindow(state, [&](const Display& display, Home& home) {
    Process game = StartPastThePrologue(display, home);
    state.counters["first_picture_ms"] = MillisecondsToFirstPicture(game);
    // The title, the fade and the map's opening moves.
    Settle(4);
    state.counters["cpu_map_pct"] = CpuPercent(game, kMeasureSeconds);
    // Its button, at the map's foot on the left.
    Click(display, {368, 967});
    Settle(2);
    state.counters["cpu_still_pct"] = CpuPercent(game, kMeasureSeconds);
    // Closed by its cross, at its top right.
    Click(display, {818, 142});
    Settle(kSettleSeconds);
    Minimise(display, "Whisker Wits");
    Settle(kSettleSeconds);
    state.counters["cpu_minimised_pct"] = CpuPercent(game, kMeasureSeconds);
    state.counters["peak_MiB"] = game.PeakMiB();
  });
  SetGoal(state, "map at most 3 x the bare window moving, still or minimised at most 2 %, 64 MiB");
}
BENCHMARK(GameOnTheMap)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// The map's first stage, entered by a click as a player would, where its briefing waits for the
// player.
void GameInAStage(benchmark::State& state) {
  InAWindow(state, [&](const Display& display, Home& home) {
    Process game = StartPastThePrologue(display, home);
    MillisecondsToFirstPicture(game);
    Settle(4);
    // On the screen; the window is in the middle of it, 648 x 960 from (316, 60).
    Click(display, {526, 690});
    Settle(2);
    state.counters["cpu_briefing_pct"] = CpuPercent(game, kMeasureSeconds);
    state.counters["peak_MiB"] = game.PeakMiB();
  });
  SetGoal(state, "at most 64 MiB");
}
BENCHMARK(GameInAStage)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// A stage of each kind, as `playtest window` opens it, with the window at the screen's corner so
// that the picture is 540 x 960 from (0, 0): past its briefing, then played for a while with drags
// and taps such as a player's, which keep it moving. The peak is taken at the end.
struct MovingStage {
  std::string_view kind;
  int game;
  bool isAimed;  // Held down and dragged about, as the scope is aimed, then let go.
};

constexpr MovingStage kMovingStages[] = {
    {"tap_and_drag", 1, false}, {"inventory", 26, false}, {"shake", 13, false},
    {"pad", 4, false},          {"timed", 103, false},    {"touch_limit", 12, false},
    {"scope", 81, true},        {"blowing", 51, false},   {"phone_keys", 45, false},
    {"dice", 48, false},        {"falling", 22, false},   {"chance", 50001, false},
};

void Mouse(const Display& display, const std::string& moves) {
  const std::string script = fmt::format("DISPLAY={} xdotool {}", display.name(), moves);
  if (std::system(script.c_str()) != 0) throw std::runtime_error("cannot move the mouse");
}

// In the picture's pixels, from its top left, of a point on the 1440 x 2560 screen.
glm::ivec2 OnThePicture(Vec2 at) {
  constexpr float kPixelsPerUnit = 540.0f / 1440;
  return glm::round(Vec2(at.x, 2560 - at.y) * kPixelsPerUnit);
}

void PlayAbout(const Display& display, const MovingStage& stage) {
  const auto to = [](Vec2 at) {
    const glm::ivec2 pixel = OnThePicture(at);
    return fmt::format("mousemove {} {} sleep 0.05 ", pixel.x, pixel.y);
  };
  if (stage.isAimed) {
    // Inside the gallery's play area: a press, a slow sweep along the shelves and back, the shot.
    std::string sweep = to({420, 1840}) + "mousedown 1 sleep 0.6 ";
    for (int i = 0; i <= 40; ++i) {
      const float t = i / 40.0f, x = 420 + 780 * std::sin(t * 3.1416f);
      sweep += to({x, 1840 - 600 * t});
    }
    Mouse(display, sweep + "sleep 0.5 mouseup 1");
    Settle(2);
    return;
  }
  // Drags over the play area, and taps between them: the same ones for every stage.
  std::mt19937 dice(7);
  std::uniform_real_distribution<float> across(150, 1290), up(500, 2000);
  for (int i = 0; i < 12; ++i) {
    std::string moves = to({across(dice), up(dice)}) + "click 1 sleep 0.15 ";
    moves += to({across(dice), up(dice)}) + "mousedown 1 ";
    const Vec2 end{across(dice), up(dice)};
    for (int step = 1; step <= 6; ++step) moves += to(end * (step / 6.0f));
    Mouse(display, moves + "mouseup 1 sleep 0.2");
  }
  Settle(1);
}

void MovingStages(benchmark::State& state) {
  InAWindow(state, [&](const Display& display, const Home& home) {
    const std::string playtest = (BuildFolder() / "bin" / "playtest").string();
    double worst = 0;
    for (const MovingStage& stage : kMovingStages) {
      Process game({playtest, "window", "--game", std::to_string(stage.game)},
                   WindowEnvironment(display, home));
      MillisecondsToFirstPicture(game);
      Mouse(display, "search --sync --onlyvisible --name 'Whisker Wits' windowmove --sync 0 0");
      Settle(2);
      // Through the briefing, on the picture's lower part where no answer lies.
      for (int i = 0; i < 6; ++i) Click(display, {270, 800}), Settle(0.6);
      PlayAbout(display, stage);
      const double peak = game.PeakMiB();
      state.counters[fmt::format("{}_{}_MiB", stage.kind, stage.game)] = peak;
      worst = std::max(worst, peak);
    }
    state.counters["worst_MiB"] = worst;
  });
  SetGoal(state, "at most 64 MiB in each");
}
BENCHMARK(MovingStages)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace ww
