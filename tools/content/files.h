#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data.h"

namespace ww {

// Both throw an Error when they cannot.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. A reader sees the old file or the new one, never a part, and a
// file that already holds the bytes keeps its time.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// The bytes of a .cbor file.
std::string CborOf(const Data& data);

// Every file below the folder, if there is one, by its path from there and in order.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

}  // namespace ww
