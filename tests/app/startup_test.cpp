#include <fstream>

#include "app/app_manager.h"
#include "app/boot.h"
#include "data/box_manager.h"
#include "data/db_manager.h"
#include "data/save/save_file.h"
#include "engine/templates/scenes.h"
#include "engine/ui/label.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/full_disk.h"
#include "tools/content/files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;

class StartupTest : public EngineFixture {
 protected:
  void Start(const BuildFlags& flags = BuildFlags::Shipped()) {
    Reboot();
    Boot(*engine, flags);
    RunFor(3);
  }
  void Choose(const char* button) {
    Tap(FindNearest(*Find("SaveErrorPop"), button).at(0));
    RunFor(3);
  }
  static std::string Shown(const char* label) {
    return FindNearest(*Find("SaveErrorPop"), label).at(0)->GetComponent<Label>()->text;
  }
  static std::string scene() { return Service<Scenes>().current(); }

  const fs::path folder = device.folders().data;
  const fs::path save = folder / SaveFile::kName;
};

TEST_F(StartupTest, AFirstStartSignsUpAndALaterOneLogsIn) {
  device.SetSystemLanguage("Korean");
  Start();
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_EQ(Global.scene, Scene::Main);
  EXPECT_EQ(Global.selectedStageID, DBManager::Instance().GetNewStageList().at(0).StageID);
  EXPECT_EQ(engine->language(), "ko");
  EXPECT_EQ(Time::CaptureRate(), 60);
  EXPECT_EQ(device.ads().loads.size(), 6);
  EXPECT_EQ(device.analytics().userProperties[Analytics::kSignUpMethod], "Normal");
  EXPECT_THAT(device.analytics().events, IsEmpty());
  EXPECT_FALSE(device.signIn().isActive());

  device.SetSystemLanguage("English");
  Start({.isUseGoogleLogin = true});
  EXPECT_EQ(engine->language(), "ko");
  EXPECT_THAT(device.analytics().events, ElementsAre(Field(&AnalyticsEvent::name, "login")));
  EXPECT_TRUE(device.signIn().isSignedIn());
}

TEST_F(StartupTest, QuittingBeforeTheSettingsAreLoadedSchedulesNothing) {
  Boot(*engine, {});
  Step(5);
  Reboot();
  EXPECT_THAT(device.notifier().scheduled, IsEmpty());
}

TEST_F(StartupTest, ADamagedSaveIsNamedAndKeptWhateverThePlayerChooses) {
  const std::string junk(5000, 'x');
  fs::create_directories(folder);
  std::ofstream(save) << junk;
  device.SetSystemLanguage("Japanese");
  Start();
  EXPECT_EQ(scene(), "TitleScene");
  EXPECT_THAT(Shown("Comment"), HasSubstr("壊れています"));
  EXPECT_EQ(Shown("File"), save.string());
  Choose("Quit");
  EXPECT_TRUE(engine->IsQuitting());
  EXPECT_EQ(ReadFile(save), junk);

  Start();
  Choose("GoOn");
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_EQ(BoxManager::Instance().GetHavings(HaveID::Catfood), 20);
  EXPECT_EQ(ReadFile(folder / "save-damaged-1.db"), junk);
}

TEST_F(StartupTest, ALockedSaveIsTriedAgainUntilItIsFree) {
  std::optional<SaveFile> otherCopy(folder);
  Start();
  Choose("GoOn");
  EXPECT_THAT(Shown("Comment"), HasSubstr("in use"));
  otherCopy.reset();
  Choose("GoOn");
  EXPECT_EQ(scene(), "MainScene");
}

TEST_F(StartupTest, AWriteThatFailsInMidPlayIsShownAndLosesNothingEarlier) {
  Start();
  BoxManager::Instance().AddHavings(HaveID::Catfood, 5);
  std::optional<FullDisk> fullDisk(std::in_place);
  EXPECT_THROW(BoxManager::Instance().AddHavings(HaveID::Catfood, 1), StorageError);
  RunFor(1);
  EXPECT_THAT(Shown("Comment"), HasSubstr("disk is full"));

  fullDisk.reset();
  Choose("GoOn");
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_EQ(BoxManager::Instance().AddHavings(HaveID::Catfood, 1), 26);
}

}  // namespace
}  // namespace ww
