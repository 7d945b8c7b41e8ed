#pragma once

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace ww {

// While it lives, SQLite's writes find no room.
class FullDisk {
 public:
  FullDisk() { Replace(reinterpret_cast<sqlite3_syscall_ptr>(&Refuse)); }
  ~FullDisk() { Replace(nullptr); }

 private:
  static ssize_t Refuse(int, const void*, size_t, off_t) {
    errno = ENOSPC;
    return -1;
  }

  static void Replace(sqlite3_syscall_ptr call) {
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    for (const char* name : {"write", "pwrite", "pwrite64"}) {
      if (system->xGetSystemCall(system, name)) system->xSetSystemCall(system, name, call);
    }
  }
};

}  // namespace ww
