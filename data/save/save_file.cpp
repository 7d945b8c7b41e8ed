#include "data/save/save_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "data/save/schema.h"

namespace ww {
namespace {

namespace fs = std::filesystem;

// The files in which SQLite keeps writes that are not yet in the database itself.
constexpr const char* kLogSuffixes[] = {"-wal", "-journal"};

std::error_code LastSystemError() { return {errno, std::generic_category()}; }

fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

// A link that leads nowhere counts too: its disk may only be unplugged.
bool IsThere(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(file, error);
  if (!fs::status_known(status)) throw StorageError(error, file);
  return fs::exists(status);
}

void RemoveWithLogs(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
  for (const char* suffix : kLogSuffixes) fs::remove(WithSuffix(file, suffix), ignored);
}

}  // namespace

SaveFile::FolderLock::FolderLock(const fs::path& save) {
  std::error_code error;
  fs::create_directories(save.parent_path(), error);
  if (error) throw StorageError(error, save);

  descriptor_ = open(save.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw StorageError(LastSystemError(), save);
  // A file system without such locks still has SQLite's own.
  const bool isTaken = flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  if (isTaken || faccessat(descriptor_, ".", W_OK, AT_EACCESS) != 0) {
    error = LastSystemError();
    close(descriptor_);
    throw StorageError(error, save);
  }
}

SaveFile::FolderLock::~FolderLock() { close(descriptor_); }

void SaveFile::FolderLock::Rename(const fs::path& from, const fs::path& to) const {
  std::error_code error;
  fs::rename(from, to, error);
  if (error) throw StorageError(error, from);
  fsync(descriptor_);
}

SaveFile::SaveFile(const fs::path& folder)
    : lock_(folder / kName), db_(Provide(folder / kName), Database::Mode::Write) {
  db_.SetTidyOnClose(false);
  if (const auto fault = FindSaveFault(db_)) throw *fault;
  db_.SetTidyOnClose(true);
  db_.Execute("PRAGMA journal_mode = WAL");
  db_.SyncAfterCommits();
}

fs::path SaveFile::Provide(const fs::path& save) const {
  if (IsThere(save)) {
    // SQLite would take an empty file for a new database, and delete its log.
    if (std::error_code error; fs::file_size(save, error) == 0) {
      throw StorageError(StorageError::Kind::Damaged, save, "it is empty");
    }
    return save;
  }

  const fs::path draft = WithSuffix(save, ".new");
  RemoveWithLogs(draft);
  try {
    Database db(draft, Database::Mode::Create);
    // A draft needs no journal on disk, and each wait for the disk costs milliseconds.
    db.Execute("PRAGMA journal_mode = MEMORY");
    CreateBlankSave(db);
    db.Execute("PRAGMA journal_mode = WAL");
  } catch (const StorageError& error) {
    RemoveWithLogs(draft);
    throw StorageError(error.kind(), save, error.detail());
  }
  // The log of a save that was deleted would be played into the new one.
  RemoveWithLogs(save);
  lock_.Rename(draft, save);
  return save;
}

fs::path SaveFile::SetAside(const fs::path& folder, std::string_view why) {
  const fs::path save = folder / kName;
  const FolderLock lock(save);
  fs::path aside;
  int number = 0;
  do {
    aside = folder / fmt::format("save-{}-{}.db", why, ++number);
  } while (IsThere(aside));

  // The logs go first: left behind by a cut, they would be deleted.
  for (const char* suffix : kLogSuffixes) {
    const fs::path log = WithSuffix(save, suffix);
    if (IsThere(log)) lock.Rename(log, WithSuffix(aside, suffix));
  }
  lock.Rename(save, aside);
  return aside;
}

}  // namespace ww
