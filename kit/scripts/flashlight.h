#pragma once

#include "kit/wiring.h"

namespace ww {

class Label;
class ObjectLimitTimeMover;

// A button for the phone's torch. The light catches the ghost, which stays caught.
class CustomGhostLightGame final : public Component {
 public:
  Ref<Label> text;  // The button's.
  Ref<Object> LightOffGhost, LightOnGhost;
  Ref<ObjectLimitTimeMover> mover;

  static void Describe(Type<CustomGhostLightGame>& type);

  void OnOffFlashLight();

  void OnStart() override { StartRoutine(CheckFlashLight()); }

 private:
  Routine CheckFlashLight();

  bool isLight_ = false;
};

// Shows what the phone says of its torch.
class CustomCheckFlahLight final : public Component {
 public:
  Ref<Label> checkOn, checkOff;  // The last status text, and "True" or "False".

  static void Describe(Type<CustomCheckFlahLight>& type);

  void OnUpdate() override;
};

}  // namespace ww
