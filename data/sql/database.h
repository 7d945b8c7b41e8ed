#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/sql/record.h"
#include "data/sql/storage_error.h"

struct sqlite3;

namespace ww {

// The value of one `?`. It only refers to a text, so it must not outlive the call it is made for.
struct SqlValue {
  SqlValue(int number) : value(number) {}
  SqlValue(double number) : value(number) {}
  SqlValue(const char* text) : value(text) {}
  SqlValue(std::string_view text) : value(text) {}
  SqlValue(const std::string& text) : value(text) {}
  template <class Enum>
  requires std::is_enum_v<Enum> SqlValue(Enum number) : value(static_cast<int>(number)) {}

  std::variant<int, double, std::string_view> value;
};

using SqlValues = std::vector<SqlValue>;

// A connection that reads rows into records. Each text is prepared once and kept, so values are
// always bound, never pasted in. Every failure is a StorageError.
class Database {
 public:
  enum class Mode { Read, Write, Create };

  Database(std::filesystem::path file, Mode mode);
  ~Database();

  // Gives the number of rows that an INSERT, UPDATE or DELETE changed.
  int Execute(std::string_view sql, const SqlValues& values = {});

  template <class Record>
  std::vector<Record> List(std::string_view sql, const SqlValues& values = {}) {
    std::vector<Record> records;
    Cursor rows(*this, sql, values);
    while (rows.Next()) rows.Read(Record::kColumns, records.emplace_back().fields());
    return records;
  }

  template <class Record>
  std::optional<Record> First(std::string_view sql, const SqlValues& values = {}) {
    std::optional<Record> record;
    Cursor rows(*this, sql, values);
    if (rows.Next()) rows.Read(Record::kColumns, record.emplace().fields());
    return record;
  }

  // One field of the first record, or `otherwise` when there is none.
  template <class Record, class T>
  T Field(T Record::*field, std::type_identity_t<T> otherwise, std::string_view sql,
          const SqlValues& values = {}) {
    std::optional<Record> record = First<Record>(sql, values);
    return record ? std::move((*record).*field) : std::move(otherwise);
  }

  // The first column of the first row.
  std::optional<int> Number(std::string_view sql, const SqlValues& values = {});
  std::optional<std::string> Text(std::string_view sql, const SqlValues& values = {});
  bool Exists(std::string_view sql, const SqlValues& values = {});
  bool HasTable(std::string_view name);

  // Keeps all that `writes` does or, if it throws, nothing. Transactions nest.
  void Transaction(const std::function<void()>& writes);
  // Returns once all that was committed is on the disk, or throws why it may not be. Inside a
  // transaction it waits when the outermost one has been committed, and that one throws.
  void WaitForDisk();

  // Commits without waiting for the disk: after each, a thread of its own waits for the write-ahead
  // log to reach it. A killed process loses nothing that was committed, a power cut no more than
  // the last moment's; a failure of that wait is thrown by WaitForDisk or the next Execute. `sync`
  // stands in for fdatasync in tests. The database must be in WAL mode.
  void SyncAfterCommits(int (*sync)(int descriptor) = nullptr);
  // Whether closing folds the write-ahead log into the file. Until then, reading changes neither.
  void SetTidyOnClose(bool isTidy);
  // Told of each failure just before it is thrown.
  void SetErrorListener(std::function<void(const StorageError&)> listener);

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Statement;
  class LogSyncer;
  class Folder;

  // One run of a statement.
  class Cursor {
   public:
    Cursor(Database& database, std::string_view sql, const SqlValues& values);
    Cursor(const Cursor&) = delete;
    ~Cursor();

    bool Next();
    void Read(int column, RecordField field) const;
    void Read(std::string_view names, std::span<const RecordField> fields) const;

   private:
    Database& database_;
    Statement& statement_;
  };

  template <class T>
  std::optional<T> Value(std::string_view sql, const SqlValues& values);
  Statement& Prepare(std::string_view sql);
  void RollBack();
  // `systemError` is the cause that the system gave last, if SQLite has not kept its own.
  StorageError LastError(int systemError = 0) const;
  [[noreturn]] void Fail(const StorageError& error) const;

  std::filesystem::path file_;
  std::unique_ptr<Folder> folder_;  // Only for a long path.
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
  std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
  // Stopped before the connection closes, which deletes the log.
  std::unique_ptr<LogSyncer> logSyncer_;
  std::function<void(const StorageError&)> errorListener_;
  int transactionDepth_ = 0;
  bool isDiskWaitDue_ = false;
};

}  // namespace ww
