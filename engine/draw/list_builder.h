#pragma once

#include "engine/draw/art_placer.h"
#include "engine/draw/draw_list.h"

namespace ww {

// Adds what shows of the world's tree on a screen of that many pixels. What is wholly hidden by
// opaque items above it, as `covered` finds, is left out. With `foresees`, the pictures of what is
// hidden beneath active objects are also handed to the placer to foresee.
void BuildDrawList(const PixelRect& screen, ArtPlacer& placer, CoverGrid& covered, DrawList& list,
                   bool foresees = false);

}  // namespace ww
