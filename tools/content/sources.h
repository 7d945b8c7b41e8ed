#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/data.h"

namespace ww {

// The checkout that this program was built from.
std::filesystem::path ProjectFolder();
// What errors call a file: its path from the project's folder, if it lies there.
std::string DisplayName(const std::filesystem::path& file);

// The content as it is written, in folders of which the first that has a file wins. It notes every
// file that it looks for, found or not, since those are what a result depends on.
class Sources {
 public:
  explicit Sources(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {}

  // Find("Prefabs/Cast/Cat.yaml").
  std::optional<std::filesystem::path> Find(const std::string& name);
  // Null when there is no such file. Each file is parsed once.
  const Data* FindYaml(const std::string& name);
  // The files below a subfolder, by their paths from there and without the extension.
  std::vector<std::string> List(const std::string& subfolder, std::string_view extension) const;

  void Note(const std::filesystem::path& file) { noted_.insert(file.string()); }
  std::set<std::string> TakeNoted() { return std::exchange(noted_, {}); }

 private:
  std::vector<std::filesystem::path> folders_;
  std::map<std::string, Data> parsed_;
  std::set<std::string> noted_;
};

}  // namespace ww
