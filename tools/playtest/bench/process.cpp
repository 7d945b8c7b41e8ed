/*
 * Starts a child program with its standard error sent to a temporary file, picks lines out of that
 * file as they come, and reads the child's processor time and peak memory from /proc. The figures
 * can be had just while the child runs, and the destructor stops a child that is still going.
 * Display is built on the same class: it runs Xvfb as a Process and learns its display number
 * through WaitForLine.
 */
#include "tools/playtest/bench/process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "fmt/format.h"

namespace ww {

long long MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

Process::Process(const std::vector<std::string>& command,
                 const std::map<std::string, std::string>& changes) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string line = *entry;
    // Every variable named in the changes is dropped here, and those with a value are added back
    // below, so no name appears twice.
    if (!changes.contains(line.substr(0, line.find('=')))) environment.push_back(line);
  }
  for (const auto& [name, value] : changes) {
    if (!value.empty()) environment.push_back(name + "=" + value);
  }
  // The pointers lead into the strings themselves, so both vectors must stay alive and unaltered
  // until the spawn is done.
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& string : strings) list.push_back(string.data());
    list.push_back(nullptr);
    return list;
  };
  std::vector<std::string> arguments = command;
  std::vector<char*> argv = pointers(arguments), envp = pointers(environment);

  // A file rather than a pipe, which would stop the program once it was full.
  char name[] = "/tmp/bench-errors-XXXXXX";
  const int file = mkostemp(name, O_CLOEXEC);
  if (file < 0) throw std::runtime_error("cannot make a file for the errors");
  // The file loses its name at once but lasts while a descriptor is open, so nothing is left
  // behind in /tmp.
  unlink(name);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, file, 2);
  // Taken before the spawn, so that times counted from it include the creation of the process.
  startedAt_ = MonotonicNanoseconds();
  const int failure = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  errorFile_ = file;
  // The spawn returns its error number rather than setting errno. The destructor does not run for
  // a constructor that throws, so the file is closed by hand.
  if (failure != 0) {
    close(errorFile_);
    throw std::runtime_error(fmt::format("cannot start {}: {}", command[0], strerror(failure)));
  }
}

Process::~Process() {
  close(errorFile_);
  // A child that has ended was already reaped in WaitForLine, and its pid may by now belong to
  // another process.
  if (hasEnded_) return;
  kill(pid_, SIGTERM);
  // 100 waits of 20 ms give the child about two seconds to stop by itself before it is killed.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

std::optional<std::string> Process::WaitForLine(
    const std::function<bool(const std::string&)>& passes, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    for (size_t newline; (newline = pending_.find('\n')) != std::string::npos;) {
      std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      // Lines that do not pass are kept here too, for error messages, and a later call goes on
      // after the last line looked at.
      errors_ += line + "\n";
      if (passes(line)) return line;
    }
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    char buffer[4096];
    // The child's descriptor shares its file offset with this one, so reading at a position of its
    // own leaves the place where the child writes alone.
    const ssize_t count = pread(errorFile_, buffer, sizeof buffer, read_);
    if (count > 0) {
      read_ += count;
      pending_.append(buffer, count);
    } else if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      hasEnded_ = true;
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
}

double Process::CpuSeconds() const {
  // In nanoseconds, which the ticks of /proc/PID/stat are far too coarse for.
  std::ifstream file(fmt::format("/proc/{}/schedstat", pid_));
  double nanoseconds = 0;
  if (!(file >> nanoseconds)) throw std::runtime_error("the program has ended");
  return nanoseconds / 1e9;
}

double Process::PeakMiB() const {
  std::ifstream file(fmt::format("/proc/{}/status", pid_));
  for (std::string line; std::getline(file, line);) {
    // The kernel gives this in kB: "VmHWM: 65536 kB" becomes 64.
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  throw std::runtime_error("the program has ended");
}

double CpuPercent(const Process& process, double seconds) {
  const double before = process.CpuSeconds();
  const long long start = MonotonicNanoseconds();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const double used = process.CpuSeconds() - before;
  // Divides by the time that really passed, since a sleep may overrun: 0.1 s of processor time in
  // 5 s is 2 percent.
  return 100 * used / ((MonotonicNanoseconds() - start) / 1e9);
}

Display::Display(int width, int height) {
  // The server writes the number of the display that it found free to the standard error.
  server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "2", "-screen", "0",
                                           fmt::format("{}x{}x24", width, height), "-nolisten",
                                           "tcp", "-noreset"});
  const auto number = server_->WaitForLine(
      [](const std::string& line) {
        // Only a line made wholly of digits is the number, so other messages are passed over; "99"
        // becomes the name ":99".
        return !line.empty() && line.find_first_not_of("0123456789") == std::string::npos;
      },
      std::chrono::seconds(10));
  if (!number) throw std::runtime_error("Xvfb did not start:\n" + server_->errors());
  name_ = ":" + *number;
}

}  // namespace ww
