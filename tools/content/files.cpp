#include "tools/content/files.h"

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
  create_directories(file.parent_path());
  const std::filesystem::path partial = file.string() + ".partial";
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  stream.close();
  if (!stream) throw Error("cannot write {}", file.string());
  rename(partial, file);
}

}  // namespace ww
