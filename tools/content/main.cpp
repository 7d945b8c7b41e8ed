// Compiles and checks resources/ and tests/resources/ into the packs beside this program, and
// helps the makers of games: see its usage below.

#include <fmt/format.h>

#include <span>

#include "engine/core/text.h"
#include "tools/content/answers.h"
#include "tools/content/pack/pack.h"
#include "tools/content/pictures/props.h"
#include "tools/content/sources.h"
#include "tools/content/starter.h"

namespace {

namespace fs = std::filesystem;

// The source folder and the pack of each layer, lowest first. The order matters, as the tests are
// built over the finished resources.
constexpr std::pair<const char*, const char*> kLayers[] = {
    {"resources", "whisker-wits"}, {"tests/resources", "whisker-wits-tests"}};

// Each layer lies over the one before, and would only echo its errors.
bool BuildLayers(const fs::path& project, const fs::path& build) {
  ww::PackFolders folders;
  for (const auto& [source, pack] : kLayers) {
    // New layers go in front, so index 0 is the one being built and the ones below follow. In the
    // second round the sources are tests/resources, then resources.
    folders.sources.insert(folders.sources.begin(), project / source);
    folders.packs.insert(folders.packs.begin(), build / "share" / pack);
    // Replaced instead of collected: each layer has a ledger of its own.
    folders.ledger = build / "ledgers" / pack;
    const ww::PackReport report = ww::BuildPack(folders);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    if (!report.errors.empty()) return false;
  }
  return true;
}

constexpr std::string_view kUsage =
    "usage: content               compile and check the resources\n"
    "       content rows GAME     the answer rows of a game\n"
    "       content props [WORD]  the props that can be drawn, or those whose name holds WORD\n"
    "       content new GAME      start the files of a game that has rows and no files yet\n";

// Expects at least one word, which main makes sure of. Returns the exit code: 0 when the command
// was carried out, 2 when the words made no sense. Exceptions are left to main.
int RunCommand(std::span<char*> words) {
  const std::string_view command = words[0];
  if (command == "props" && words.size() <= 2) {
    // Without a word this is empty, and as every name contains the empty text, all props are
    // listed.
    const std::string_view word = words.size() == 2 ? words[1] : "";
    for (const std::string& name : ww::PropNames()) {
      if (name.find(word) != name.npos) fmt::print("Props/{}\n", name);
    }
    return 0;
  }
  // Game ids are positive.
  const int gameId = words.size() == 2 ? ww::ParseInt(words[1]).value_or(0) : 0;
  // The id is 0 when it is missing, is no number or is followed by more words, so all these cases
  // fall through to the usage.
  if (command == "rows" && gameId > 0) {
    fmt::print("{}", ww::DescribeRows(gameId));
    return 0;
  }
  if (command == "new" && gameId > 0) {
    for (const fs::path& file : ww::StartGame(gameId, ww::ProjectFolder()))
      fmt::print("{}\n", file.string());
    fmt::print(
        "Now fill them in, as docs/making-a-game.md tells: the build names each name, text and "
        "picture that is still missing, by file and line.\n");
    return 0;
  }
  if (command == "--help" || command == "-h") {
    fmt::print("{}", kUsage);
    return 0;
  }
  fmt::print(stderr, "{}", kUsage);
  return 2;
}

}  // namespace

int main(int argumentCount, char** arguments) {
  try {
    if (argumentCount > 1) return RunCommand({arguments + 1, arguments + argumentCount});
    // Linux links /proc/self/exe to the running program, so the result doesn't depend on the
    // current folder. Going up twice turns build/bin/content into build.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // Faulty content gives 1, like an exception below, while 2 is kept for wrong usage.
    return BuildLayers(ww::ProjectFolder(), build) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "content: {}\n", error.what());
    return 1;
  }
}
