#pragma once

#include "engine/core/component.h"

namespace ww {

// Adds the cat food to the save, shows it in the top bar and in a popup beside this one, and tells
// analytics of its source.
void GrantCatfood(const Component& popup, int count, std::string_view source);
// The same for a watched ad.
void GrantAdCatfood(const Component& popup, int count, std::string_view source,
                    const std::string& adPosition);

}  // namespace ww
