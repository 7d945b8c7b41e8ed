#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/content/pack/ledger.h"

namespace ww {

// The outcome of each job, in order. Many jobs are shared among child processes, since a process
// can hold only one engine.
std::vector<Outcome> RunAll(const std::vector<std::string>& jobs,
                            const std::function<Outcome(const std::string&)>& run);

}  // namespace ww
