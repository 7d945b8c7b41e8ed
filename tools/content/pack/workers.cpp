/*
 * Runs the jobs in this process, or deals them out to forked children when there is work enough
 * for two. A child's memory is its own, so an outcome comes back as a CBOR file named by its job's
 * index, and whatever else `run` changes there is lost to the parent.
 */
#include "tools/content/pack/workers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "platform/scripted/sandbox.h"
#include "tools/content/files.h"

namespace ww {
namespace {

// Each worker parses the shared templates anew, which a few jobs do not repay.
constexpr size_t kLeastShare = 12;

}  // namespace

std::vector<Outcome> RunAll(const std::vector<std::string>& jobs,
                            const std::function<Outcome(const std::string&)>& run) {
  std::vector<Outcome> outcomes(jobs.size());
  // 30 jobs get at most two workers. 23 jobs, or a core count that is unknown and so 0, stay in
  // this process.
  const size_t count =
      std::min<size_t>(std::thread::hardware_concurrency(), jobs.size() / kLeastShare);
  if (count < 2) {
    std::ranges::transform(jobs, outcomes.begin(), run);
    return outcomes;
  }

  const Sandbox exchange;
  const auto fileOf = [&](size_t job) { return exchange.path() / std::to_string(job); };
  std::vector<pid_t> workers;
  for (size_t first = 0; first < count; ++first) {
    const pid_t worker = fork();
    if (worker > 0) workers.push_back(worker);
    if (worker != 0) continue;
    // A child must never unwind into its copy of the parent's stack.
    [&]() noexcept {
      // Of three workers, the second takes jobs 1, 4, 7 and so on.
      for (size_t i = first; i < jobs.size(); i += count) {
        WriteFile(fileOf(i), CborOf(run(jobs[i]).ToData()));
      }
      // Skips the destructors and exit handlers that the child inherited.
      _exit(0);
    }();
  }
  for (const pid_t worker : workers) waitpid(worker, nullptr, 0);

  for (size_t i = 0; i < jobs.size(); ++i) {
    if (exists(fileOf(i))) {
      outcomes[i] = Outcome::FromData(Data::FromCbor(ReadFile(fileOf(i))));
    } else {
      // A failed fork ends here too, since its share of the jobs has no files.
      outcomes[i].errors = {"the checker's process died"};
    }
  }
  return outcomes;
}

}  // namespace ww
