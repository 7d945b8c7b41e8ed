#include "tests/support/failing_disk.h"

#include <dlfcn.h>

#include <cerrno>

// Stands in for the system's, which the test programs reach through it. Its header names the
// parameter as the library's own code does.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name)
extern "C" int fdatasync(int descriptor) {
  if (ww::FailingDisk::isFailing) {
    errno = EIO;
    return -1;
  }
  static const auto system = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return system(descriptor);
}
