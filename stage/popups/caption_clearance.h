#pragma once

#include <vector>

#include "engine/engine.h"

namespace ww {

class UI_PopupBehaviour;

// Keeps the stage's caption (the objects tagged "Caption") whole behind the popups. A card whose
// top would cut through it is lowered until its ribbon clears it; one too tall for that is raised
// until it hides the caption whole. Each card goes back to its place once it is gone.
class CaptionClearance final : public Component {
 public:
  static void Describe(Type<CaptionClearance>&) {}

  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct Moved {
    Ref<UI_PopupBehaviour> popup;
    float restY;
  };

  Moved& Track(UI_PopupBehaviour& popup);

  std::vector<Moved> moved_;
};

}  // namespace ww
