#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ww {

// A database file could not be read or written. Whatever failed has changed nothing, but for a
// failed wait for the disk, which may have lost what was committed before it.
class StorageError : public std::runtime_error {
 public:
  // `Newer` is a save of a later release, which this one must not touch.
  enum class Kind { Damaged, Newer, Locked, ReadOnly, DiskFull, Other };

  StorageError(Kind kind, std::filesystem::path file, const std::string& detail);
  // For a failed system call.
  StorageError(std::error_code code, std::filesystem::path file);

  Kind kind() const { return kind_; }
  const std::filesystem::path& file() const { return file_; }
  // The cause alone, without the file.
  const std::string& detail() const { return detail_; }

 private:
  Kind kind_;
  std::filesystem::path file_;
  std::string detail_;
};

}  // namespace ww
