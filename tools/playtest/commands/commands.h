// The commands of `playtest`. Each gives whether all went well, or throws an Error.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/playtest/commands/jobs.h"
#include "tools/playtest/player/player.h"

namespace ww::playtest {

using Paths = std::vector<std::filesystem::path>;

// A folder stands for the files below it that have the extension.
Paths ListFiles(const Paths& filesAndFolders, std::string_view extension);

// Performs one line of a play.
using LineRunner = std::function<void(const Line&)>;

// A case as `run` plays it: its play's set-up and its own lines, a picture once the game runs, and
// the end, below.
void PlayCase(Player& player, const Play& play, const Case& one, const LineRunner& run);
// For what the last line set off to come to rest, or to go wrong, and a picture of that.
void EndPlay(Player& player);

// A job in which `script` drives a fresh player, then ends the play. A failure is reported with its
// line, a list of what was on the screen, and a picture.
Job PlayerJob(std::string title, const std::string& pictureName, const PlayOptions& options,
              const std::function<void(Player&, const LineRunner&)>& script);

// Only the cases whose names contain `filter`.
bool RunPlays(const Paths& plays, const std::string& filter, const PlayOptions& options,
              const JobLimits& limits);

// Performs the `start` line, then random input, and prints all of it as a play. After a `game`
// line it goes back into that game whenever it has ended or was left.
bool RunMonkey(const std::string& start, float seconds, const PlayOptions& options,
               const JobLimits& limits);

// The tries of a game that random input made, and how many ended each way.
struct MonkeyTally {
  int tries = 0;
  std::map<std::string, int> endings;  // "clear", "fail EndChance", ...
};

// The monkey's own play, from the `start` line on, each line handed to `perform`. Its dice are the
// device's seed.
MonkeyTally PlayMonkey(Player& player, const std::function<void(const std::string&)>& perform,
                       const std::string& start, float seconds);

// Players that know nothing of a game but where it can be touched: a sweep taps a grid over the
// whole screen, a tapper taps every object that takes hits, and the monkey gives random input.
enum class BlindPlayer { Sweep, Tapper, Monkey };

struct BlindRun {
  std::vector<BlindPlayer> players;
  std::vector<int> games;  // Every game of the game data but the openers, if empty.
  float seconds = 0;       // Of game time for each try; each player's own if 0.
  int seeds = 5;           // Of the monkey, one try after another for its seconds.
};

// Prints a table of how each game ended for each player, and gives whether no game fell to the
// sweep or the tapper and nothing broke.
bool RunBlind(const BlindRun& blind, const PlayOptions& options, const JobLimits& limits);

// Of pictures, and of those that plays take.
bool MakeSheet(const std::filesystem::path& out, const Paths& files, PlayOptions options,
               const JobLimits& limits);

struct TemplateShot {
  std::string path;
  std::filesystem::path out;
  std::vector<std::string> states;  // "happy", or "Kitten.happy" for an object inside.
  std::vector<float> times{0};      // Several give a strip.
};

bool ShootTemplate(const TemplateShot& shot, const PlayOptions& options);

// On that game, or else on the scene.
bool OpenWindow(const std::string& scene, std::optional<int> game, const std::string& language);
// Pictures that change are made on other threads, as in the game's own window, so that what is
// seen and measured in this one is what a player gets.
void DrawAsTheGameWindowDoes();

}  // namespace ww::playtest
