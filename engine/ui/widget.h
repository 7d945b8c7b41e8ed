#pragma once

#include "engine/ui/graphic.h"

namespace ww {

// What the controls share. One that is not interactable still takes the pointer, and does nothing
// with it; a disabled one lets it pass to the ancestors.
class Widget : public Accent {
 public:
  bool interactable = true;
  // Whether it fades while `interactable` is off.
  bool dims = true;

  static void Describe(Type<Widget>& type);

  // Also asks the groups above it.
  bool IsInteractable() const;

  float DrawnAlpha() const override;
};

}  // namespace ww
