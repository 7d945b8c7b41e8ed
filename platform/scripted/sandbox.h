#pragma once

#include <filesystem>

#include "platform/device.h"

namespace ww {

// The folder that holds the running program's bin/ and share/.
std::filesystem::path BuildFolder();

// A throwaway folder for a run's save and logs. It is removed with this object.
class Sandbox {
 public:
  Sandbox();
  ~Sandbox();
  Sandbox(const Sandbox&) = delete;
  Sandbox& operator=(const Sandbox&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Resources are looked for in its own `resources` folder, then among the tests', then the game's.
  Folders folders() const;

 private:
  std::filesystem::path path_;
};

}  // namespace ww
