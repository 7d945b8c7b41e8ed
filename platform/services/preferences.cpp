#include "platform/services/preferences.h"

#include <fstream>
#include <iomanip>

namespace ww {

Preferences::Preferences(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  file_ = folder / "preferences.txt";
  std::ifstream in(file_);
  std::string key;
  for (int value; in >> std::quoted(key) >> value;) values_[key] = value;
}

int Preferences::GetInt(const std::string& key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? 0 : found->second;
}

bool Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  if (file_.empty()) return true;

  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // Written beside the old file and then moved over it, so that a crash leaves one or the other.
  const std::filesystem::path draft = file_.string() + ".new";
  std::ofstream out(draft);
  for (const auto& [name, number] : values_) out << std::quoted(name) << ' ' << number << '\n';
  out.close();
  if (!out) return false;
  std::filesystem::rename(draft, file_, error);
  return !error;
}

}  // namespace ww
