#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ww {

// The first source folder is compiled into the first pack. The others lie beneath them: they are
// already built, and may be used.
struct PackFolders {
  std::vector<std::filesystem::path> sources, packs;
  std::filesystem::path ledger;  // A file outside the pack.
};

struct PackReport {
  std::vector<std::string> done;    // The jobs that were due.
  std::vector<std::string> errors;  // Each once, however many templates met it.
};

// Brings the pack up to date. No engine may be running.
PackReport BuildPack(const PackFolders& folders);

}  // namespace ww
