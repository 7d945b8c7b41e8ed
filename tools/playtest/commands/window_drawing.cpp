// Apart from the window, whose platform headers would clash with the drawing's.
#include "engine/core/engine.h"
#include "engine/draw/renderer.h"
#include "tools/playtest/commands/commands.h"

namespace ww::playtest {

void DrawAsTheGameWindowDoes() { Service<Renderer>().SetMakingAside(true); }

}  // namespace ww::playtest
