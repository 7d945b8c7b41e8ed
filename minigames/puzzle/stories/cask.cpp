/*
 * Counts swords and shows gameOverOn as soon as there are more than fit, while two other messages
 * play the turns of the cask.
 */
#include "minigames/puzzle/stories/cask.h"

#include "engine/core/type.h"

namespace ww {
namespace {

constexpr int kSwordsThatFit = 4;

}  // namespace

WW_COMPONENT(CaskManGame);

void CaskManGame::Describe(Type<CaskManGame>& type) {
  using Self = CaskManGame;
  type.Field("caskAni", &Self::caskAni).Required();
  type.Field("gameOverOn", &Self::gameOverOn).Required();
  type.Message("CountUpSword", &Self::CountUpSword);
  type.Message("FrontToBack", &Self::FrontToBack);
  type.Message("BackToFront", &Self::BackToFront);
}

void CaskManGame::CountUpSword() {
  if (++swordCount > kSwordsThatFit && gameOverOn) gameOverOn->SetActive(true);
}

// The state is named after the side the turn starts from: "Front" here, "Back" in BackToFront.
void CaskManGame::FrontToBack() {
  if (caskAni) caskAni->Play("Front", 0, 0);
}

void CaskManGame::BackToFront() {
  if (caskAni) caskAni->Play("Back", 0, 0);
}

}  // namespace ww
