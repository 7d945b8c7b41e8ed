#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ww {

// Both throw an Error when they cannot.
std::string ReadFile(const std::filesystem::path& file);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ww
