/*
 * Turns play files into jobs, one for each case that the filter lets through, and prints the count
 * of passes and failures. RunJobs performs each job in a child process, where the job's work makes
 * a Player and hands the script a runner for single lines. The runner notes each line as the
 * current place before performing it, so a crash can still be traced to its line.
 */
#include "engine/draw/made_pictures.h"
#include "tools/playtest/commands/commands.h"
#include "tools/playtest/verbs/verbs.h"

namespace ww::playtest {
namespace {

namespace fs = std::filesystem;

// For what the last line set off to come to rest, or to go wrong.
constexpr float kSecondsAfterLastLine = 0.5f;

void ReportScreen(Player& player, const PlayOptions& options) {
  const fs::path folder = options.shots.empty() ? BuildFolder() / "failures" : options.shots;
  fmt::print(stderr, "{}", DescribeScreen());
  fmt::print(stderr, "  picture: {}\n", player.KeepPicture(folder, "failed").string());
}

Job CaseJob(const Play& play, const Case& one, const PlayOptions& options) {
  // Holds `play` and `one` by reference, so both must stay where they are until the job has run.
  const auto script = [&](Player& player, const LineRunner& run) {
    PlayCase(player, play, one, run);
  };
  Job job = PlayerJob(play.file.string() + (one.name.empty() ? "" : ": " + one.name),
                      fmt::format("{} {}", play.file.stem().string(), one.name), options, script);
  // The cases of a play share their stage's pictures.
  job.kin = play.file.string();
  return job;
}

}  // namespace

Paths ListFiles(const Paths& filesAndFolders, std::string_view extension) {
  Paths files;
  for (const fs::path& path : filesAndFolders) {
    if (!is_directory(path)) {
      files.push_back(path);
      continue;
    }
    // Directory iteration has no set order, so the set sorts each folder's files. Paths given
    // directly keep their place and are taken whatever their extension.
    std::set<fs::path> sorted;
    for (const fs::path& file : fs::recursive_directory_iterator(path)) {
      if (file.extension() == extension) sorted.insert(file);
    }
    files.insert(files.end(), sorted.begin(), sorted.end());
  }
  return files;
}

void PlayCase(Player& player, const Play& play, const Case& one, const LineRunner& run) {
  for (const Line& line : play.setUp) run(line);
  bool hasStartShot = false;
  for (const Line& line : one.lines) {
    // The flag is only touched once the game runs, so the picture comes before the first of the
    // case's own lines that finds it running, even if the set-up started it.
    if (player.IsRunning() && !std::exchange(hasStartShot, true)) player.Shot("start");
    run(line);
  }
}

void EndPlay(Player& player) {
  if (!player.IsRunning()) return;
  player.Wait(kSecondsAfterLastLine);
  player.Shot("end");
}

Job PlayerJob(std::string title, const std::string& pictureName, const PlayOptions& options,
              const std::function<void(Player&, const LineRunner&)>& script) {
  const auto work = [=](const Progress& progress) {
    made_pictures::SetBudget(kPicturesKeptForLater);
    // Outside the try, so that the catch can still picture the screen.
    Player player(options, pictureName);
    std::string place;
    try {
      script(player, [&](const Line& line) {
        progress(place = fmt::format("{}: {}", line.where, line.text));
        Perform(player, line.text);
      });
      progress(place = "after " + place);
      EndPlay(player);
      player.Quit();
      return true;
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n  {}\n", place, error.what());
      if (player.IsRunning()) ReportScreen(player, options);
      return false;
    }
  };
  return {std::move(title), work};
}

bool RunPlays(const Paths& plays, const std::string& filter, const PlayOptions& options,
              const JobLimits& limits) {
  // Filled before any job is made, since the jobs point into it and growth would move the plays.
  std::vector<Play> read;
  for (const fs::path& file : ListFiles(plays, ".play")) read.push_back(Play::Read(file));
  std::vector<Job> jobs;
  for (const Play& play : read) {
    for (const Case& one : play.cases) {
      // An empty filter matches every case; any other leaves out unnamed cases.
      if (one.name.find(filter) != std::string::npos) jobs.push_back(CaseJob(play, one, options));
    }
  }
  if (jobs.empty()) throw Error("there is no case to play");
  const int failures = RunJobs(jobs, limits);
  fmt::print("{} passed, {} failed\n", std::ssize(jobs) - failures, failures);
  return failures == 0;
}

}  // namespace ww::playtest
