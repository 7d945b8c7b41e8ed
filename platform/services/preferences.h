#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace ww {

// Named integers that outlast the run, apart from the save.
class Preferences {
 public:
  // With an empty folder nothing is written. A damaged file is read as far as it makes sense.
  explicit Preferences(const std::filesystem::path& folder);

  // Gives 0 for a key that was never set.
  int GetInt(const std::string& key) const;
  // Gives false if the value could not be written, and then keeps it for this run only.
  bool SetInt(const std::string& key, int value);

 private:
  std::filesystem::path file_;
  std::map<std::string, int> values_;
};

}  // namespace ww
