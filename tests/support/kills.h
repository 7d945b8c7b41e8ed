#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace ww {

// How many times a test of real kills kills: `usual`, or WW_KILLS when that is set, for a long run.
int KillCount(int usual);

// Runs `work` in a child process, and gives the seconds that it took to end by itself.
double TimeInChild(const std::function<void()>& work);

// Runs `work` in a child process and kills it outright (SIGKILL) after a random delay of at most
// `seconds`. Gives whether the child was still at work then. A child that ends before the kill
// narrows `seconds` to the time it took, so that a first timing on a busy machine cannot send every
// later kill past the end. The caller must hold no open save across this, as no SQLite connection
// may be shared with a child.
bool KillInChild(const std::function<void()>& work, double& seconds, std::mt19937& dice);

// Every table of the save, row by row: the same text for the same contents.
std::string DumpSave(const std::filesystem::path& file);

}  // namespace ww
