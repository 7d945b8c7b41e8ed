/*
 * Runs work in forked children, to its own end or to a kill at a random moment, and turns a save
 * into text that can be compared afterwards. A failure crosses the process border as an exit code,
 * which the parent turns back into an exception.
 */
#include "tests/support/kills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "data/sql/database.h"
#include "engine/core/text.h"

namespace ww {
namespace {

pid_t StartChild(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) {
    int code = 0;
    // An exception must not leave this block: the child holds a copy of the parent's stack and
    // would carry on running the tests there.
    try {
      work();
    } catch (...) {
      code = 2;
    }
    _exit(code);  // Leaves the test's own exit handlers to the parent.
  }
  return child;
}

int AwaitChild(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("the child is lost");
  }
  return status;
}

}  // namespace

int KillCount(int usual) {
  const char* chosen = std::getenv("WW_KILLS");
  // An empty variable counts as unset.
  return chosen && *chosen ? std::atoi(chosen) : usual;
}

double TimeInChild(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  const int status = AwaitChild(StartChild(work));
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the work failed in the child");
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

bool KillInChild(const std::function<void()>& work, double& seconds, std::mt19937& dice) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const pid_t child = StartChild(work);
  const auto deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                  std::uniform_real_distribution(0.0, seconds)(dice)));
  int status = 0;
  pid_t ended = 0;
  // Polls without blocking, so that an early end is noticed and timed. The deadline counts from
  // before the fork.
  while ((ended = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  if (ended < 0 && errno != EINTR) throw std::runtime_error("the child is lost");
  if (ended == child) {
    seconds = std::min(seconds, std::chrono::duration<double>(Clock::now() - start).count());
  } else {
    kill(child, SIGKILL);
    // The child may have ended between the last poll and the kill. It then reports a normal exit,
    // and the result is false.
    status = AwaitChild(child);
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the work failed in the child");
  }
  return WIFSIGNALED(status);
}

std::string DumpSave(const std::filesystem::path& file) {
  Database db(file, Database::Mode::Write);
  const auto tables = db.Text(
      "SELECT group_concat(name) FROM (SELECT name FROM sqlite_master WHERE type = 'table' ORDER "
      "BY name)");
  std::string dump;
  for (const std::string& table : Split(tables.value_or(""), ',')) {
    const auto columns = db.Text("SELECT group_concat(name) FROM pragma_table_info(?)", {table});
    // JSON keeps values apart that plain text would blur: the number 1 from the text "1", and NULL
    // from an empty text.
    dump += fmt::format(
        "{} {}\n", table,
        *db.Text(fmt::format("SELECT group_concat(json_array({})) FROM {}", *columns, table)));
  }
  return dump;
}

}  // namespace ww
