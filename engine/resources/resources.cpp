#include "engine/resources/resources.h"

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "platform/device.h"

namespace ww {
namespace {

bool StaysInside(std::string_view path) {
  if (path.find('\0') != path.npos) return false;
  return std::ranges::none_of(Split(path, '/'), [](const std::string& step) {
    return step.empty() || step == "." || step == "..";
  });
}

}  // namespace

std::optional<std::filesystem::path> Resources::Find(std::string_view path,
                                                     std::string_view extension) const {
  if (!StaysInside(path)) return std::nullopt;
  if (onLookUp) onLookUp(path, extension);
  for (const std::filesystem::path& folder : CurrentDevice().folders().resources) {
    std::filesystem::path file = folder / path;
    file += extension;
    if (std::error_code ignored; is_regular_file(file, ignored)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::ReadBytes(std::string_view path,
                                                std::string_view extension) const {
  const std::optional<std::filesystem::path> file = Find(path, extension);
  if (!file) return std::nullopt;
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  if (!stream) throw Error("cannot read {}", file->string());
  std::string bytes(static_cast<size_t>(stream.tellg()), '\0');
  stream.seekg(0);
  if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    throw Error("cannot read {}", file->string());
  }
  return bytes;
}

std::optional<Data> Resources::ReadData(std::string_view path) const {
  if (onLookUp && StaysInside(path)) onLookUp(path, ".cbor");
  if (const auto found = provided_.find(path); found != provided_.end()) return found->second;
  const std::optional<std::string> bytes = ReadBytes(path, ".cbor");
  if (!bytes) return std::nullopt;
  return Data::FromCbor(*bytes);
}

void Resources::Provide(std::string path, Data data) {
  provided_.insert_or_assign(std::move(path), std::move(data));
}

}  // namespace ww
