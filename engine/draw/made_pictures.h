#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/draw/bitmap.h"

namespace ww {

// Pictures already made, by the document that made them, for a process that starts one engine after
// another on the same pictures. Each engine's own cache still decides what it shows; this only
// spares making the same pixels again. It is off until given a budget: a process with a single
// engine has no use for it.
namespace made_pictures {

// The most that is kept, counting documents and pixels; 0 keeps none. Those least lately asked for
// go first.
void SetBudget(size_t bytes);
bool IsOn();

// What was made from `key`, which holds all that decides the pixels, if it is kept. Any thread may
// ask and keep.
std::optional<Bitmap> Find(const std::string& key);
void Keep(const std::string& key, const Bitmap& bitmap);

}  // namespace made_pictures
}  // namespace ww
