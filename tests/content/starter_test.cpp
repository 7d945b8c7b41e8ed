#include "tools/content/starter.h"

#include <gmock/gmock.h>

#include "platform/scripted/sandbox.h"
#include "tools/content/files.h"

namespace ww {
namespace {

using testing::HasSubstr;
using testing::Not;

// Game 26 is won by a clip's result and fails with "Trapped" and by a dropped item.
TEST(StartGame, WritesAGamesFilesFromItsRowsAndNothingOverOthers) {
  const Sandbox sandbox;
  const std::filesystem::path& project = sandbox.path();
  const auto written = StartGame(26, project);
  ASSERT_EQ(written.size(), 4);

  const std::string scene = ReadFile(project / "resources/Prefabs/Game/Stages/Game26.yaml");
  EXPECT_THAT(scene, HasSubstr("#     EscapeAni -> clear"));
  EXPECT_THAT(scene, HasSubstr("use: Backdrops/"));
  const std::string data = ReadFile(project / "resources/GameData/games/26.yaml");
  EXPECT_THAT(data, HasSubstr("  Trapped: {en: \"\""));
  EXPECT_THAT(data, HasSubstr("hints:"));
  EXPECT_THAT(ReadFile(project / "tests/plays/games/26.play"), HasSubstr("game 26\n"));
  EXPECT_TRUE(std::filesystem::is_directory(project / "resources/Sprites/26"));

  // A second start leaves the maker's work alone.
  WriteFile(project / "tests/plays/games/26.play", "mine");
  EXPECT_THROW(StartGame(26, project), Error);
  EXPECT_EQ(ReadFile(project / "tests/plays/games/26.play"), "mine");
}

TEST(StartGame, RefusesAnIdWithoutRowsOfItsOwn) {
  const Sandbox sandbox;
  try {
    StartGame(4242, sandbox.path());
    FAIL() << "it started a game that no table knows";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("stage/answers/"));
  }
  EXPECT_FALSE(std::filesystem::exists(sandbox.path() / "resources"));
}

// Hard games show no fail texts, so their files ask for none.
TEST(StartGame, AHardGameGetsNoFailTexts) {
  const Sandbox sandbox;
  StartGame(10045, sandbox.path());
  EXPECT_THAT(ReadFile(sandbox.path() / "resources/GameData/games/10045.yaml"),
              Not(HasSubstr("fails:")));
}

}  // namespace
}  // namespace ww
