// Work that may crash or hang, in processes of its own.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

namespace ww::playtest {

// Tells where the job has got to, for the report if it dies.
using Progress = std::function<void(std::string_view)>;

struct Job {
  std::string name;
  // Gives whether it passed. What it prints on the error stream is kept for the report.
  std::function<bool(const Progress&)> work;
  // Jobs in a row that share this may run in turn in one process, so that the later ones find what
  // the earlier left in memory, such as pictures. They do so when that leaves no process unstarted
  // that the limit allows.
  std::string kin;
};

struct JobLimits {
  int atOnce = static_cast<int>(std::thread::hardware_concurrency());
  int seconds = 300;  // Of real time, for each job.
};

// Reports each job as it ends, and gives how many failed.
int RunJobs(std::span<const Job> jobs, const JobLimits& limits);

}  // namespace ww::playtest
