#include "data/sql/database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

namespace ww {
namespace {

using Kind = StorageError::Kind;

// As SQLite does by itself.
constexpr int kLogPagesBeforeFolding = 1000;

// SQLite takes no path of more than 512 bytes, and first follows every link in it. A longer one is
// reached through a short name of its folder, which must then be taken literally.
constexpr std::size_t kLongestPlainPath = 400;

const char* LiteralPathsVfs() {
  static sqlite3_vfs vfs = *sqlite3_vfs_find("unix");
  static const bool isRegistered = [] {
    vfs.zName = "literal-paths";
    vfs.pNext = nullptr;
    vfs.xFullPathname = [](sqlite3_vfs*, const char* path, int size, char* out) {
      if (path[0] != '/' || std::strlen(path) >= static_cast<std::size_t>(size)) {
        return SQLITE_CANTOPEN;
      }
      std::strcpy(out, path);
      return SQLITE_OK;
    };
    return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  }();
  return isRegistered ? vfs.zName : nullptr;
}

int OpenFlags(Database::Mode mode) {
  if (mode == Database::Mode::Read) return SQLITE_OPEN_READONLY;
  return SQLITE_OPEN_READWRITE | (mode == Database::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

void Bind(sqlite3_stmt* statement, int at, int value) { sqlite3_bind_int(statement, at, value); }

void Bind(sqlite3_stmt* statement, int at, double value) {
  sqlite3_bind_double(statement, at, value);
}

void Bind(sqlite3_stmt* statement, int at, std::string_view value) {
  // An empty view may have no address, which would bind NULL.
  sqlite3_bind_text(statement, at, value.empty() ? "" : value.data(),
                    static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// A number past the range is read as the nearest one, not as its lowest bits.
void Store(sqlite3_stmt* statement, int column, int& field) {
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  field = static_cast<int>(std::clamp<sqlite3_int64>(value, INT_MIN, INT_MAX));
}

void Store(sqlite3_stmt* statement, int column, float& field) {
  field = static_cast<float>(sqlite3_column_double(statement, column));
}

void Store(sqlite3_stmt* statement, int column, std::string& field) {
  if (const unsigned char* text = sqlite3_column_text(statement, column)) {
    field.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
  }
}

int FindColumn(sqlite3_stmt* statement, std::string_view name) {
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    if (name == sqlite3_column_name(statement, column)) return column;
  }
  return -1;
}

}  // namespace

struct Database::Statement {
  ~Statement() { sqlite3_finalize(handle); }

  sqlite3_stmt* handle = nullptr;
  std::string_view fieldNames;  // Of the record that was last read.
  std::vector<int> columns;     // For each of its fields, or -1.
};

// Waits for the disk on its own thread, once for any number of commits that came while it waited.
class Database::LogSyncer {
 public:
  LogSyncer(std::filesystem::path log, int (*sync)(int))
      : log_(std::move(log)), sync_(sync ? sync : fdatasync), thread_([this] { Run(); }) {}
  LogSyncer(const LogSyncer&) = delete;
  ~LogSyncer() {
    {
      const std::scoped_lock lock(mutex_);
      isEnding_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  void Wake() {
    {
      const std::scoped_lock lock(mutex_);
      isDue_ = true;
      ++commits_;
    }
    wake_.notify_one();
  }

  // The cause of a wait that failed since the last call, or 0.
  int TakeFailure() { return failure_.exchange(0); }

  // Returns once the disk has been waited for since the last Wake, and gives TakeFailure.
  int WaitForAll() {
    std::unique_lock lock(mutex_);
    const std::uint64_t due = commits_;
    waited_.wait(lock, [&] { return synced_ >= due; });
    lock.unlock();
    return TakeFailure();
  }

 private:
  void Run() {
    int descriptor = -1;
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return isDue_ || isEnding_; });
      if (!std::exchange(isDue_, false)) break;
      const std::uint64_t covered = commits_;
      lock.unlock();
      if (descriptor < 0) descriptor = open(log_.c_str(), O_RDONLY | O_CLOEXEC);
      if (descriptor < 0 || sync_(descriptor) != 0) failure_ = errno ? errno : EIO;
      lock.lock();
      synced_ = covered;
      waited_.notify_all();
    }
    if (descriptor >= 0) close(descriptor);
  }

  const std::filesystem::path log_;
  int (*const sync_)(int);
  std::mutex mutex_;
  std::condition_variable wake_, waited_;
  bool isDue_ = false, isEnding_ = false;
  std::uint64_t commits_ = 0, synced_ = 0;  // Commits told by Wake, and those waited for.
  std::atomic<int> failure_ = 0;
  std::thread thread_;  // Last, so that it starts when the rest is ready.
};

// Held open for as long as the connection may name a file through it.
class Database::Folder {
 public:
  explicit Folder(const std::filesystem::path& file)
      : descriptor_(open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
  Folder(const Folder&) = delete;
  ~Folder() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  bool isOpen() const { return descriptor_ >= 0; }
  std::string ShortName(const std::filesystem::path& file) const {
    return fmt::format("/proc/self/fd/{}/{}", descriptor_, file.filename().string());
  }

 private:
  int descriptor_;
};

Database::Database(std::filesystem::path file, Mode mode)
    : file_(std::move(file)), connection_(nullptr, sqlite3_close) {
  std::string name = file_.string();
  const char* vfs = nullptr;
  if (name.size() > kLongestPlainPath) {
    folder_ = std::make_unique<Folder>(file_);
    if (!folder_->isOpen()) Fail({std::error_code(errno, std::generic_category()), file_});
    name = folder_->ShortName(file_);
    vfs = LiteralPathsVfs();
  }
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(name.c_str(), &connection, OpenFlags(mode) | SQLITE_OPEN_NOMUTEX, vfs);
  connection_.reset(connection);
  if (result != SQLITE_OK) Fail(LastError());
  // A file that cannot be written is silently opened for reading.
  if (mode != Mode::Read && sqlite3_db_readonly(connection, "main")) {
    Fail({Kind::ReadOnly, file_, "it cannot be opened for writing"});
  }
  // Keeping the lock saves system calls on every query, and a shared-memory file.
  Execute("PRAGMA locking_mode = EXCLUSIVE");
}

Database::~Database() = default;

void Database::SyncAfterCommits(int (*sync)(int)) {
  Execute("PRAGMA synchronous = NORMAL");
  logSyncer_ = std::make_unique<LogSyncer>(std::filesystem::path(file_) += "-wal", sync);
  // Called after each commit, in place of SQLite's own, which folds a long log into the file.
  sqlite3_wal_hook(
      connection_.get(),
      [](void* syncer, sqlite3* connection, const char* name, int pages) {
        if (pages >= kLogPagesBeforeFolding) {
          sqlite3_wal_checkpoint_v2(connection, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        }
        static_cast<LogSyncer*>(syncer)->Wake();
        return SQLITE_OK;
      },
      logSyncer_.get());
}

int Database::Execute(std::string_view sql, const SqlValues& values) {
  if (const int failure = logSyncer_ ? logSyncer_->TakeFailure() : 0) {
    Fail({std::error_code(failure, std::generic_category()), file_});
  }
  Cursor rows(*this, sql, values);
  while (rows.Next()) continue;
  return sqlite3_changes(connection_.get());
}

template <class T>
std::optional<T> Database::Value(std::string_view sql, const SqlValues& values) {
  std::optional<T> value;
  Cursor rows(*this, sql, values);
  if (rows.Next()) rows.Read(0, value.emplace());
  return value;
}

std::optional<int> Database::Number(std::string_view sql, const SqlValues& values) {
  return Value<int>(sql, values);
}

std::optional<std::string> Database::Text(std::string_view sql, const SqlValues& values) {
  return Value<std::string>(sql, values);
}

bool Database::Exists(std::string_view sql, const SqlValues& values) {
  return Cursor(*this, sql, values).Next();
}

bool Database::HasTable(std::string_view name) {
  return Exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name});
}

void Database::Transaction(const std::function<void()>& writes) {
  Execute("SAVEPOINT writes");
  ++transactionDepth_;
  try {
    writes();
    Execute("RELEASE writes");
  } catch (...) {
    RollBack();
    if (transactionDepth_ == 0) isDiskWaitDue_ = false;
    throw;
  }
  if (--transactionDepth_ == 0 && std::exchange(isDiskWaitDue_, false)) WaitForDisk();
}

void Database::WaitForDisk() {
  if (transactionDepth_ > 0) {
    isDiskWaitDue_ = true;
    return;
  }
  if (const int failure = logSyncer_ ? logSyncer_->WaitForAll() : 0) {
    Fail({std::error_code(failure, std::generic_category()), file_});
  }
}

// Its result is of no use: after a full disk, say, SQLite has rolled back by itself.
void Database::RollBack() {
  const char* sql = --transactionDepth_ == 0 ? "ROLLBACK" : "ROLLBACK TO writes; RELEASE writes";
  sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr);
}

void Database::SetTidyOnClose(bool isTidy) {
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, isTidy ? 0 : 1, nullptr);
}

void Database::SetErrorListener(std::function<void(const StorageError&)> listener) {
  errorListener_ = std::move(listener);
}

Database::Statement& Database::Prepare(std::string_view sql) {
  // Otherwise a caller that swallowed the failure would commit the rest piece by piece.
  if (transactionDepth_ > 0 && sqlite3_get_autocommit(connection_.get())) {
    throw StorageError(Kind::Other, file_, "an earlier failure has ended the transaction");
  }
  if (const auto known = statements_.find(sql); known != statements_.end()) return *known->second;

  auto statement = std::make_unique<Statement>();
  if (sqlite3_prepare_v3(connection_.get(), sql.data(), static_cast<int>(sql.size()),
                         SQLITE_PREPARE_PERSISTENT, &statement->handle, nullptr) != SQLITE_OK) {
    Fail(LastError());
  }
  return *statements_.emplace(sql, std::move(statement)).first->second;
}

StorageError Database::LastError(int systemError) const {
  const std::string detail = sqlite3_errmsg(connection_.get());
  switch (sqlite3_errcode(connection_.get())) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return {Kind::Damaged, file_, detail};
    case SQLITE_BUSY:
      return {Kind::Locked, file_, detail};
    case SQLITE_READONLY:
      return {Kind::ReadOnly, file_, detail};
    case SQLITE_FULL:
      return {Kind::DiskFull, file_, detail};
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      // A failed write of the log is not always recorded, yet its cause is still at hand.
      if (const int cause = sqlite3_system_errno(connection_.get()); cause || systemError) {
        return {std::error_code(cause ? cause : systemError, std::generic_category()), file_};
      }
      break;
  }
  return {Kind::Other, file_, detail};
}

void Database::Fail(const StorageError& error) const {
  if (errorListener_) errorListener_(error);
  throw error;
}

Database::Cursor::Cursor(Database& database, std::string_view sql, const SqlValues& values)
    : database_(database), statement_(database.Prepare(sql)) {
  if (std::ssize(values) != sqlite3_bind_parameter_count(statement_.handle)) {
    throw std::logic_error(fmt::format("{} values do not suit: {}", values.size(), sql));
  }
  int at = 0;
  for (const SqlValue& each : values) {
    std::visit([&](auto value) { Bind(statement_.handle, ++at, value); }, each.value);
  }
}

Database::Cursor::~Cursor() { sqlite3_reset(statement_.handle); }

bool Database::Cursor::Next() {
  const int result = sqlite3_step(statement_.handle);
  if (result == SQLITE_ROW || result == SQLITE_DONE) return result == SQLITE_ROW;
  const StorageError error = database_.LastError(errno);
  sqlite3_reset(statement_.handle);  // The listener may run queries.
  database_.Fail(error);
}

void Database::Cursor::Read(int column, RecordField field) const {
  std::visit([&](auto* target) { Store(statement_.handle, column, *target); }, field.target);
}

void Database::Cursor::Read(std::string_view names, std::span<const RecordField> fields) const {
  if (statement_.fieldNames != names) {
    statement_.fieldNames = names;
    statement_.columns.clear();
    for (std::size_t start = 0; start < names.size();) {
      const std::size_t end = std::min(names.find(", ", start), names.size());
      const std::string_view name = names.substr(start, end - start);
      statement_.columns.push_back(FindColumn(statement_.handle, {name.begin(), name.end()}));
      start = end + 2;
    }
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (statement_.columns[i] >= 0) Read(statement_.columns[i], fields[i]);
  }
}

}  // namespace ww
