#pragma once

#include <algorithm>
#include <string_view>

namespace ww {

// Whether `address` may be handed to the browser.
inline bool IsWebAddress(std::string_view address) {
  return (address.starts_with("https://") || address.starts_with("http://")) &&
         std::ranges::none_of(address, [](unsigned char c) { return c <= ' '; });
}

}  // namespace ww
