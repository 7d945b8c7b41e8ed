/*
 * Switches the renderer's mode on the launcher's behalf.
 */
#include "engine/core/engine.h"
#include "engine/draw/renderer.h"
#include "programs/launcher.h"

namespace ww {

void DrawAsAWindowDoes() { Service<Renderer>().SetMakingAside(true); }

}  // namespace ww
