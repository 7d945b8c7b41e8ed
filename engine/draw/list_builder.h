#pragma once

#include "engine/draw/art_placer.h"
#include "engine/draw/draw_list.h"

namespace ww {

// Adds what shows of the world's tree on a screen of that many pixels. With `foresees`, the
// pictures of what is hidden beneath active objects are also handed to the placer to foresee.
void BuildDrawList(const PixelRect& screen, ArtPlacer& placer, DrawList& list,
                   bool foresees = false);

}  // namespace ww
