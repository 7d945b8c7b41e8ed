/*
 * Looks resources up by path and extension in the device's resource folders, in their order, so
 * that an earlier folder hides a later one. Find returns the file's path and ReadBytes its
 * contents; ReadData decodes CBOR, but prefers data stored through Provide. A missing resource
 * yields none, while a regular file that cannot be read or decoded throws.
 */
#include "engine/resources/resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/text.h"
#include "platform/device.h"

namespace ww {
namespace {

bool StaysInside(std::string_view path) {
  // The path reaches open as a C string, so a zero byte would cut off the extension.
  if (path.find('\0') != path.npos) return false;
  // A leading slash makes an empty first step. Joined with operator/, such an absolute path would
  // replace the folder.
  return std::ranges::none_of(Split(path, '/'), [](const std::string& step) {
    return step.empty() || step == "." || step == "..";
  });
}

// The whole file, or none when there is no regular file there.
std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
  const auto fail = [&](int error) {
    return Error("cannot read {}: {}", file.string(), std::strerror(error));
  };
  // Not blocking, should it be a pipe.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (descriptor < 0) {
    // Kept at once, since is_regular_file may overwrite errno.
    const int error = errno;
    if (std::error_code ignored; error != ENOENT && is_regular_file(file, ignored)) {
      throw fail(error);
    }
    return std::nullopt;
  }
  // Closes the descriptor on every way out, throws included.
  const std::unique_ptr<const int, void (*)(const int*)> closing(
      &descriptor, [](const int* open) { close(*open); });
  struct stat status {};
  if (fstat(descriptor, &status) != 0) throw fail(errno);
  // A directory can be opened for reading too, so it is sorted out here.
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  std::string bytes(static_cast<size_t>(status.st_size), '\0');
  // read may return fewer bytes than asked for, so it goes on until the size from fstat is
  // reached.
  for (size_t done = 0; done < bytes.size();) {
    const ssize_t got = read(descriptor, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw fail(errno);
    if (got == 0) {
      bytes.resize(done);  // It shrank meanwhile.
      break;
    }
    done += static_cast<size_t>(got);
  }
  return bytes;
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
  if (!StaysInside(path)) return std::nullopt;
  if (onLookUp) onLookUp(path, extension);
  // Opened at once rather than looked up first, so that its path is walked once.
  for (const std::filesystem::path& folder : CurrentDevice().folders().resources) {
    std::filesystem::path file = folder / path;
    file += extension;
    if (std::optional<std::string> bytes = ReadIfThere(file)) return bytes;
  }
  return std::nullopt;
}

std::optional<Data> Resources::ReadData(std::string_view path) const {
  // Told before provided_ is searched, because the listener may Provide the very data that is
  // wanted.
  if (onLookUp && StaysInside(path)) onLookUp(path, ".cbor");
  if (const auto found = provided_.find(path); found != provided_.end()) return found->second;
  const std::optional<std::string> bytes = ReadBytes(path, ".cbor");
  if (!bytes) return std::nullopt;
  try {
    return Data::FromCbor(*bytes);
  } catch (const Error& error) {
    // Named, as the player may have to say which file of the install is spoilt.
    throw Error("{}.cbor is damaged: {}", path, error.what());
  }
}

void Resources::Provide(std::string path, Data data) {
  provided_.insert_or_assign(std::move(path), std::move(data));
}

}  // namespace ww
