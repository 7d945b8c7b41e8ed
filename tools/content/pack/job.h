#pragma once

#include <string>

#include "tools/content/pack/ledger.h"
#include "tools/content/pack/pack.h"
#include "tools/content/sources.h"

namespace ww {

// The job that stands for every file in the folder of that name.
inline constexpr std::string_view kGameDataJob = "GameData";

// A job may read what the earlier rounds have put into the pack.
enum class Round { Files, Poses, Templates };
Round RoundOf(const std::string& job);

// Compiles, checks and writes one source file, named by its path in the source folder.
Outcome RunJob(const std::string& job, const PackFolders& folders, Sources& sources);

}  // namespace ww
