#include "tools/content/pack/pack.h"

#include "tools/content/files.h"
#include "tools/content/pack/job.h"
#include "tools/content/pack/workers.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

std::set<std::string> JobsIn(const fs::path& folder) {
  std::set<std::string> jobs;
  for (const std::string& name : ListFiles(folder)) {
    const fs::path file = name;
    // Editors keep their drafts in such files.
    if (file.filename().native().starts_with('.') || name.ends_with('~')) continue;
    jobs.emplace(*file.begin() == kGameDataJob ? kGameDataJob : name);
  }
  return jobs;
}

// An error that lies in another file, or names none, also says what was being built.
std::string Describe(const std::string& error, const std::vector<fs::path>& metBy) {
  for (const fs::path& file : metBy) {
    if (error.starts_with(DisplayName(file)) || error.starts_with(file.native())) return error;
  }
  const std::string others = metBy.size() > 1 ? fmt::format(" and {} more", metBy.size() - 1) : "";
  return fmt::format("{}\n  while building {}{}", error, DisplayName(metBy[0]), others);
}

}  // namespace

PackReport BuildPack(const PackFolders& folders) {
  // A rebuilt program may know other classes and fields.
  const std::string program = fs::read_symlink("/proc/self/exe");
  const std::set<std::string> jobs = JobsIn(folders.sources[0]);
  Sources sources(folders.sources);
  Ledger ledger(folders.ledger, folders.packs[0]);
  ledger.KeepOnly(jobs);

  PackReport report;
  std::map<std::string, std::vector<fs::path>> errors;
  for (const Round round : {Round::Files, Round::Poses, Round::Templates}) {
    ledger.BeginRound();
    std::vector<std::string> due;
    for (const std::string& job : jobs) {
      if (RoundOf(job) == round && ledger.IsDue(job)) due.push_back(job);
    }
    std::vector<Outcome> outcomes =
        RunAll(due, [&](const std::string& job) { return RunJob(job, folders, sources); });
    for (size_t i = 0; i < due.size(); ++i) {
      for (const std::string& error : outcomes[i].errors) {
        errors[error].push_back(folders.sources[0] / due[i]);
      }
      outcomes[i].inputs.insert(program);
      ledger.Enter(due[i], std::move(outcomes[i]));
      report.done.push_back(due[i]);
    }
    // Also between the rounds, so that nothing is checked against a leftover.
    ledger.Sweep();
  }
  ledger.Save();
  for (const auto& [error, metBy] : errors) report.errors.push_back(Describe(error, metBy));
  return report;
}

}  // namespace ww
