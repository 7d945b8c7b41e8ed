/*
 * Turns failures into a StorageError whose message names the file, a plain explanation of its
 * kind, and the detail.
 */
#include "data/sql/storage_error.h"

#include <fmt/format.h>

#include <cerrno>

namespace ww {
namespace {

using Kind = StorageError::Kind;

const char* Explain(Kind kind) {
  switch (kind) {
    case Kind::Damaged:
      return "is damaged";
    case Kind::Newer:
      return "is from a newer version of the game";
    case Kind::Locked:
      return "is in use by another program";
    case Kind::ReadOnly:
      return "is read-only";
    case Kind::DiskFull:
      return "is on a full disk";
    case Kind::Other:
      break;
  }
  return "cannot be used";
}

// Looks only at the number, so the code must carry an errno value. ENOSPC gives DiskFull, and an
// unlisted one gives Other.
Kind KindOf(std::error_code code) {
  switch (code.value()) {
    case EWOULDBLOCK:
      return Kind::Locked;
    case EACCES:
    case EPERM:
    case EROFS:
      return Kind::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // The file may grow no more, as under a size limit.
      return Kind::DiskFull;
    default:
      return Kind::Other;
  }
}

}  // namespace

// The base is initialised before the members, so the message reads `file` before `file_` takes it
// over by the move. Swapping that order would leave the path empty.
StorageError::StorageError(Kind kind, std::filesystem::path file, const std::string& detail)
    : runtime_error(fmt::format("{} {}: {}", file.string(), Explain(kind), detail)),
      kind_(kind),
      file_(std::move(file)),
      detail_(detail) {}

StorageError::StorageError(std::error_code code, std::filesystem::path file)
    : StorageError(KindOf(code), std::move(file), code.message()) {}

}  // namespace ww
