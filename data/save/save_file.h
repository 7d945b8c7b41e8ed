#pragma once

#include <filesystem>
#include <string_view>

#include "data/sql/database.h"

namespace ww {

// The save on disk, open and for this process alone. Every failure is a StorageError, and leaves an
// existing save as it was.
class SaveFile {
 public:
  static constexpr const char* kName = "save.db";

  // Makes the folder and a blank save where they are missing.
  explicit SaveFile(const std::filesystem::path& folder);

  // Gives the folder's save, which must be closed, a name with `why` that is not taken, and returns
  // that.
  static std::filesystem::path SetAside(const std::filesystem::path& folder, std::string_view why);

  Database& db() { return db_; }

 private:
  // Locks the folder, not the file, so that it also covers making and renaming the save.
  class FolderLock {
   public:
    explicit FolderLock(const std::filesystem::path& save);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    // Renames a file of the folder so that a power cut cannot undo it.
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;

   private:
    int descriptor_;
  };

  std::filesystem::path Provide(const std::filesystem::path& save) const;

  FolderLock lock_;
  Database db_;
};

}  // namespace ww
