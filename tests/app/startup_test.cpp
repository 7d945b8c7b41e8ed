/*
 * Boots the whole app, again and again on the same device, and checks which scene it reaches. The
 * save folder outlives each reboot, so a test can prepare or spoil the save between two starts and
 * then see what the next one makes of it. When the save cannot be used, the tests read
 * SaveErrorPop, press one of its buttons and compare the files left on disk. Locks and disk faults
 * last as long as the object that stands for them.
 */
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
#include "tests/support/read_only_disk.h"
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
  // Ends the previous run before booting. The three seconds let the app come to rest in a scene or
  // at the error popup.
  void Start(const BuildFlags& flags = BuildFlags::Shipped()) {
    Reboot();
    Boot(*engine, flags);
    RunFor(3);
  }
  // Needs the popup on screen, and at(0) throws if it has no such button. The wait afterwards
  // covers a new scene or the popup coming back.
  void Choose(const char* button) {
    Tap(FindNearest(*Find("SaveErrorPop"), button).at(0));
    RunFor(3);
  }
  // The label can be a path, such as GoOn/Face/Label for the text on a button.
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
  // Signing up is recorded as a user property and sends no event; the later start sends a login
  // event.
  EXPECT_THAT(device.analytics().events, IsEmpty());
  EXPECT_FALSE(device.signIn().isActive());

  device.SetSystemLanguage("English");
  Start({.isUseGoogleLogin = true});
  // The language picked at the first start is kept, so the change of the system to English has no
  // effect.
  EXPECT_EQ(engine->language(), "ko");
  EXPECT_THAT(device.analytics().events, ElementsAre(Field(&AnalyticsEvent::name, "login")));
  EXPECT_TRUE(device.signIn().isSignedIn());
}

TEST_F(StartupTest, QuittingBeforeTheSettingsAreLoadedSchedulesNothing) {
  Boot(*engine, {});
  // Five frames are too few for the settings to load, so the reboot catches the app in the middle
  // of its start.
  Step(5);
  Reboot();
  EXPECT_THAT(device.notifier().scheduled, IsEmpty());
}

TEST_F(StartupTest, ADamagedSaveIsNamedAndKeptWhateverThePlayerChooses) {
  const std::string junk(5000, 'x');
  // No start has made the folder yet, and an ofstream does not create one.
  fs::create_directories(folder);
  std::ofstream(save) << junk;
  device.SetSystemLanguage("Japanese");
  Start();
  EXPECT_EQ(scene(), "TitleScene");
  EXPECT_THAT(Shown("Comment"), HasSubstr("壊れています"));
  EXPECT_EQ(Shown("File"), save.string());
  Choose("Quit");
  EXPECT_TRUE(engine->IsQuitting());
  // Quitting leaves the damaged file byte for byte as it was, so the next start meets the same
  // error.
  EXPECT_EQ(ReadFile(save), junk);

  Start();
  Choose("GoOn");
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_FALSE(Find("SaveErrorPop"));
  // 20 is what a new save begins with. The damaged file has moved aside under a numbered name
  // instead of being overwritten.
  EXPECT_EQ(BoxManager::Instance().GetHavings(HaveID::Catfood), 20);
  EXPECT_EQ(ReadFile(folder / "save-damaged-1.db"), junk);
}

// Its upgrade would be undone, and its progress lost, were it opened as a current save.
TEST_F(StartupTest, ASaveOfANewerVersionIsRefusedAndKeptWhateverThePlayerChooses) {
  Start();
  // The 40 marks the old progress. Finding 0 after GoOn shows that the new save took nothing over
  // from the refused one.
  BoxManager::Instance().AddHavings(HaveID::IQ, 40);
  Reboot();
  // The temporary Database is gone at the end of this statement, so the bytes read next include
  // the change.
  Database(save, Database::Mode::Write).Execute("UPDATE BoxVersion SET Code = 99");
  const std::string newer = ReadFile(save);
  Start();
  EXPECT_EQ(scene(), "TitleScene");
  EXPECT_THAT(Shown("Comment"), HasSubstr("newer version"));
  EXPECT_EQ(Shown("GoOn/Face/Label"), "Start anew");
  Choose("Quit");
  EXPECT_EQ(ReadFile(save), newer);

  Start();
  Choose("GoOn");
  EXPECT_EQ(scene(), "MainScene");
  EXPECT_EQ(BoxManager::Instance().GetHavings(HaveID::IQ), 0);
  EXPECT_EQ(ReadFile(folder / "save-newer-1.db"), newer);
}

TEST_F(StartupTest, ALockedSaveIsTriedAgainUntilItIsFree) {
  // A second SaveFile on the same folder holds the lock until it is reset. The first GoOn
  // therefore brings the same message back, and the second gets through.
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
  // The failed write throws to its caller, and the popup follows once the app has run on.
  EXPECT_THROW(BoxManager::Instance().AddHavings(HaveID::Catfood, 1), StorageError);
  RunFor(1);
  EXPECT_THAT(Shown("Comment"), HasSubstr("disk is full"));

  fullDisk.reset();
  Choose("GoOn");
  EXPECT_FALSE(Find("SaveErrorPop"));
  EXPECT_EQ(scene(), "MainScene");
  // 20 from the new save, 5 from before the fault and 1 now make 26. The addition that failed is
  // not counted.
  EXPECT_EQ(BoxManager::Instance().AddHavings(HaveID::Catfood, 1), 26);
}

TEST_F(StartupTest, EachFailureOfTheSaveIsNamedInTheSystemsLanguage) {
  struct Case {
    StorageError::Kind kind;
    const char* language;
    const char* says;
    const char* button;
  };
  using enum StorageError::Kind;
  const Case cases[] = {
      {Damaged, "Japanese", "壊れています", "最初から始める"},
      {Newer, "Korean", "새로운 버전", "새로 시작"},
      {Locked, "Korean", "사용 중", "다시 시도"},
      {ReadOnly, "ChineseTraditional", "唯讀", "再試一次"},
      {DiskFull, "English", "disk is full", "Try again"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    fs::remove_all(folder);
    Start();
    // Changed after a good start has written the save, so the message has to follow the system and
    // not the language kept from that start.
    device.SetSystemLanguage(c.language);
    Reboot();
    std::optional<SaveFile> otherCopy;
    std::optional<ReadOnlyDisk> readOnly;
    std::optional<FullDisk> full;
    switch (c.kind) {
      case Damaged:
        std::ofstream(save, std::ios::trunc) << std::string(5000, 'x');
        break;
      case Newer:
        // Code 14 has to stay above the version the game writes. Once that version reaches 14,
        // this save would no longer count as newer.
        Database(save, Database::Mode::Write).Execute("UPDATE BoxVersion SET Code = 14");
        break;
      case Locked:
        otherCopy.emplace(folder);
        break;
      case ReadOnly:
        readOnly.emplace();
        break;
      case DiskFull:
        // With no save left, the start has to write a new one and so runs into the full disk.
        fs::remove_all(folder);
        full.emplace();
        break;
      case Other:
        break;
    }
    Start();
    // Shown dereferences the popup, so the test stops here if there is none.
    ASSERT_TRUE(Find("SaveErrorPop"));
    EXPECT_THAT(Shown("Comment"), HasSubstr(c.says));
    EXPECT_EQ(Shown("File"), save.string());
    EXPECT_EQ(Shown("GoOn/Face/Label"), c.button);

    // Whatever stood in the way is lifted before GoOn. Resetting an empty optional does nothing,
    // so the same lines serve every case; damaged and newer saves have nothing to lift and start
    // anew.
    otherCopy.reset();
    readOnly.reset();
    full.reset();
    Choose("GoOn");
    EXPECT_EQ(scene(), "MainScene");
    EXPECT_FALSE(Find("SaveErrorPop"));
  }
}

}  // namespace
}  // namespace ww
