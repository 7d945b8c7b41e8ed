/*
 * Reads, writes and lists files for the content tools, turning stream failures into errors that
 * name the file.
 */
#include "tools/content/files.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace ww {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error("cannot read {}", file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  if (exists(file) && ReadFile(file) == bytes) return;
  create_directories(file.parent_path());
  // Lies beside the target, so the rename stays within one file system, and carries the process
  // id, so two processes do not write to the same partial file.
  const std::filesystem::path partial = fmt::format("{}.{}.partial", file.string(), getpid());
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes the last bytes, so the check for failure has to come after it.
  stream.close();
  if (!stream) throw Error("cannot write {}", file.string());
  rename(partial, file);
}

std::string CborOf(const Data& data) {
  const std::vector<std::uint8_t> bytes = data.ToCbor();
  return {bytes.begin(), bytes.end()};
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  if (!is_directory(folder)) return names;
  // The empty part adds a closing slash: for a/b the prefix is 4 long, and a/b/c/d.txt becomes
  // c/d.txt.
  const size_t prefix = (folder / "").native().size();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) names.push_back(entry.path().native().substr(prefix));
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace ww
