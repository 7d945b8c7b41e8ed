// The barrel of game 1002: swords go in one by one, and the fifth is one too many. The barrel
// turns front to back and back again.
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace ww {

class CaskManGame final : public Component {
 public:
  Ref<Animator> caskAni;
  Ref<Object> gameOverOn;
  int swordCount = 0;

  static void Describe(Type<CaskManGame>& type);

  void CountUpSword();
  void FrontToBack();
  void BackToFront();
};

}  // namespace ww
