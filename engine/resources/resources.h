#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace ww {

// The compiled content. A look-up is exact, gives none when the resource is missing, and cannot
// leave the resource folders.
class Resources {
 public:
  // Told of each look-up before it is made. The content checker learns from it what a template
  // depends on, and may Provide the answer.
  std::function<void(std::string_view path, std::string_view extension)> onLookUp;

  // Find("Sounds/SFX/Meow", ".ogg").
  std::optional<std::filesystem::path> Find(std::string_view path,
                                            std::string_view extension) const;
  std::optional<std::string> ReadBytes(std::string_view path, std::string_view extension) const;
  std::optional<Data> ReadData(std::string_view path) const;

  // Stands in for the file. The content checker uses it for data that still knows its lines.
  void Provide(std::string path, Data data);

 private:
  std::map<std::string, Data, std::less<>> provided_;
};

}  // namespace ww
