// A man swings on a vine between two crocodiles. A fruit tapped on his own side is caught at once;
// one tapped on the far side falls, and he catches it at the end of his next swing and throws it
// at the crocodile there. Both crocodiles knocked out, the cat comes down.
#pragma once

#include <string>
#include <vector>

#include "kit/wiring.h"

namespace ww {

class Animator;
class PlayAction;

class CrocodileGame final : public Component {
 public:
  std::vector<Ref<Animator>> fruits;        // Left, right.
  std::vector<Ref<Object>> crocodileAreas;  // Left, right.
  Ref<PlayAction> tarzanLeft, tarzanRight;  // The catch on each side.
  // The swinging man. Among his children: Tarzan1, Tarzan3, Crocodile1, Crocodile2,
  // CrocodileFaint1 and CrocodileFaint2.
  Ref<PlayAction> tarzanAni;
  Ref<Object> vine;
  Ref<Object> cat, catAni;
  Ref<Object> vineArea;
  bool isRight = false;  // The side he is on.
  Vec2 vineAreaPos{0};   // Where the vine's area rests, taken when first updated.

  static void Describe(Type<CrocodileGame>& type);

  // "left" or "right".
  void FruitClick(const std::string& direction);
  void TarzanAni(const std::string& direction);
  // Events at the end of a swing and of a throw.
  void OnSwingEnd();
  void OnThrowEnd();

  void OnUpdate() override;

 private:
  Ref<Object> Part(std::string_view name) const;
  void Show(std::string_view name, bool isShown) const;
  bool IsOver() const;

  bool isStarted_ = false;
};

}  // namespace ww
