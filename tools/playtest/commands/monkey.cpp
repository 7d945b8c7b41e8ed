#include <random>

#include "stage/game_scene_manager.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/player/game_entry.h"

namespace ww::playtest {
namespace {

constexpr double kLockUpSeconds = 20;
// Enough to try the popups that follow an ending.
constexpr double kSecondsAfterEnding = 6;

// In a pattern, {thing} is a point on something that can be pressed, {place} is that or any other
// point, and the rest are numbers.
struct Habit {
  int weight;
  std::string_view pattern;
};

constexpr Habit kHabits[] = {
    {56, "tap {thing}"},
    {8, "tap {place}"},
    {6, "tap {thing} times {few}"},
    {36, "drag {thing} to {place}"},
    {6, "flick {thing} to {place}"},
    {4, "hold {thing} {few}"},
    {4, "rub {thing} for 1"},
    {3, "press {thing} finger 2\ntap {place}\nrelease finger 2"},
    {3,
     "press {thing} finger 2\nmove by 0,{angle} finger 2\ndrag {place} to {thing}\nrelease finger "
     "2"},
    {2, "press {thing}\nmove to {place}\nshake\nrelease"},
    {2, "pinch {thing} out {few}"},
    {2, "pinch {thing} in {few}"},
    {2, "wheel {place} {few}"},
    {2, "wheel {place} -{few}"},
    {1, "tilt left {angle}"},
    {1, "tilt right {angle}"},
    {1, "tilt back {angle}"},
    {1, "tilt forward {angle}"},
    {2, "tilt upright"},
    {1, "turn left {angle}"},
    {1, "turn right {angle}"},
    {3, "shake times {few}"},
    {2, "blow {few}"},
    {1, "volume up times {few}"},
    {1, "volume down times {few}"},
    {1, "screenshot"},
    {1, "torch on"},
    {1, "torch off"},
    {1, "clock {few}"},
    {1, "clock -{few}"},
    {2, "key escape"},
    {8, "wait 0.{few}"},
    {2, "wait {few}"},
};

constexpr std::string_view kTyping[] = {"type cat", "type 1234", "type \"<b>{0} 고양이 猫\"",
                                        "key backspace", "key enter"};

// Makes up lines of a play. It has dice of its own, so that the game's fall as they will in a
// replay.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : dice_(Scramble(seed)) {}

  // A point on a control, if any can be reached.
  std::optional<Vec2> FindThing() {
    std::vector<Object*> controls = FindControls();
    std::ranges::shuffle(controls, dice_);
    for (Object* control : controls) {
      if (const Spot spot = PressSpotOf(*control)) return spot.point;
    }
    return std::nullopt;
  }

  std::vector<std::string> NextLines(bool isTyping) {
    if (isTyping && Roll(2) == 0) return {std::string(kTyping[Roll(std::size(kTyping))])};
    const std::string thing = Point(true), place = Point(Roll(3) > 0);
    const int few = 1 + Roll(3), angle = 15 * (1 + Roll(12));
    return Split(
        fmt::format(fmt::runtime(NextHabit().pattern), fmt::arg("thing", thing),
                    fmt::arg("place", place), fmt::arg("few", few), fmt::arg("angle", angle)),
        '\n');
  }

 private:
  // The game's own generator starts from the same seed, and the monkey's choices must not follow
  // the game's draws: with one stream, it found the one real dog of five in seven tries of eight.
  static std::mt19937_64 Scramble(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           std::uint32_t{0x6d6f6e6b}};
    return std::mt19937_64(sequence);
  }

  int Roll(int sides) { return static_cast<int>(dice_() % sides); }

  std::string Point(bool isAimed) {
    const Vec2 anywhere{Roll(kScreenSize.x), Roll(kScreenSize.y)};
    return Target::At(isAimed ? FindThing().value_or(anywhere) : anywhere).ToString();
  }

  const Habit& NextHabit() {
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    const Habit* habit = kHabits;
    for (int roll = Roll(total); roll >= habit->weight; ++habit) roll -= habit->weight;
    return *habit;
  }

  std::mt19937_64 dice_;
};

// Counts the tries of a game and how they end. The popups after a clear lead on to the next
// stage, whose game is another's: its tries are not counted, and the monkey goes back.
class Tally {
 public:
  explicit Tally(int gameId) : gameId_(gameId) {}

  // Gives whether it is time to go back in: a while after an ending, once the hints that may have
  // been open over it are closed, as a player would close them before going on.
  bool Watch() {
    const Ref<GameSceneManager> game = CurrentGame();
    if (!game || game->gameID != gameId_) return true;
    if (std::exchange(game_, game) != game) {
      ++counted_.tries;
      endedAt_.reset();
    }
    if (!endedAt_ && game->ending() != Ending::None) {
      endedAt_ = Time::Real();
      ++counted_.endings[Outcome()];
    }
    return endedAt_ && Time::Real() - *endedAt_ > kSecondsAfterEnding && !game->IsHintOpen();
  }

  const MonkeyTally& counted() const { return counted_; }
  // Whether going in again would enter another game.
  bool IsAway() const { return Global.currentGameID != gameId_; }

 private:
  int gameId_;
  Ref<GameSceneManager> game_;
  std::optional<double> endedAt_;
  MonkeyTally counted_;
};

}  // namespace

MonkeyTally PlayMonkey(Player& player, const std::function<void(const std::string&)>& perform,
                       const std::string& start, float seconds) {
  perform(start);
  if (!player.IsRunning()) throw Error("that starts nothing");

  Monkey monkey(player.device().RandomSeed());
  Words words(start);
  const bool isInGame = words.Take("game");
  Tally tally(isInGame ? static_cast<int>(words.TakeNumber()) : 0);
  double played = 0, blocked = 0;
  while (played < seconds) {
    const double before = Time::Real();
    if (isInGame && tally.Watch()) perform(tally.IsAway() ? start : "game again");
    for (const std::string& text : monkey.NextLines(player.device().isTyping())) perform(text);
    const double spent = Time::Real() - before;
    played += spent;
    blocked = monkey.FindThing() ? 0 : blocked + spent;
    if (blocked >= kLockUpSeconds) perform("expect responsive within 0  # A lock-up.");
  }
  if (isInGame) tally.Watch();
  return tally.counted();
}

bool RunMonkey(const std::string& start, float seconds, const PlayOptions& options,
               const JobLimits& limits) {
  const auto script = [&](Player& player, const LineRunner& run) {
    int number = 0;
    // Printed first, so that the play holds the line that crashes.
    const auto perform = [&](const std::string& text) {
      fmt::print("{}\n", text);
      run({fmt::format("line {}", ++number), text});
    };
    perform(fmt::format("seed {}", options.seed));
    perform("language " + options.language);
    const MonkeyTally tally = PlayMonkey(player, perform, start, seconds);
    if (!Words(start).Take("game")) return;
    fmt::print("# {} tries\n", tally.tries);
    for (const auto& [ending, count] : tally.endings) fmt::print("# {} x {}\n", count, ending);
  };
  const std::string name = fmt::format("monkey {} seed {}", start, options.seed);
  const Job job = PlayerJob(name, name, options, script);
  return RunJobs({&job, 1}, limits) == 0;
}

}  // namespace ww::playtest
