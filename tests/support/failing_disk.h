#pragma once

#include <atomic>

namespace ww {

// While it lives, every wait of this process for the disk (fdatasync) fails with EIO, as when the
// disk gives up after taking the writes into its cache.
class FailingDisk {
 public:
  FailingDisk() { isFailing = true; }
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk() { isFailing = false; }

  static inline std::atomic<bool> isFailing = false;
};

}  // namespace ww
