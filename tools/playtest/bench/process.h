// Other programs, started and watched from outside as a person's system monitor would.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ww {

// Nanoseconds on the monotonic clock, which is the same for every program on the machine.
long long MonotonicNanoseconds();

// A program started with its standard error read back; it is ended with this object.
class Process {
 public:
  // `changes` sets variables of this program's environment, or removes those set to "".
  Process(const std::vector<std::string>& command,
          const std::map<std::string, std::string>& changes = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  // The first line of standard error that passes, or nothing if none came in time or the program
  // ended.
  std::optional<std::string> WaitForLine(const std::function<bool(const std::string&)>& passes,
                                         std::chrono::milliseconds timeout);
  // Of the processor, in all its threads so far.
  double CpuSeconds() const;
  // The most memory it has held, resident, in MiB.
  double PeakMiB() const;

  pid_t pid() const { return pid_; }
  long long startedAt() const { return startedAt_; }
  const std::string& errors() const { return errors_; }

 private:
  pid_t pid_ = -1;
  int errorFile_ = -1;
  off_t read_ = 0;
  bool hasEnded_ = false;
  long long startedAt_ = 0;
  std::string pending_, errors_;
};

// Its share of a core over the next `seconds`, in percent.
double CpuPercent(const Process& process, double seconds);

// An X display of its own, drawn in software, with a screen of this size.
class Display {
 public:
  Display(int width, int height);
  const std::string& name() const { return name_; }

 private:
  std::optional<Process> server_;
  std::string name_;
};

}  // namespace ww
