/*
 * Boots the built game from an installation that lacks or spoils chosen files, and checks what the
 * player and the log are told. Install lays out the files and makes the device and the engine, so
 * it has to come before Start, which boots the game and runs it for three seconds. Told reads the
 * notice on the screen, while errors collects the log's error lines, so that a test can compare
 * the two.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "app/boot.h"
#include "app/qw_scene_manager.h"
#include "app/scenes/broken_install.h"
#include "data/box_manager.h"
#include "engine/engine.h"
#include "engine/input/pick.h"
#include "engine/templates/scenes.h"
#include "engine/ui/label.h"
#include "platform/scripted/sandbox.h"
#include "platform/scripted/scripted_device.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// The built game, installed as links to its files but for those that a case leaves out, and booted
// on a scripted device.
class InstalledGameTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so capture_ still listens while the engine
  // shuts down. The engine goes first because it was built on the device.
  ~InstalledGameTest() override {
    engine.reset();
    device.reset();
  }

  // Anew, with a new save.
  void Install(const std::vector<std::string>& missing, const fs::path& save = "data") {
    // The last game is ended before its files are deleted, again with the engine ahead of the
    // device.
    engine.reset();
    device.reset();
    for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.path())) {
      // Removes links without following them, so the built game that they point to is left alone.
      // Saves of an earlier case go as well.
      fs::remove_all(entry.path());
    }
    Mirror(BuildFolder() / "share/whisker-wits", install, "", missing);
    device.emplace(Folders{{install}, sandbox.path() / save, sandbox.path() / "state"});
    engine.emplace(*device);
  }

  void Start() {
    Boot(*engine, BuildFlags::Shipped());
    RunFor(3);
  }
  void RunFor(float seconds) {
    // A fraction of a step is run as a whole one.
    for (int i = 0; i < seconds * kStepsPerSecond; ++i) engine->Step();
  }

  // The notice's line, if it is shown and takes every touch.
  static std::string Told() {
    const Ref<Object> notice = Find("[BrokenInstall]");
    if (!notice) return "";
    // Points far apart must all hit the notice itself, so that nothing below it can be touched.
    for (const Vec2 point : {Vec2{720, 1280}, Vec2{40, 40}, Vec2{1400, 2520}}) {
      EXPECT_EQ(PickFront(point), notice) << point.x;
    }
    return FindNearest(*notice, "Line").at(0)->GetComponent<Label>()->text;
  }

  Sandbox sandbox;
  const fs::path install = sandbox.path() / "share";
  std::vector<std::string> errors;
  std::optional<ScriptedDevice> device;
  std::optional<Engine> engine;

 private:
  static void Mirror(const fs::path& from, const fs::path& to, const std::string& below,
                     const std::vector<std::string>& missing) {
    // Links whole folders where it can. With "Scenes/TitleScene.cbor" missing, "Scenes" begins
    // that path, so it becomes a real folder whose other entries are linked one by one, and the
    // file itself is skipped. A folder that holds nothing missing becomes a single link.
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
      const std::string path = below + entry.path().filename().string();
      if (std::ranges::count(missing, path)) continue;
      if (std::ranges::any_of(missing, [&](const auto& gone) { return gone.starts_with(path); })) {
        Mirror(entry.path(), to / entry.path().filename(), path + "/", missing);
      } else {
        fs::create_symlink(entry.path(), to / entry.path().filename());
      }
    }
  }

  // Declared after errors, which it fills, so that the list exists before the first line can
  // arrive and outlives the capture.
  LogCapture capture_{[this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors.push_back(line);
  }};
};

TEST_F(InstalledGameTest, AMissingSceneOrGameDataIsToldOnTheScreenAndInTheLog) {
  struct Case {
    const char* missing;
    const char* cause;
    const char* junk = nullptr;  // Written in its place.
  };
  const Case cases[] = {
      {"Scenes/TitleScene.cbor", "there is no scene TitleScene"},
      {"Scenes/MainScene.cbor", "there is no scene MainScene"},
      {"Scenes/LoadScene.cbor", "there is no scene LoadScene"},
      {"game.db", "game.db is in none of the resource folders"},
      {"game.db", "game.db is damaged: file is not a database", "not a database at all"},
      {"Scenes/MainScene.cbor", "Scenes/MainScene.cbor is damaged: cannot read", "\xFF\xFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    Install({c.missing});
    // The file was left out by Install, so its folder is a real one in the sandbox. The junk is
    // therefore written there and not through a link into the built game.
    if (c.junk) std::ofstream(install / c.missing) << c.junk;
    Start();
    EXPECT_THAT(Told(), HasSubstr(c.cause));
    // Exactly one error is expected, with the same words as on the screen. The exchange also
    // empties the list for the next case.
    EXPECT_THAT(std::exchange(errors, {}), ElementsAre(Told()));
  }
}

TEST_F(InstalledGameTest, AMissingGameSceneIsToldWhenAStageIsEntered) {
  Install({"Scenes/GameScene.cbor"});
  Start();
  // The game gets as far as its main scene without the missing one, and tells nothing until that
  // scene is asked for.
  ASSERT_EQ(Service<Scenes>().current(), "MainScene");
  EXPECT_EQ(Told(), "");
  // What a tap on a stage does once the game is handed over.
  QW_SceneManager::Instance().LoadScene(Scene::Game, true);
  RunFor(1);
  EXPECT_EQ(Told(), BrokenInstallLine("there is no scene GameScene"));
  EXPECT_THAT(errors, ElementsAre(Told()));
}

TEST_F(InstalledGameTest, AStageWithoutItsTemplateIsToldWhenItIsEntered) {
  Install({"Prefabs/Game/Stages/Game8.cbor"});
  Start();
  // Stands in for the choice of a stage. The notice names game 8 after this id, while the stage
  // record comes from GetStages(1).
  Global.currentGameID = 8;
  Global.currentStageData = std::make_shared<Stages>(BoxManager::Instance().GetStages(1).value());
  QW_SceneManager::Instance().LoadScene(Scene::Game, true);
  RunFor(2);
  EXPECT_EQ(Told(), BrokenInstallLine("game 8 has no template"));
  EXPECT_THAT(errors, ElementsAre(Told()));
}

// The path of a save that cannot be opened is shown in full, whatever its script.
TEST_F(InstalledGameTest, ASavePathInAnyScriptShowsWithoutBoxes) {
  const fs::path folder = "שמירה/حفظ/🐱📁/Ελληνικά";
  Install({}, folder);
  // A file stream does not create folders, so the save's folder has to exist before the file is
  // written.
  fs::create_directories(device->folders().data);
  // 5000 letters are no database, so the game finds a save that it cannot open.
  std::ofstream(device->folders().data / "save.db") << std::string(5000, 'x');
  Start();
  const Ref<Object> popup = Find("SaveErrorPop");
  ASSERT_TRUE(popup);
  const Ref<Label> file = FindNearest(*popup, "File").at(0)->GetComponent<Label>();
  ASSERT_THAT(file->text, HasSubstr(folder.string()));
  const auto& letters = file->Layout()->letters;
  ASSERT_FALSE(letters.empty());
  // Glyph 0 is what a font shows for a character that it does not have, usually an empty box.
  for (const TextLayout::Letter& letter : letters) EXPECT_NE(letter.glyph.index, 0);
  // Nothing is missing from the installation here: the trouble with the save is told by its popup
  // and not logged as an error.
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace ww
