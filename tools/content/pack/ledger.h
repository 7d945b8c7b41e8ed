#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/data.h"

namespace ww {

// What came of one job: a source file, or the game data.
struct Outcome {
  std::set<std::string> inputs;   // Every file that it looked for, found or not.
  std::set<std::string> outputs;  // By their paths in the pack.
  std::vector<std::string> errors;

  Data ToData() const;
  static Outcome FromData(const Data& data);
};

// Remembers between runs what each job read and wrote, and so knows which are due.
class Ledger {
 public:
  // A ledger that is missing or damaged reads as empty.
  Ledger(std::filesystem::path file, std::filesystem::path pack);

  // Looks at the files afresh. One that changes after this keeps its readers due.
  void BeginRound();
  bool IsDue(const std::string& job);
  // A job that failed stays due, and keeps its earlier outputs.
  void Enter(const std::string& job, Outcome outcome);
  void KeepOnly(const std::set<std::string>& jobs);

  // Removes from the pack whatever no job has written.
  void Sweep() const;
  void Save() const;

 private:
  struct Entry {
    Outcome outcome;
    std::string digest;  // Of the inputs' times and sizes.
  };

  std::string Digest(const std::set<std::string>& inputs);

  std::filesystem::path file_, pack_;
  std::map<std::string, Entry> entries_;
  bool isChanged_ = false;
  std::filesystem::file_time_type roundStart_;
  std::unordered_map<std::string, std::string> stamps_;
};

}  // namespace ww
