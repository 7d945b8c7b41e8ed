/*
 * Finds content by name in a list of folders, where an earlier folder hides the later ones, and
 * keeps the YAML that it has parsed. Find notes the paths it tries, and FindYaml goes through
 * Find.
 */
#include "tools/content/sources.h"

#include "tools/content/files.h"
#include "tools/content/yaml.h"

namespace ww {

namespace fs = std::filesystem;

fs::path ProjectFolder() { return WW_PROJECT_FOLDER; }

std::string DisplayName(const fs::path& file) {
  const std::string relative = file.lexically_relative(ProjectFolder());
  return relative.empty() || relative.starts_with("..") ? file.string() : relative;
}

std::optional<fs::path> Sources::Find(const std::string& name) {
  for (const fs::path& folder : folders_) {
    fs::path file = folder / name;
    // Noted before the test, so that a file which later appears in an earlier folder counts as a
    // change.
    Note(file);
    if (std::error_code ignored; is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

const Data* Sources::FindYaml(const std::string& name) {
  // Runs even for a file parsed already, so that each job that uses it has it noted.
  const std::optional<fs::path> file = Find(name);
  if (!file) return nullptr;
  auto found = parsed_.find(name);
  if (found == parsed_.end()) {
    found = parsed_.emplace(name, ReadYaml(*file, DisplayName(*file))).first;
  }
  // Stays valid while other files are added, since a map does not move its entries.
  return &found->second;
}

std::vector<std::string> Sources::List(const std::string& subfolder,
                                       std::string_view extension) const {
  std::vector<std::string> names;
  for (const fs::path& folder : folders_) {
    for (const std::string& name : ListFiles(folder / subfolder)) {
      if (name.ends_with(extension))
        names.push_back(name.substr(0, name.size() - extension.size()));
    }
  }
  return names;
}

}  // namespace ww
