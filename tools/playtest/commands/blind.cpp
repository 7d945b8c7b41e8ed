// Players that know nothing of a game. A brain-teaser that falls to tapping everything has no idea
// in it, and these show which do.
#include <fstream>
#include <random>
#include <sstream>

#include "engine/input/pick.h"
#include "platform/scripted/sandbox.h"
#include "stage/game_scene_manager.h"
#include "tools/playtest/bench/bench.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/player/game_entry.h"

namespace ww::playtest {
namespace {

namespace fs = std::filesystem;

// A grid of 15 x 26 points, a pass of which takes about a minute.
constexpr float kGridStep = 96;
// After each tap, on top of the tap's own frames: quick enough that taps on one thing come as a
// series, as a blind finger's do.
constexpr float kTapGap = 0.05f;
// For an ending that is on its way once the time is up.
constexpr float kSecondsToDecide = 2;
constexpr int kTapperSeeds = 3;

constexpr float kSweepSeconds = 150, kTapperSeconds = 60, kMonkeySeconds = 60;

// The top bar's ways out of a try, and to its answer: a blind player is kept inside the puzzle.
// The mission button stays, since one game is answered by it.
bool IsWayOut(const Object& object) {
  bool isButton = false;
  for (const Object* above = &object; above; above = above->parent()) {
    const std::string_view name = above->name();
    if (name == "GoMain" || name == "Retry" || name == "Hint") isButton = true;
    if (name == "TopUI") return isButton;
  }
  return false;
}

bool IsWayOut(Vec2 point) {
  const Ref<Object> front = PickFront(point);
  return front && IsWayOut(*front);
}

std::string_view NameOf(BlindPlayer player) {
  constexpr std::string_view kNames[] = {"sweep", "tapper", "monkey"};
  return kNames[static_cast<int>(player)];
}

// One try of one player, in one order or under one seed.
struct Try {
  BlindPlayer player;
  int game = 0;
  std::string order;
  int seed = 0;
};

// How a try ended, as a job writes it for the table: "won", "failed" or "undecided", then the
// rest of the line.
struct Result {
  std::string verdict = "broke";
  std::string detail;
};

std::string VerdictOf(const std::string& outcome) {
  if (outcome == "clear") return "won";
  return outcome.starts_with("fail") ? "failed" : "undecided";
}

bool IsDecided(const Ref<GameSceneManager>& game) {
  return !game || game->ending() != Ending::None;
}

// Taps points one after another until the try is decided or the time is up, and gives the game
// time that it took.
class Taps {
 public:
  Taps(Player& player, const LineRunner& run, float seconds)
      : player_(player), run_(run), frames_(seconds * kStepsPerSecond) {}

  // Whether it may go on.
  bool Tap(Vec2 point, std::string_view about) {
    if (IsOver()) return false;
    const std::string text =
        fmt::format("tap {}{}{}", Target::At(point).ToString(), about.empty() ? "" : "  # ", about);
    run_({fmt::format("tap {}", ++count_), text});
    player_.Wait(kTapGap);
    return !IsOver();
  }

  bool IsOver() const {
    return IsDecided(CurrentGame()) || player_.FramesPlayed() - first_ >= frames_;
  }

  float Seconds() const {
    return static_cast<float>(player_.FramesPlayed() - first_) / kStepsPerSecond;
  }

  // After the last tap, for what it set off.
  Result Decide() {
    for (int left = kSecondsToDecide * kStepsPerSecond; left > 0 && !IsDecided(CurrentGame());
         --left) {
      player_.Step();
    }
    const std::string outcome = Outcome();
    return {VerdictOf(outcome),
            fmt::format("{} after {:.1f} s and {} taps", outcome, Seconds(), count_)};
  }

 private:
  Player& player_;
  const LineRunner& run_;
  long long first_ = player_.FramesPlayed();
  double frames_;
  int count_ = 0;
};

std::vector<Vec2> Grid(std::string_view order, int seed) {
  const int columns = static_cast<int>(kScreenSize.x / kGridStep);
  const int rows = static_cast<int>(kScreenSize.y / kGridStep);
  const auto at = [](int column, int row) {
    return Vec2{kGridStep * (column + 0.5f), kGridStep * (row + 0.5f)};
  };
  std::vector<Vec2> points;
  if (order.starts_with("columns")) {
    for (int column = 0; column < columns; ++column) {
      for (int row = rows; row-- > 0;) points.push_back(at(column, row));
    }
  } else {
    for (int row = rows; row-- > 0;) {
      for (int column = 0; column < columns; ++column) points.push_back(at(column, row));
    }
  }
  if (order.ends_with("back")) std::ranges::reverse(points);
  if (order == "shuffled") std::ranges::shuffle(points, std::mt19937(seed));
  return points;
}

// Each try has a seed of its own, which also draws the layout of a game that draws one.
void Start(const LineRunner& run, const Try& one) {
  run({"start", fmt::format("seed {}", one.seed)});
  run({"start", fmt::format("game {} briefing", one.game)});
}

Result Sweep(Player& player, const LineRunner& run, const Try& one, float seconds) {
  Start(run, one);
  const std::vector<Vec2> points = Grid(one.order, one.seed);
  Taps taps(player, run, seconds);
  while (!taps.IsOver()) {
    bool hasTapped = false;
    for (const Vec2 point : points) {
      if (IsWayOut(point)) continue;
      hasTapped = true;
      if (!taps.Tap(point, "")) break;
    }
    if (!hasTapped) player.Wait(0.5f);
  }
  return taps.Decide();
}

// Each pass takes the things that can be pressed as it begins, and taps those that still can be.
Result Tapper(Player& player, const LineRunner& run, const Try& one, float seconds) {
  Start(run, one);
  std::mt19937 dice(one.seed);
  Taps taps(player, run, seconds);
  while (!taps.IsOver()) {
    std::vector<Ref<Object>> things;
    for (Object* control : FindControls()) {
      if (!IsWayOut(*control)) things.emplace_back(control);
    }
    if (one.order == "backward") std::ranges::reverse(things);
    if (one.order == "shuffled") std::ranges::shuffle(things, dice);
    bool hasTapped = false;
    for (const Ref<Object>& thing : things) {
      const Spot spot = thing ? PressSpotOf(*thing) : Spot{"gone"};
      if (!spot) continue;
      hasTapped = true;
      if (!taps.Tap(spot.point, thing->name())) break;
    }
    // Nothing to press for now, as while something moves.
    if (!hasTapped && !taps.IsOver()) player.Wait(0.5f);
  }
  return taps.Decide();
}

Result Monkey(Player& player, const LineRunner& run, const Try& one, float seconds) {
  int number = 0;
  const auto perform = [&](const std::string& text) {
    run({fmt::format("line {}", ++number), text});
  };
  perform(fmt::format("seed {}", one.seed));
  const MonkeyTally tally = PlayMonkey(player, perform, fmt::format("game {}", one.game), seconds);
  std::string verdict = "undecided", detail;
  for (const auto& [ending, count] : tally.endings) {
    detail += fmt::format("{}{} x {}", detail.empty() ? "" : ", ", count, ending);
    if (VerdictOf(ending) == "won") {
      verdict = "won";
    } else if (VerdictOf(ending) == "failed" && verdict != "won") {
      verdict = "failed";
    }
  }
  return {verdict, fmt::format("{} tries: {}", tally.tries, detail.empty() ? "none" : detail)};
}

std::vector<Try> TriesOf(BlindPlayer player, int game, int seeds, int firstSeed) {
  std::vector<Try> tries;
  const auto add = [&](std::string order, int seed) {
    tries.push_back({player, game, std::move(order), seed});
  };
  switch (player) {
    case BlindPlayer::Sweep:
      for (const char* order : {"rows", "rows back", "columns", "columns back", "shuffled"}) {
        add(order, firstSeed + std::ssize(tries));
      }
      break;
    case BlindPlayer::Tapper:
      add("forward", firstSeed);
      add("backward", firstSeed + 1);
      for (int i = 0; i < kTapperSeeds; ++i) add("shuffled", firstSeed + 2 + i);
      break;
    case BlindPlayer::Monkey:
      for (int i = 0; i < seeds; ++i) add("random", firstSeed + i);
      break;
  }
  return tries;
}

std::vector<int> EveryGame() {
  std::vector<int> games;
  for (const GameData& game : ShippedGames()) {
    if (game.GameID / 1000 != 50) games.push_back(game.GameID);
  }
  std::ranges::sort(games);
  return games;
}

std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// "won 2/5", or how many failed, or "undecided".
std::string CellOf(const std::vector<const Result*>& results) {
  const auto count = [&](std::string_view verdict) {
    return std::ranges::count(results, verdict, &Result::verdict);
  };
  const auto ratio = [&](std::string_view verdict) {
    return fmt::format("{} {}/{}", verdict, count(verdict), results.size());
  };
  for (const char* verdict : {"won", "failed"}) {
    if (count(verdict) > 0) return ratio(verdict) + (count("broke") > 0 ? ", broke" : "");
  }
  return count("broke") > 0 ? ratio("broke") : "undecided";
}

}  // namespace

bool RunBlind(const BlindRun& blind, const PlayOptions& options, const JobLimits& limits) {
  const std::vector<int> games = blind.games.empty() ? EveryGame() : blind.games;
  std::vector<Try> tries;
  for (const int game : games) {
    for (const BlindPlayer player : blind.players) {
      std::ranges::move(TriesOf(player, game, blind.seeds, static_cast<int>(options.seed)),
                        std::back_inserter(tries));
    }
  }

  const Sandbox folder;
  const auto fileOf = [&](size_t i) { return folder.path() / fmt::format("{}.result", i); };
  std::vector<Job> jobs;
  for (size_t i = 0; i < tries.size(); ++i) {
    const Try one = tries[i];
    const float seconds = blind.seconds > 0                   ? blind.seconds
                          : one.player == BlindPlayer::Sweep  ? kSweepSeconds
                          : one.player == BlindPlayer::Tapper ? kTapperSeconds
                                                              : kMonkeySeconds;
    const fs::path file = fileOf(i);
    const std::string name =
        fmt::format("{} {} {} {}", NameOf(one.player), one.game, one.order, one.seed);
    Job job = PlayerJob(name, name, options, [=](Player& player, const LineRunner& run) {
      const Result result = one.player == BlindPlayer::Sweep    ? Sweep(player, run, one, seconds)
                            : one.player == BlindPlayer::Tapper ? Tapper(player, run, one, seconds)
                                                                : Monkey(player, run, one, seconds);
      std::ofstream(file) << result.verdict << '\n' << result.detail;
    });
    // The tries of a game share its pictures.
    job.kin = fmt::format("game {}", one.game);
    jobs.push_back(std::move(job));
  }
  RunJobs(jobs, limits);

  std::vector<Result> results(tries.size());
  for (size_t i = 0; i < tries.size(); ++i) {
    if (!exists(fileOf(i))) continue;
    const std::string text = Read(fileOf(i));
    const size_t end = text.find('\n');
    results[i] = {text.substr(0, end), end == std::string::npos ? "" : text.substr(end + 1)};
  }

  fmt::print("\n{:<7}", "game");
  for (const BlindPlayer player : blind.players) fmt::print("{:<18}", NameOf(player));
  fmt::print("\n");
  std::map<BlindPlayer, std::vector<int>> won;
  bool isSound = true;
  for (const int game : games) {
    fmt::print("{:<7}", game);
    for (const BlindPlayer player : blind.players) {
      std::vector<const Result*> own;
      for (size_t i = 0; i < tries.size(); ++i) {
        if (tries[i].game == game && tries[i].player == player) own.push_back(&results[i]);
      }
      const std::string cell = CellOf(own);
      if (cell.starts_with("won")) won[player].push_back(game);
      isSound &= cell.find("broke") == std::string::npos;
      fmt::print("{:<18}", cell);
    }
    fmt::print("\n");
  }
  fmt::print("\n");
  for (size_t i = 0; i < tries.size(); ++i) {
    if (results[i].verdict != "won") continue;
    const Try& one = tries[i];
    fmt::print("{:<7}{:<8}{:<21}{}\n", one.game, NameOf(one.player),
               fmt::format("{} seed {}", one.order, one.seed), results[i].detail);
  }
  for (const BlindPlayer player : blind.players) {
    const std::vector<int>& fallen = won[player];
    fmt::print("{} won {} of {} games{}{}\n", NameOf(player), fallen.size(), games.size(),
               fallen.empty() ? "" : ": ", fmt::join(fallen, ", "));
    if (player != BlindPlayer::Monkey) isSound &= fallen.empty();
  }
  return isSound;
}

}  // namespace ww::playtest
