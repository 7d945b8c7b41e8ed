/*
 * Opens the save on demand and runs version, table and transaction work on it. Operations reach
 * the database through db(), which calls Open and throws the remembered error if that failed.
 * Transaction and WhenKept share a nesting count and a queue of callbacks held back until the
 * outermost transaction succeeds.
 */
#include "data/box_manager.h"

#include "data/save/save_file.h"
#include "data/save/schema.h"
#include "data/sql/rows.h"
#include "engine/core/type.h"
#include "platform/device.h"

namespace ww {

WW_COMPONENT(BoxManager);

BoxManager::BoxManager() = default;
BoxManager::~BoxManager() = default;

void BoxManager::SetErrorListener(std::function<void(const StorageError&)> listener) {
  errorListener_ = std::move(listener);
}

void BoxManager::Close() {
  file_.reset();
  openError_.reset();
}

std::filesystem::path BoxManager::SetDamagedSaveAside() {
  // Read before Close, which clears openError_.
  const bool isNewer = openError_ && openError_->kind() == StorageError::Kind::Newer;
  Close();
  return SaveFile::SetAside(CurrentDevice().folders().data, isNewer ? "newer" : "damaged");
}

bool BoxManager::Open() {
  // Either outcome is final until Close: a remembered error gives false again without another
  // attempt or report.
  if (file_ || openError_) return !openError_;
  const auto tell = [this](const StorageError& error) {
    if (errorListener_) errorListener_(error);
  };
  try {
    file_ = std::make_unique<SaveFile>(CurrentDevice().folders().data);
    file_->db().SetErrorListener(tell);
    return true;
  } catch (const StorageError& error) {
    // Stored before the listener is told, so that openError() already answers inside it.
    openError_ = error;
    Log("Cannot open the save: {}", error.what());
    tell(error);
    return false;
  }
}

Database& BoxManager::db() {
  if (!Open()) throw openError_.value();
  return file_->db();
}

void BoxManager::Transaction(const std::function<void()>& writes) {
  // Opening comes before the count goes up; if it throws, transactions_ stays balanced.
  Database& save = db();
  ++transactions_;
  try {
    save.Transaction([&] {
      writes();
      // Asked for inside the transaction, so the wait belongs to its commit.
      save.WaitForDisk();
    });
  } catch (...) {
    if (--transactions_ == 0) kept_.clear();
    throw;
  }
  if (--transactions_ > 0) return;
  // The exchange empties kept_ first, so a callback may start a transaction of its own without
  // changing the list being walked.
  for (const auto& show : std::exchange(kept_, {})) show();
}

void BoxManager::WhenKept(std::function<void()> show) {
  if (transactions_ == 0) return show();
  kept_.push_back(std::move(show));
}

void BoxManager::WaitForDisk() { db().WaitForDisk(); }

std::optional<BoxVersion> BoxManager::GetBoxVersion() {
  if (!Open()) return std::nullopt;
  return db().First<BoxVersion>("SELECT idx, Code, Version, RecDate FROM BoxVersion WHERE idx = 1");
}

void BoxManager::SyncBoxVersion(int code, std::string_view version, std::string_view date) {
  Sync(db(), "BoxVersion", {{"idx", 1}}, {{"Code", code}, {"Version", version}, {"RecDate", date}});
}

bool BoxManager::IsOldUser() {
  return db().Field(&UserCheck::OldUser, 0, "SELECT idx, OldUser FROM UserCheck WHERE idx = 1") !=
         0;
}

void BoxManager::SyncOldUser(int oldUser) {
  Sync(db(), "UserCheck", {{"idx", 1}}, {{"OldUser", oldUser}});
}

// A save that does not open also ends as Failed, because db() throws inside the try.
TableCreation BoxManager::TryCreateTable(std::string_view name) {
  try {
    if (db().HasTable(name)) return TableCreation::AlreadyThere;
    CreateSaveTable(db(), name);
    return TableCreation::Created;
  } catch (const StorageError& error) {
    LogError("Cannot create the table {}: {}", name, error.what());
    return TableCreation::Failed;
  }
}

}  // namespace ww
