#pragma once

#include "engine/draw/art_placer.h"
#include "engine/draw/draw_list.h"

namespace ww {

// Adds what shows of the world's tree on a screen of that many pixels. What is wholly hidden by
// opaque items above it, as `covered` finds, is left out.
void BuildDrawList(const PixelRect& screen, ArtPlacer& placer, CoverGrid& covered, DrawList& list);

}  // namespace ww
