/*
 * Writes the first files of a new game: a scene, its game data and a play, plus a folder for
 * sprites. StartGame checks the id and the targets before it writes, while SceneOf and GameDataOf
 * only compose text. The game's answer rows decide which hints stand in the scene and which fails
 * the game data lists.
 */
#include "tools/content/starter.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "tools/content/answers.h"
#include "tools/content/files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// Goes into the templates as an argument, so fmt does not read its braces as fields.
constexpr std::string_view kEmptyText = R"({en: "", ko: "", ja: "", tw: ""})";

// From 10000 up to and including 19999.
bool IsHard(int gameId) { return gameId >= 10000 && gameId < 20000; }

// Turns "a\nb\n" into two comment lines. Text after the last line break is dropped, so the input
// must end with one.
std::string Commented(std::string_view text) {
  std::string lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
    lines += fmt::format("#   {}\n", text.substr(start, end - start));
  }
  return lines;
}

std::string SceneOf(int gameId) {
  return fmt::format(
      "# One or two lines: what the player sees, the tempting wrong answers, and the twist with "
      "its\n"
      "# clue on the screen. The names below are those that the answer rows need:\n"
      "{}"
      "use: Backdrops/Room\n"
      "children:\n"
      "  - use: Ui/Caption\n"
      "    with:\n"
      "      text: {}\n",
      Commented(DescribeRows(gameId)), kEmptyText);
}

std::string GameDataOf(int gameId) {
  std::string text = fmt::format(
      "level: 1\n"
      "briefing:\n"
      "  - who: Boss\n"
      "    emotion: Sly\n"
      "    right: true\n"
      "    en: \"\"\n    ko: \"\"\n    ja: \"\"\n    tw: \"\"\n"
      "hints:\n"
      "  - {0}\n  - {0}\n  - {0}\n"
      "success: {0}\n",
      kEmptyText);
  const std::vector<std::string> fails = FailIDsOf(gameId);
  // Hard games show no fail texts.
  if (!fails.empty() && !IsHard(gameId)) {
    // The key is written only when entries follow, since a bare "fails:" would be null in YAML.
    text += "fails:\n";
    for (const std::string& id : fails) text += fmt::format("  {}: {}\n", id, kEmptyText);
  }
  return text;
}

}  // namespace

std::vector<std::filesystem::path> StartGame(int gameId, const std::filesystem::path& project) {
  // Every game has the rows of a right and a wrong answer; id 0 has no others.
  if (DescribeRows(gameId) == DescribeRows(0)) {
    throw Error(
        "game {} has no answer rows: a game's id comes from the tables in stage/answers/, so "
        "choose one that they list, or give the new id its rows there first",
        gameId);
  }
  // These paths are relative to the project, as the caller gets them back. The project's folder is
  // joined on only to test and to write.
  const std::pair<fs::path, std::string> files[] = {
      {fmt::format("resources/Prefabs/Game/Stages/Game{}.yaml", gameId), SceneOf(gameId)},
      {fmt::format("resources/GameData/games/{}.yaml", gameId), GameDataOf(gameId)},
      {fmt::format("tests/plays/games/{}.play", gameId),
       fmt::format("game {}\n\ncase the win\n  expect clear\n", gameId)},
  };
  // A loop of its own, ahead of the writing: if only the play exists, the scene and the game data
  // must not be written either.
  for (const auto& [file, text] : files) {
    if (fs::exists(project / file)) throw Error("{} is there already", file.string());
  }
  std::vector<fs::path> written;
  for (const auto& [file, text] : files) {
    WriteFile(project / file, text);
    written.push_back(file);
  }
  // A folder that is there already is no error, so sprites may be drawn before the game is
  // started.
  fs::create_directories(project / fmt::format("resources/Sprites/{}", gameId));
  written.push_back(fmt::format("resources/Sprites/{}/", gameId));
  return written;
}

}  // namespace ww
