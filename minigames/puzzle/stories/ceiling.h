// The upside-down room of game 69. Its stage is wired through the kit alone; the component marks
// the stage's root so that the template names the scene it belongs to.
#pragma once

#include "engine/core/component.h"

namespace ww {

class CeilingCatGame final : public Component {
 public:
  static void Describe(Type<CeilingCatGame>& type);
};

}  // namespace ww
