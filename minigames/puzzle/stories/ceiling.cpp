/*
 * Registers a component that describes no fields and no messages.
 */
#include "minigames/puzzle/stories/ceiling.h"

#include "engine/core/type.h"

namespace ww {

WW_COMPONENT(CeilingCatGame);

void CeilingCatGame::Describe([[maybe_unused]] Type<CeilingCatGame>& type) {}

}  // namespace ww
