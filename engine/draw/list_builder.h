#pragma once

#include "engine/draw/art_placer.h"
#include "engine/draw/draw_list.h"

namespace ww {

// Adds what shows of the world's tree on a screen of that many pixels.
void BuildDrawList(const PixelRect& screen, ArtPlacer& placer, DrawList& list);

}  // namespace ww
