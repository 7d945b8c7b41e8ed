// Game 10056: the hourglass runs far quicker than any count; the player stops it first.
#pragma once

#include "engine/core/object.h"

namespace ww {

class SandglassTimer;

class CustomH56PauseTime final : public Component {
 public:
  Ref<SandglassTimer> game;

  static void Describe(Type<CustomH56PauseTime>& type);

  void TimeStop();
};

}  // namespace ww
