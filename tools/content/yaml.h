// Reads YAML into values that know their file and line.
//
// Only `true` and `false` are bools. Quoted scalars and numbers with leading zeros stay text, map
// keys keep their spelling, and a key that comes twice is an error. Errors are DataErrors.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/data.h"

namespace ww {

// `name` is what errors call the text.
Data ParseYaml(const std::string& text, std::string name);
// Errors call the file by `name`, or else by its path.
Data ReadYaml(const std::filesystem::path& file, std::string name = {});

}  // namespace ww
