#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace ww {

// A database file could not be read or written. Whatever failed has changed nothing.
class StorageError : public std::runtime_error {
 public:
  enum class Kind { Damaged, Locked, ReadOnly, DiskFull, Other };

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
