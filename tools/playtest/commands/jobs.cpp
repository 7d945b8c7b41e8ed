#include "tools/playtest/commands/jobs.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "platform/scripted/sandbox.h"

namespace ww::playtest {
namespace {

// Not 1, which is how a sanitizer ends a process.
constexpr int kFailedInOrder = 3;

// A job's process. It leaves its files in a folder that the parent removes, however it ends.
class Worker {
 public:
  explicit Worker(const Job& job) : job_(job) {}

  [[noreturn]] void Work(int seconds) const {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(seconds);
    setenv("TMPDIR", folder_.path().c_str(), 1);
    if (!std::freopen(File("output").c_str(), "w", stdout) ||
        !std::freopen(File("errors").c_str(), "w", stderr)) {
      std::_Exit(EXIT_FAILURE);
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    const bool hasPassed =
        job_.work([this](std::string_view place) { std::ofstream(File("place")) << place; });
    // The full exit, since that is when leaks are looked for.
    std::exit(hasPassed ? EXIT_SUCCESS : kFailedInOrder);
  }

  bool Report(int status) const {
    const bool hasPassed = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
    fmt::print("{}", Read("output"));
    std::fflush(stdout);
    fmt::print(stderr, "{} {}\n{}", hasPassed ? "ok    " : "FAILED", job_.name, Read("errors"));
    if (WIFSIGNALED(status)) {
      const int signal = WTERMSIG(status);
      fmt::print(
          stderr, "{}\n  {}\n", Read("place"),
          signal == SIGALRM ? "ran out of time" : fmt::format("crashed: {}", strsignal(signal)));
    } else if (!hasPassed && WEXITSTATUS(status) != kFailedInOrder) {
      fmt::print(stderr, "{}\n  ended with status {}\n", Read("place"), WEXITSTATUS(status));
    }
    return hasPassed;
  }

 private:
  std::filesystem::path File(std::string_view name) const { return folder_.path() / name; }

  std::string Read(std::string_view name) const {
    std::ostringstream text;
    text << std::ifstream(File(name)).rdbuf();
    return text.str();
  }

  const Job& job_;
  Sandbox folder_;
};

// An exception must not unwind into the copy of the parent's stack.
[[noreturn]] void RunChild(const Worker& worker, int seconds) noexcept { worker.Work(seconds); }

}  // namespace

int RunJobs(std::span<const Job> jobs, const JobLimits& limits) {
  std::map<pid_t, std::unique_ptr<Worker>> running;
  int failures = 0;
  while (!jobs.empty() || !running.empty()) {
    if (!jobs.empty() && std::ssize(running) < std::max(limits.atOnce, 1)) {
      auto worker = std::make_unique<Worker>(jobs.front());
      jobs = jobs.subspan(1);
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
    if (const auto worker = running.extract(ended)) failures += !worker.mapped()->Report(status);
  }
  return failures;
}

}  // namespace ww::playtest
