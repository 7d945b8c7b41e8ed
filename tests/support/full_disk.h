#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace ww {

// While it lives, no file of this process can grow by a byte: the kernel refuses each write past
// a file's end, as on a full disk. It needs no privilege, and binds the superuser too.
class FullDisk {
 public:
  FullDisk() {
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0) throw std::runtime_error("no file size limit");
    signal_ = signal(SIGXFSZ, SIG_IGN);  // Otherwise the refusal would end the process.
    const rlimit none = {0, before_.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::runtime_error("cannot limit file sizes");
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, signal_);
  }

 private:
  rlimit before_{};
  sighandler_t signal_ = SIG_DFL;
};

}  // namespace ww
