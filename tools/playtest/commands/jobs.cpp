#include "tools/playtest/commands/jobs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <deque>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "platform/scripted/sandbox.h"

namespace ww::playtest {
namespace {

// Not 1, which is how a sanitizer ends a process.
constexpr int kFailedInOrder = 3;

// The process of a run of jobs, taken in turn. It leaves its files in a folder that the parent
// removes, however it ends.
class Worker {
 public:
  explicit Worker(std::span<const Job> jobs) : jobs_(jobs) {}

  [[noreturn]] void Work(int seconds) const {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setenv("TMPDIR", folder_.path().c_str(), 1);
    bool hasAllPassed = true;
    for (size_t i = 0; i < jobs_.size(); ++i) {
      alarm(seconds);
      if (!std::freopen(File(i, "output").c_str(), "w", stdout) ||
          !std::freopen(File(i, "errors").c_str(), "w", stderr)) {
        std::_Exit(EXIT_FAILURE);
      }
      std::setvbuf(stdout, nullptr, _IONBF, 0);
      std::setvbuf(stderr, nullptr, _IONBF, 0);
      const bool hasPassed =
          jobs_[i].work([&](std::string_view place) { std::ofstream(File(i, "place")) << place; });
      std::ofstream(File(i, "result")) << (hasPassed ? "passed" : "failed");
      hasAllPassed &= hasPassed;
    }
    // The full exit, since that is when leaks are looked for.
    std::exit(hasAllPassed ? EXIT_SUCCESS : kFailedInOrder);
  }

  // Reports each job that began, adds its failures, and gives those that did not begin, since
  // one before them ended the process.
  std::span<const Job> Report(int status, int& failures) const {
    const bool isCleanExit = WIFEXITED(status) && (WEXITSTATUS(status) == EXIT_SUCCESS ||
                                                   WEXITSTATUS(status) == kFailedInOrder);
    // The first is what the process began with, even if it could not make its files.
    for (size_t i = 0; i < jobs_.size() && (i == 0 || exists(File(i, "output"))); ++i) {
      const bool hasEnded = exists(File(i, "result"));
      // The exit, when leaks are looked for, may still fail the last.
      const bool isCut = !hasEnded || (i + 1 == jobs_.size() && !isCleanExit);
      const bool hasPassed = hasEnded && !isCut && Read(i, "result") == "passed";
      failures += !hasPassed;
      fmt::print("{}", Read(i, "output"));
      std::fflush(stdout);
      fmt::print(stderr, "{} {}\n{}", hasPassed ? "ok    " : "FAILED", jobs_[i].name,
                 Read(i, "errors"));
      if (!isCut) continue;
      if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        fmt::print(
            stderr, "{}\n  {}\n", Read(i, "place"),
            signal == SIGALRM ? "ran out of time" : fmt::format("crashed: {}", strsignal(signal)));
      } else if (!hasEnded || WEXITSTATUS(status) != kFailedInOrder) {
        fmt::print(stderr, "{}\n  ended with status {}\n", Read(i, "place"), WEXITSTATUS(status));
      }
      return jobs_.subspan(i + 1);
    }
    return {};
  }

 private:
  std::filesystem::path File(size_t job, std::string_view name) const {
    return folder_.path() / fmt::format("{}.{}", job, name);
  }

  std::string Read(size_t job, std::string_view name) const {
    std::ostringstream text;
    text << std::ifstream(File(job, name)).rdbuf();
    return text.str();
  }

  std::span<const Job> jobs_;
  Sandbox folder_;
};

// An exception must not unwind into the copy of the parent's stack.
[[noreturn]] void RunChild(const Worker& worker, int seconds) noexcept { worker.Work(seconds); }

// The jobs in runs to take in turn: kin, and no longer than leaves work for every process.
std::deque<std::span<const Job>> CutIntoRuns(std::span<const Job> jobs, int atOnce) {
  const size_t most = std::max<size_t>(1, (jobs.size() + atOnce - 1) / atOnce);
  std::deque<std::span<const Job>> runs;
  while (!jobs.empty()) {
    size_t length = 1;
    while (length < std::min(most, jobs.size()) && !jobs[0].kin.empty() &&
           jobs[length].kin == jobs[0].kin) {
      ++length;
    }
    runs.push_back(jobs.first(length));
    jobs = jobs.subspan(length);
  }
  return runs;
}

}  // namespace

int RunJobs(std::span<const Job> jobs, const JobLimits& limits) {
  const int atOnce = std::max(limits.atOnce, 1);
  std::deque<std::span<const Job>> runs = CutIntoRuns(jobs, atOnce);
  std::map<pid_t, std::unique_ptr<Worker>> running;
  int failures = 0;
  while (!runs.empty() || !running.empty()) {
    if (!runs.empty() && std::ssize(running) < atOnce) {
      auto worker = std::make_unique<Worker>(runs.front());
      runs.pop_front();
      std::fflush(nullptr);
      const pid_t child = fork();
      if (child < 0) throw Error("cannot start a process: {}", std::strerror(errno));
      if (child == 0) RunChild(*worker, limits.seconds);
      running[child] = std::move(worker);
      continue;
    }
    int status = 0;
    const pid_t ended = wait(&status);
    if (ended < 0) throw Error("cannot wait for a process: {}", std::strerror(errno));
    const auto worker = running.extract(ended);
    if (!worker) continue;
    // What a crash left undone is begun again in a process of its own.
    if (const auto rest = worker.mapped()->Report(status, failures); !rest.empty()) {
      runs.push_front(rest);
    }
  }
  return failures;
}

}  // namespace ww::playtest
