#include "platform/scripted/sandbox.h"

#include <cstdlib>
#include <stdexcept>

namespace ww {

namespace fs = std::filesystem;

fs::path BuildFolder() {
  // Not canonical(): the link still reads well after a build has replaced the running program.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

Sandbox::Sandbox() {
  std::string pattern = fs::temp_directory_path() / "whisker-wits-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
  path_ = pattern;
}

Sandbox::~Sandbox() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Folders Sandbox::folders() const {
  const fs::path share = BuildFolder() / "share";
  return {{path_ / "resources", share / "whisker-wits-tests", share / "whisker-wits"},
          path_ / "data",
          path_ / "state"};
}

}  // namespace ww
