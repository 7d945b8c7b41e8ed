// Compiles and checks resources/ and tests/resources/ into the packs beside this program.
// `content rows GAME` prints the answer rows of a game.

#include <fmt/format.h>

#include "engine/core/text.h"
#include "tools/content/answers.h"
#include "tools/content/pack/pack.h"
#include "tools/content/sources.h"

namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, const char*> kLayers[] = {
    {"resources", "whisker-wits"}, {"tests/resources", "whisker-wits-tests"}};

// Each layer lies over the one before, and would only echo its errors.
bool BuildLayers(const fs::path& project, const fs::path& build) {
  ww::PackFolders folders;
  for (const auto& [source, pack] : kLayers) {
    folders.sources.insert(folders.sources.begin(), project / source);
    folders.packs.insert(folders.packs.begin(), build / "share" / pack);
    folders.ledger = build / "ledgers" / pack;
    const ww::PackReport report = ww::BuildPack(folders);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!report.errors.empty()) return false;
  }
  return true;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  if (argumentCount > 1) {
    const bool asksForRows = argumentCount == 3 && std::string_view(arguments[1]) == "rows";
    if (const auto gameId = asksForRows ? ww::ParseInt(arguments[2]) : std::nullopt) {
      fmt::print("{}", ww::DescribeRows(*gameId));
      return 0;
    }
    fmt::print(stderr, "usage: content [rows GAME]\n");
    return 2;
  }
  try {
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    return BuildLayers(ww::ProjectFolder(), build) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "content: {}\n", error.what());
    return 1;
  }
}
