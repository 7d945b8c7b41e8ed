/*
 * Checks that the save survives a killed process, a failing, full or read-only disk, damage, and
 * other programs that hold it. The fixture starts each test with a closed save whose IQ is 55 and
 * records the kinds of error the box reports. Later IQ values are that 55 plus the writes that
 * were kept. Tests imitate a kill by copying the folder while the save is open, and most refusals
 * go through one check that the folder's contents did not change. The box opens the save again by
 * itself at the next call after Close.
 */
#include "data/save/save_file.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>

#include "platform/desktop/desktop_services.h"
#include "tests/data/data_fixture.h"
#include "tests/support/failing_disk.h"
#include "tests/support/full_disk.h"
#include "tools/content/files.h"

namespace ww {
namespace {

namespace fs = std::filesystem;
using Kind = StorageError::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

// While it lives, nobody may write to the path. The superuser would, and so steps down.
class WriteBan {
 public:
  explicit WriteBan(fs::path path) : path_(std::move(path)) {
    // Must come before stepping down, as the other user may not change the permissions of a file
    // it doesn't own.
    fs::permissions(path_, kWrite, fs::perm_options::remove);
    if (isSuperuser_) std::ignore = seteuid(kNobody);
  }
  ~WriteBan() {
    // The mirror of the constructor: the rights come back first, then the permissions.
    if (isSuperuser_) std::ignore = seteuid(0);
    fs::permissions(path_, kWrite, fs::perm_options::add);
  }

 private:
  static constexpr fs::perms kWrite =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  static constexpr uid_t kNobody = 65534;

  fs::path path_;
  // Read before the constructor's body steps down, so the destructor still knows that it has to
  // step up again.
  bool isSuperuser_ = geteuid() == 0;
};

// Another program that holds the save's own lock, without knowing of the game's, until it dies.
class OtherProgram {
 public:
  // Needs a real process, because file locks of the POSIX kind belong to a process and would not
  // stop the one that holds them. One pipe tells the parent that the lock is held, the other tells
  // the child to end.
  explicit OtherProgram(const fs::path& save) {
    int ready[2];
    if (pipe(ready) != 0 || pipe(stop_) != 0) throw std::runtime_error("no pipe");
    child_ = fork();
    if (child_ == 0) {
      close(ready[0]);
      // While the child kept its own copy of this end, its read below would never see the pipe
      // close.
      close(stop_[1]);
      char signal = 0;
      std::optional<Database> db;
      try {
        // Opened after the fork, since an SQLite connection must not be carried into a child.
        db.emplace(save, Database::Mode::Write);
        db->Execute("BEGIN EXCLUSIVE");
        signal = 1;
      } catch (...) {
      }
      std::ignore = write(ready[1], &signal, 1);
      std::ignore = read(stop_[0], &signal, 1);
      // Leaves without running the destructors and exit handlers copied from the test process. The
      // lock goes with the process.
      _exit(0);
    }
    // With this end closed, a child that dies early makes the read return at once, and the signal
    // stays 0.
    close(ready[1]);
    close(stop_[0]);
    char signal = 0;
    std::ignore = read(ready[0], &signal, 1);
    close(ready[0]);
    EXPECT_EQ(signal, 1) << "the other program got no lock";
  }
  ~OtherProgram() {
    close(stop_[1]);
    // Waits until the child is gone, so the lock is free when the destructor returns.
    waitpid(child_, nullptr, 0);
  }

 private:
  pid_t child_ = -1;
  int stop_[2] = {-1, -1};
};

class SaveFileTest : public DataFixture {
 protected:
  SaveFileTest() {
    RunSetup();
    box().AddHavings(HaveID::IQ, 55);
    // Leaves the save closed, as tests replace its file or lock it from outside.
    box().Close();
    box().SetErrorListener([this](const StorageError& error) {
      heard.push_back(error.kind());
      EXPECT_THAT(error.what(), testing::HasSubstr(saveFile.string() + " "));
    });
  }

  Files FolderContents() const {
    Files files;
    for (const fs::path& file : fs::directory_iterator(saveFolder))
      files[file.filename()] = ReadFile(file);
    // Merely reading a database leaves an empty log.
    std::erase_if(
        files, [](const auto& file) { return file.first == "save.db-wal" && file.second.empty(); });
    return files;
  }

  // Expects a closed box and nothing heard so far. Setup, a read and a write all meet the same
  // fault, yet the listener is told once. The exchange empties the list for the next call, and the
  // Close at the end lets the box try the file afresh.
  void ExpectRefusal(Kind kind) {
    const Files before = FolderContents();
    SaveSetup setup;
    Run(setup);
    EXPECT_TRUE(setup.hasFailed());
    EXPECT_FALSE(box().GetBoxVersion());
    EXPECT_THROW(box().AddHavings(HaveID::IQ, 1), StorageError);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(kind));
    EXPECT_TRUE(FolderContents() == before);
    box().Close();
  }

  std::vector<Kind> heard;
};

TEST_F(SaveFileTest, AWriteIsOnDiskWhenItsCallReturns) {
  box().AddHavings(HaveID::IQ, 1);
  // Copied while the box is still open, so the copy is what a kill at this moment would leave.
  fs::copy(saveFolder, scratch / "killed");
  EXPECT_EQ(SaveFile(scratch / "killed").db().Number("SELECT Haves FROM Havings WHERE ID = 0"), 56);
}

// A stand-in for the wait for the disk, which fails with EIO after its first `kFine` calls.
std::atomic<int> waits = 0;
constexpr int kFine = 2;
// Calls 1 and 2 really sync; the third and later ones fail.
int CountedSync(int descriptor) {
  if (waits++ < kFine) return fdatasync(descriptor);
  errno = EIO;
  return -1;
}

TEST_F(SaveFileTest, TheDiskIsWaitedForAfterCommitsAndAFailedWaitIsToldAtTheNextWrite) {
  Database db(scratch / "synced.db", Database::Mode::Create);
  db.Execute("PRAGMA journal_mode = WAL");
  waits = 0;
  db.SyncAfterCommits(CountedSync);
  db.Execute("CREATE TABLE Numbers (Value INTEGER)");
  // Polls once a millisecond for about five seconds, as the sync runs apart from the commit.
  const auto waitFor = [](int count) {
    for (int tries = 0; waits < count && tries < 5000; ++tries) usleep(1000);
    return waits >= count;
  };
  ASSERT_TRUE(waitFor(1)) << "no wait after a commit";
  // Creating the table used the first wait. Value 0 uses the second and value 1 the third, which
  // fails and ends the loop. Waiting after each insert ties each sync to one commit.
  for (int value = 0; waits <= kFine; ++value) {
    const int before = waits;
    db.Execute("INSERT INTO Numbers VALUES (?)", {value});
    ASSERT_TRUE(waitFor(before + 1)) << "no wait after commit " << value;
  }
  try {
    // This write carries the news of the earlier failure and is itself not kept, as the last check
    // shows.
    db.Execute("INSERT INTO Numbers VALUES (99)");
    ADD_FAILURE() << "the failed wait was not told";
  } catch (const StorageError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("synced.db"));
  }
  // Told once: what was committed stays, and writing goes on.
  EXPECT_EQ(db.Execute("INSERT INTO Numbers VALUES (100)"), 1);
  EXPECT_FALSE(db.Exists("SELECT 1 FROM Numbers WHERE Value = 99"));
}

// A purchase says it was kept only after this, so its failure must come now, not at a later write.
TEST_F(SaveFileTest, AFailedWaitForTheDiskIsToldBeforeTheGameGoesOn) {
  box().AddHavings(HaveID::IQ, 1);
  // Its sync runs on in the background, and must not meet the failing disk.
  box().WaitForDisk();
  {
    const FailingDisk failing;
    box().AddHavings(HaveID::IQ, 1);
    EXPECT_THROW(box().WaitForDisk(), StorageError);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Kind::Other));
    // Only the outermost waits, once all is committed.
    EXPECT_THROW(box().Transaction([this] {
      box().Transaction([] { box().AddHavings(HaveID::IQ, 1); });
      // The inner transaction has ended here, but no wait has failed yet.
      EXPECT_THAT(heard, IsEmpty());
    }),
                 StorageError);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(Kind::Other));
  }
  box().Transaction([] { box().AddHavings(HaveID::IQ, 1); });
  box().WaitForDisk();
  EXPECT_THAT(heard, IsEmpty());
  // 55 plus four writes. The two whose wait failed were committed and still count.
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 59);
}

// What a player gained is shown once the outermost transaction is on the disk, and never if not.
TEST_F(SaveFileTest, AGainIsShownOnlyOnceItIsKept) {
  box().WaitForDisk();
  std::vector<std::string> shown;
  // With no transaction open and nothing left to wait for, this runs at once.
  box().WhenKept([&] { shown.push_back("outside"); });
  box().Transaction([&] {
    box().Transaction([&] {
      box().AddHavings(HaveID::IQ, 1);
      box().WhenKept([&] { shown.push_back("inner"); });
    });
    EXPECT_THAT(shown, ElementsAre("outside")) << "the outer transaction is still open";
    box().WhenKept([&] { shown.push_back("outer"); });
  });
  EXPECT_THAT(shown, ElementsAre("outside", "inner", "outer"));
  {
    const FailingDisk failing;
    EXPECT_THROW(box().Transaction([&] {
      box().AddHavings(HaveID::IQ, 1);
      box().WhenKept([&] { shown.push_back("lost"); });
    }),
                 StorageError);
  }
  // Would run "lost" if the failed transaction had left it queued.
  box().Transaction([] {});
  EXPECT_THAT(shown, ElementsAre("outside", "inner", "outer"));
  heard.clear();
}

// The log of a save that is never closed is still folded into the file, and stays short.
TEST_F(SaveFileTest, ALongSessionKeepsTheLogShort) {
  {
    SaveFile save(scratch / "long");
    save.db().Execute("CREATE TABLE Blobs (Value BLOB)");
    // Writes 9.6 million bytes in 600 commits. A log that was never folded in would exceed the
    // limit checked below.
    for (int commit = 0; commit < 600; ++commit) {
      save.db().Execute("INSERT INTO Blobs VALUES (zeroblob(16000))");
    }
    // Measured while the save is open, as closing it would fold the log in anyway.
    EXPECT_LT(fs::file_size(scratch / "long/save.db-wal"), 6'000'000);
    EXPECT_GT(fs::file_size(scratch / "long/save.db"), 6'000'000);
  }
  EXPECT_EQ(SaveFile(scratch / "long").db().Number("SELECT COUNT(*) FROM Blobs"), 600);
}

// An unset or relative XDG_DATA_HOME means the usual default.
TEST_F(SaveFileTest, TheGameKeepsItsSaveWhereTheDesktopSays) {
  setenv("XDG_DATA_HOME", (scratch / "xdg").c_str(), 1);
  const fs::path folder = FindFolders().data;
  EXPECT_EQ(folder, scratch / "xdg/whisker-wits");
  const SaveFile save(folder);
  EXPECT_TRUE(fs::exists(folder / "save.db"));

  for (const char* chosen : {"", "xdg"}) {
    setenv("XDG_DATA_HOME", chosen, 1);
    EXPECT_TRUE(FindFolders().data.string().ends_with("/.local/share/whisker-wits")) << chosen;
  }
  unsetenv("XDG_DATA_HOME");
  EXPECT_TRUE(FindFolders().data.string().ends_with("/.local/share/whisker-wits"));
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptUntilItIsSetAside) {
  const std::string good = ReadFile(saveFile);
  EditSave({"DELETE FROM BoxVersion"});
  // In turn: no version row, an empty file, plain text, half a save, and a valid save with 4096
  // bytes overwritten from offset 12288.
  const std::string damages[] = {ReadFile(saveFile), "", "not a database at all",
                                 good.substr(0, good.size() / 2),
                                 std::string(good).replace(3 * 4096, 4096, 4096, '\x5a')};
  std::vector<fs::path> kept;
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(kept.size());
    box().Close();
    WriteFile(saveFile, damaged);
    ExpectRefusal(Kind::Damaged);
    kept.push_back(box().SetDamagedSaveAside());
    RunSetup();
    EXPECT_EQ(box().GetHavings(HaveID::IQ), 0);
  }
  // Checked after the loop, so a save set aside later must not have replaced an earlier one.
  for (std::size_t i = 0; i < kept.size(); ++i) EXPECT_TRUE(ReadFile(kept[i]) == damages[i]) << i;
}

// Neither may pass for an old save, whose upgrade resets the player's wins and IQ, nor for a
// current one: a newer release may have changed what a column means.
TEST_F(SaveFileTest, AVersionOrTableThatNoReleaseWroteIsRefused) {
  const std::string good = ReadFile(saveFile);
  // Code 14 is the closest number that must count as newer. Zero, negative numbers, text and
  // fractions count as damage, and so does a missing table, even under the older version 5.
  const std::pair<std::vector<std::string>, Kind> cases[] = {
      {{"UPDATE BoxVersion SET Code = 99"}, Kind::Newer},
      {{"UPDATE BoxVersion SET Code = 14"}, Kind::Newer},
      {{"UPDATE BoxVersion SET Code = 0"}, Kind::Damaged},
      {{"UPDATE BoxVersion SET Code = -1"}, Kind::Damaged},
      {{"UPDATE BoxVersion SET Code = 'thirteen'"}, Kind::Damaged},
      {{"UPDATE BoxVersion SET Code = 12.5"}, Kind::Damaged},
      {{"DROP TABLE NewCats"}, Kind::Damaged},
      {{"UPDATE BoxVersion SET Code = 5", "DROP TABLE UserCheck"}, Kind::Damaged},
  };
  for (const auto& [edits, kind] : cases) {
    SCOPED_TRACE(edits.back());
    WriteFile(saveFile, good);
    EditSave(edits);
    ExpectRefusal(kind);
  }
  WriteFile(saveFile, good);
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 55);
}

TEST_F(SaveFileTest, ASaveFarDownTheTreeOpensAndKeepsItsLogBesideIt) {
  // The path grows past the 512 bytes that SQLite's own Unix file layer allows, in steps short
  // enough for a single folder name.
  fs::path deep = scratch;
  while (deep.string().size() < 700) deep /= std::string(60, 'd');
  {
    SaveFile save(deep);
    save.db().Execute("INSERT INTO Havings (ID, Haves) VALUES (0, 7)");
    EXPECT_GT(fs::file_size(deep / "save.db-wal"), 0);
    fs::copy(deep, scratch / "killed");
  }
  EXPECT_EQ(SaveFile(scratch / "killed").db().Number("SELECT Haves FROM Havings"), 7);
  EXPECT_EQ(SaveFile(deep).db().Number("SELECT Haves FROM Havings"), 7);

  while (deep.string().size() < PATH_MAX) deep /= std::string(200, 'd');
  try {
    SaveFile save(deep);
    ADD_FAILURE() << "a path beyond the system's limit was opened";
  } catch (const StorageError& error) {
    EXPECT_EQ(error.kind(), Kind::Other) << error.what();
    EXPECT_THAT(error.what(), testing::HasSubstr("too long"));
  }
}

TEST_F(SaveFileTest, TheLogOfADamagedSaveGoesAsideWithIt) {
  box().AddHavings(HaveID::IQ, 1);
  // Taken before Close, while the newest write is still in the log. Writing these files back
  // afterwards restores the state of a killed game, now with a ruined page.
  Files killed = FolderContents();
  box().Close();
  killed["save.db"].replace(3 * 4096, 4096, 4096, '\x5a');
  for (const auto& [name, bytes] : killed) WriteFile(saveFolder / name, bytes);

  ExpectRefusal(Kind::Damaged);
  // Appends to the file name itself, so the log is sought beside the save that was set aside.
  EXPECT_TRUE(ReadFile(box().SetDamagedSaveAside() += "-wal") == killed.at("save.db-wal"));
}

TEST_F(SaveFileTest, ASecondCopyOfTheGameCanTouchNothing) {
  {
    const SaveFile firstCopy(saveFolder);
    ExpectRefusal(Kind::Locked);
    // Setting the save aside is refused as well, since the first copy is still using it.
    EXPECT_THROW(box().SetDamagedSaveAside(), StorageError);
  }
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 55);
}

TEST_F(SaveFileTest, AnotherProgramThatHoldsTheSaveLocksItToo) {
  {
    const OtherProgram other(saveFile);
    ExpectRefusal(Kind::Locked);
  }
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 55);
}

TEST_F(SaveFileTest, AReadOnlyFolderOrFileIsRefused) {
  // When the superuser steps down, the other user must still be able to reach and read the save,
  // so that writing is all the ban takes away.
  for (const fs::path& path : {scratch, saveFolder, saveFile})
    fs::permissions(path, fs::perms::all);
  for (const fs::path& path : {saveFolder, saveFile}) {
    const WriteBan ban(path);
    ExpectRefusal(Kind::ReadOnly);
  }
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 55);
}

TEST_F(SaveFileTest, AFullDiskLosesOnlyTheWriteThatFailed) {
  box().AddHavings(HaveID::IQ, 1);
  {
    const FullDisk full;
    EXPECT_THROW(box().AddHavings(HaveID::IQ, 1), StorageError);
    EXPECT_THROW(box().Transaction([] { box().SetStages_Win(1); }), StorageError);
    EXPECT_THAT(heard, ElementsAre(Kind::DiskFull, Kind::DiskFull));
    // Reading still works on the full disk, and the failed transaction left no win behind.
    EXPECT_THAT(box().GetStages_List_Win(), IsEmpty());
  }
  box().Transaction([] { box().AddHavings(HaveID::IQ, 1); });
  box().Close();
  // 55 plus the first and the last write; the one made on the full disk is missing.
  EXPECT_EQ(box().GetHavings(HaveID::IQ), 57);
}

TEST_F(SaveFileTest, AFullDiskLeavesNoHalfMadeSave) {
  fs::remove(saveFile);
  {
    const FullDisk full;
    // The folder must be unchanged after the failure, so no partly written save may remain to
    // block the setup that follows.
    ExpectRefusal(Kind::DiskFull);
  }
  RunSetup();
}

}  // namespace
}  // namespace ww
