#pragma once

#include "engine/core/component.h"

namespace ww {

// Pays for a watched ad, and shows that in the top bar and in a popup beside this one. Analytics
// knows the cat food by its `source`, and the ad by its position.
void GrantAdCatfood(const Component& popup, int count, std::string_view source,
                    const std::string& adPosition);
// The same for a popup that shows it in its own way.
void PayAdCatfood(int count, std::string_view source, const std::string& adPosition);

}  // namespace ww
