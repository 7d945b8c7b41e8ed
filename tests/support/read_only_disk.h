#pragma once

#include <fcntl.h>
#include <sqlite3.h>

#include <cerrno>

namespace ww {

// While it lives, SQLite may open files for reading only, as if none could be written.
class ReadOnlyDisk {
 public:
  ReadOnlyDisk() { Replace(reinterpret_cast<sqlite3_syscall_ptr>(&Open)); }
  ~ReadOnlyDisk() { Replace(nullptr); }
  ReadOnlyDisk(const ReadOnlyDisk&) = delete;
  ReadOnlyDisk& operator=(const ReadOnlyDisk&) = delete;

 private:
  static int Open(const char* path, int flags, int mode) {
    if ((flags & O_ACCMODE) != O_RDONLY) {
      errno = EACCES;
      return -1;
    }
    return open(path, flags, mode);
  }

  static void Replace(sqlite3_syscall_ptr call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    system->xSetSystemCall(system, "open", call);
  }
};

}  // namespace ww
