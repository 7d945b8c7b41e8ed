// Starts a new game's files from its answer rows.
#pragma once

#include <filesystem>
#include <vector>

namespace ww {

// Writes the scene, the game data and the play of a game that has answer rows and no files yet,
// each left for its maker to fill in, and gives their paths from the project's folder. Throws an
// Error, and writes nothing, for an id without rows or with a file of its own already.
std::vector<std::filesystem::path> StartGame(int gameId, const std::filesystem::path& project);

}  // namespace ww
