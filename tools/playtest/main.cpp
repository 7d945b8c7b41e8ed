/*
 * Turns the command line into a call of one playtest command. The constructor registers the
 * subcommands and binds their options to members of the class. Parsing fills those members and
 * then runs the callback of the chosen subcommand, which reads them and leaves its result in
 * hasSucceeded_. Run turns that result, or an exception, into the exit code.
 */
#include <CLI/CLI.hpp>

#include "tools/playtest/bench/bench.h"
#include "tools/playtest/commands/commands.h"

namespace ww::playtest {
namespace {

// Reads the command line, and runs the command that it names.
class CommandLine {
 public:
  CommandLine() {
    // Exactly one subcommand must be named; otherwise parsing fails.
    app_.require_subcommand(1);
    AddRun();
    AddSheet();
    AddShot();
    AddMonkey();
    AddBlind("sweep", "Taps a grid over the whole screen of each game", {BlindPlayer::Sweep});
    AddBlind("tapper", "Taps every object that takes hits in each game", {BlindPlayer::Tapper});
    AddBlind("blind", "Plays each game by the sweep, the tapper and the monkey",
             {BlindPlayer::Sweep, BlindPlayer::Tapper, BlindPlayer::Monkey});
    AddWindow();
    AddBench();
  }

  int Run(int argc, char** argv) {
    try {
      // The command itself runs in here, as a callback of the parser, so the handlers below also
      // catch what a command throws.
      app_.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
      // Must precede the std::exception handler, which would match too. A request for help also
      // arrives here, and exit prints it and returns 0.
      return app_.exit(error);
    } catch (const std::exception& error) {
      fmt::print(stderr, "playtest: {}\n", error.what());
    }
    // After an exception hasSucceeded_ still has its initial false, so the process reports
    // failure.
    return hasSucceeded_ ? EXIT_SUCCESS : EXIT_FAILURE;
  }

 private:
  // The returned subcommand is there for the caller to attach options to. The command is called
  // only after parsing, so it must read the members when it runs, not when it is registered.
  CLI::App& Add(std::string name, std::string about, std::function<bool()> command) {
    return *app_.add_subcommand(std::move(name), std::move(about))
                ->callback([this, command = std::move(command)] { hasSucceeded_ = command(); });
  }

  void AddLanguage(CLI::App& command) {
    command.add_option("--lang", options_.language)->check(CLI::IsMember({"ko", "en", "ja", "tw"}));
  }

  void AddPlayOptions(CLI::App& command) {
    AddLanguage(command);
    command.add_option("--seed", options_.seed, "Of the game's random numbers")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    // Read by hand: CLI11's own reading of a pair trips a false warning of GCC's.
    command
        .add_option_function<std::string>(
            "--size",
            [this](const std::string& size) {
              // The check below has already passed when this runs, so there are two sides and both
              // are numbers that fit an int.
              const std::vector<std::string> sides = Split(size, 'x');
              options_.width = std::stoi(sides[0]);
              options_.height = std::stoi(sides[1]);
            },
            "Of pictures; 540x960 unless given")
        ->type_name("WxH")
        ->check(CLI::Validator(
            [](const std::string& size) {
              const std::vector<std::string> sides = Split(size, 'x');
              const auto isSide = [](const std::string& side) {
                // The length is tested before std::stoi, which would throw on a number too long
                // for an int. "540x960" passes, "8x960" fails the lower bound, "9000x960" the
                // upper one, and "540" has only one side.
                return !side.empty() && side.size() < 5 &&
                       side.find_first_not_of("0123456789") == std::string::npos &&
                       std::stoi(side) >= 9 && std::stoi(side) <= 8192;
              };
              return sides.size() == 2 && isSide(sides[0]) && isSide(sides[1])
                         ? std::string()
                         : "a size is WxH, each from 9 to 8192, not " + size;
            },
            "WxH"));
  }

  void AddJobOptions(CLI::App& command) {
    AddPlayOptions(command);
    // Zero jobs is refused, whereas a limit of zero below has a meaning of its own.
    command.add_option("-j,--jobs", limits_.atOnce, "Cases at once")->check(CLI::PositiveNumber);
    command.add_option("--limit", limits_.seconds, "Real seconds for each case; 0 for no limit");
  }

  void AddRun() {
    CLI::App& run =
        Add("run", "Runs plays", [this] { return RunPlays(files_, filter_, options_, limits_); });
    AddJobOptions(run);
    run.add_option("--shots", options_.shots, "Keeps each start, end and shot in this folder");
    run.add_option("--case", filter_, "Only the cases whose names contain this");
    run.add_option("plays", files_, "Files, folders, or - for the standard input")->required();
  }

  void AddSheet() {
    CLI::App& sheet = Add("sheet", "Makes a captioned contact sheet",
                          [this] { return MakeSheet(out_, files_, options_, limits_); });
    AddJobOptions(sheet);
    sheet.add_option("out", out_, "The PNG file to write")->required();
    sheet.add_option("files", files_, "Pictures, folders of pictures, or plays")->required();
  }

  void AddShot() {
    CLI::App& shot =
        Add("shot", "Draws a template", [this] { return ShootTemplate(shot_, options_); });
    AddPlayOptions(shot);
    shot.add_option("template", shot_.path, "Such as Cast/Cat or Scenes/Main")->required();
    shot.add_option("out", shot_.out, "The PNG file to write")->required();
    // The comma splits one argument into several values: "--play Idle,Tail.Wag" gives two states,
    // which are played in that order.
    shot.add_option("--play", shot_.states, "STATE or Object.STATE")->delimiter(',');
    shot.add_option("--at", shot_.times, "Seconds; several give a strip")->delimiter(',');
  }

  void AddMonkey() {
    CLI::App& monkey = Add("monkey", "Gives random input, and prints it as a play",
                           [this] { return RunMonkey(start_, seconds_, options_, limits_); });
    AddJobOptions(monkey);
    monkey.add_option("--shots", options_.shots, "Keeps the last picture in this folder");
    monkey.add_option("--seconds", seconds_, "Of game time");
    // With none of these it plays the whole game from a fresh start.
    CLI::App& start = *monkey.add_option_group("start")->require_option(0, 1);
    start.add_option("--start", start_, "The line of a play that starts it; boot unless given");
    // This and --game are short forms that write the same start_ as --start: "--game 12" stores
    // "game 12". The group admits at most one of the three, so none can overwrite another.
    start.add_option_function<std::string>(
        "--scene", [this](const std::string& name) { start_ = "scene " + name; });
    start.add_option_function<int>("--game", [this](int id) { start_ = "game " + ToText(id); });
  }

  void AddBlind(std::string name, std::string about, std::vector<BlindPlayer> players) {
    // The players are captured by value, because the parameter is gone when the callback runs.
    // They go into blind_ only then, since the three blind commands share that member and the last
    // one registered would otherwise win.
    CLI::App& command = Add(std::move(name), std::move(about), [this, players] {
      blind_.players = players;
      return RunBlind(blind_, options_, limits_);
    });
    AddJobOptions(command);
    command.add_option("--shots", options_.shots, "Keeps the last picture of each try here");
    command.add_option("--game", blind_.games, "Only these; every game but the openers if none")
        ->delimiter(',');
    command.add_option("--seconds", blind_.seconds, "Of game time for each try")
        ->check(CLI::PositiveNumber);
    // Looks only at the last player, so a list with the monkey must end with it to get the --seeds
    // option.
    if (players.back() == BlindPlayer::Monkey) {
      command.add_option("--seeds", blind_.seeds, "Of the monkey's runs")
          ->check(CLI::PositiveNumber);
    }
  }

  void AddWindow() {
    CLI::App& window = Add("window", "Opens a real window on a throwaway save",
                           [this] { return OpenWindow(scene_, game_, options_.language); });
    AddLanguage(window);
    // Exactly one of the two must be given. OpenWindow tells them apart by whether game_ holds a
    // value.
    CLI::App& start = *window.add_option_group("start")->require_option(1);
    start.add_option("--scene", scene_);
    start.add_option("--game", game_);
  }

  void AddBench() {
    CLI::App& bench = Add("bench", "Measures speed", [this] {
      std::vector<int> games;
      for (const std::string& id : games_) games.push_back(std::stoi(id));
      // An empty pattern becomes ".", and a result of 0 makes the command fail.
      return RunBenchmarks(filter_.empty() ? "." : filter_, out_, games) > 0;
    });
    bench.add_option("pattern", filter_, "Only those whose names match");
    bench.add_option("--games", games_, "Those that go over every game go over these alone")
        ->delimiter(',')
        ->check(CLI::Validator(
            [](const std::string& id) {
              // At most nine digits, so that the std::stoi in the callback cannot overflow:
              // 999999999 still fits a 32-bit int.
              return !id.empty() && id.size() < 10 &&
                             id.find_first_not_of("0123456789") == std::string::npos
                         ? std::string()
                         : "a game is named by its number, not " + id;
            },
            "ID"));
    bench
        .add_option("--installed", out_, "The folder the game is installed in; the build's if not")
        ->check(CLI::ExistingDirectory);
  }

  CLI::App app_{"Plays Whisker Wits without a window. See docs/plays.md."};
  // Set only by a command that returns, so anything that ends earlier counts as failure.
  bool hasSucceeded_ = false;
  PlayOptions options_;
  JobLimits limits_;
  // From here on some members serve several subcommands with different meanings: out_ is the PNG
  // to write for sheet, but the installed folder for bench. This works because one process runs
  // just one command.
  Paths files_;
  std::filesystem::path out_;
  TemplateShot shot_;
  // "boot" is what the monkey starts with when none of its start options is given.
  std::string filter_, start_ = "boot", scene_;
  std::optional<int> game_;
  std::vector<std::string> games_;
  // Only for the monkey command; the blind commands keep their time in blind_.
  float seconds_ = 60;
  BlindRun blind_;
};

}  // namespace
}  // namespace ww::playtest

int main(int argc, char** argv) { return ww::playtest::CommandLine().Run(argc, argv); }
