#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ww {

// The end of an error about an unknown name: "; did you mean a or b?", or nothing.
std::string NearMisses(std::string_view name, const std::vector<std::string>& known);

}  // namespace ww
