/*
 * Runs a night scene with a moon that can be dragged, or tapped through a row of pictures.
 * DistressCatGame polls the clouds and, outside the hard game, locks the moon by what they report;
 * SetGameState ends the scene by stopping the poll and swapping the boat for the rain. The moon
 * goes back to its first place after a tap or a drag. Tapped past its last picture it loses the
 * try; dragged at one set level, it is handed to the targets under the pointer.
 */
#include "minigames/action/moon/moon.h"

#include "app/sound/sound_code.h"
#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "kit/drops/drop_targets.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/gestures/presses.h"
#include "kit/gestures/swipes.h"
#include "kit/keys/keyed_actions.h"
#include "kit/polling.h"
#include "kit/touch/action_obj.h"
#include "minigames/action/race/cloud_shade.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

bool IsHardNight() { return Global.currentGameID == DistressCatGame::kHardGame; }

bool IsBlocked() {
  const auto game = CurrentGame();
  return game && game->IsScreenBlocked();
}

}  // namespace

WW_COMPONENT(DistressCatGame);
WW_COMPONENT(DistressCatGameMoon);

void DistressCatGame::Describe(Type<DistressCatGame>& type) {
  using Self = DistressCatGame;
  type.Field("moon", &Self::moon).Required();
  type.Field("boat", &Self::boat).Required();
  type.Field("boatDown", &Self::boatDown).Required();
  type.Field("boatMoon", &Self::boatMoon);
  type.Field("rainCloud", &Self::rainCloud).Required();
  type.Field("cloudObjs", &Self::cloudObjs);
  type.Field("clouds", &Self::clouds);
  type.Field("cloudCheckGap", &Self::cloudCheckGap);
  type.Field("targetScale", &Self::targetScale);
  type.Message("SetBoatDown", &Self::SetBoatDown);
  type.Message("SetGameState", &Self::SetGameState);
  type.Check(&Self::Check);
}

void DistressCatGame::Check() const {
  if (cloudCheckGap <= 0) throw Error("cloudCheckGap must be above 0");
  CheckCloudList("clouds", clouds);
  CheckEntries("cloudObjs", cloudObjs);
  // SetGameState plays this state through boatDown's Animator with no test for null.
  CheckStates(*boatDown, {"Start"});
}

void DistressCatGame::OnStart() {
  isStarted_ = true;
  StartCheckClouds();
  if (!IsHardNight()) return;
  // The hard night brings a home button of its own, so the top bar's is put away.
  const auto game = CurrentGame();
  // Found by position: the bar must be the game's second child and the button the bar's first. If
  // either is missing, nothing is hidden.
  const Ref<Object> topBar = game ? game->object().Child(1) : nullptr;
  if (const Ref<Object> home = topBar ? topBar->Child(0) : nullptr) home->SetActive(false);
}

void DistressCatGame::OnEnable() {
  // Before OnStart this does nothing, and with the boat switched off the scene has ended, so the
  // poll is not brought back.
  if (isStarted_ && boat->IsActive()) StartCheckClouds();
}

// The poll's callback holds this component, so the poll must not outlive it.
void DistressCatGame::OnDestroy() { coClouds.Stop(); }

void DistressCatGame::StartCheckClouds() {
  coClouds.Stop();
  coClouds = StartRoutine(PollCloudShade(
      clouds, cloudCheckGap, [this](bool isCovered) { return CheckClouds(isCovered); }));
}

bool DistressCatGame::CheckClouds(bool isCovered) {
  if (!IsHardNight()) moon->SetLock(isCovered);
  return true;
}

void DistressCatGame::SetGameState(bool isBool) {
  if (!isBool) return;
  if (const auto game = CurrentGame()) {
    game->ScreenBlock();
    game->isGameFinished = true;
  }
  coClouds.Stop();
  boat->SetActive(false);
  rainCloud->SetActive(true);
  boatDown->SetActive(true);
  boatDown->GetComponent<Animator>()->Play("Start");
  SwitchAll(cloudObjs, false);
  PlaySfx(SoundCode::SFX_31);
}

void DistressCatGameMoon::Describe(Type<DistressCatGameMoon>& type) {
  using Self = DistressCatGameMoon;
  type.TakesHits();
  type.Field("moonImgs", &Self::moonImgs);
  type.Field("siblingTargetObj", &Self::siblingTargetObj);
  type.Field("dark", &Self::dark).Required();
  type.Field("nextLvCount", &Self::nextLvCount);
  type.Field("clickDistance", &Self::clickDistance);
  type.Field("isLock", &Self::isLock);
  type.Message("SetLock", &Self::SetLock);
  type.Check(&Self::Check);
}

void DistressCatGameMoon::Check() const {
  CheckBeside<Image>(*this, "an Image");
  // The moon must be able to reach kDropLevel with a picture to show; with fewer, CountTap would
  // lose the try first.
  if (moonImgs.size() <= kDropLevel) {
    throw Error("moonImgs needs {} pictures or more", kDropLevel + 1);
  }
  if (nextLvCount < 1) throw Error("nextLvCount must be 1 or more");
  if (clickDistance < 0) throw Error("clickDistance must not be below 0");
}

void DistressCatGameMoon::OnStart() {
  startPos = transform().position();
  offsetPos = Vec2(0);
}

void DistressCatGameMoon::SetLock(bool isOn) {
  // A held moon is never cut off in mid-drag.
  if (!isClicked) isLock = isOn;
}

void DistressCatGameMoon::OnPress(const PointerEvent& event) {
  if (isLock) return;
  // Cleared first, so a press refused below leaves OnDrag with nothing to move.
  isClicked = false;
  clickedPos = transform().position();
  const auto slidable = GetComponent<SlideObj>();
  if (IsBlocked() || (slidable && slidable->IsSlide())) return;
  // Keeps the grip: a moon at (100, 50) pressed at (110, 45) gets (-10, 5), and with the pointer
  // at (200, 45) it stands at (190, 50).
  offsetPos = transform().position() - event.position;
  transform().SetPosition(event.position + offsetPos);
  BringToFront(object());
  isClicked = true;
  if (const auto longPress = GetComponent<LongPressAction>()) longPress->Press(event.position);
  if (const auto checker = GetComponent<DragDirectionChecker>()) {
    checker->SetStartPos(event.position);
  }
  if (GetComponent<EventTargetAction>()) PlaySfx(SoundCode::SFX_2);
}

void DistressCatGameMoon::OnDrag(const PointerEvent& event) {
  // Only a press that took the moon moves it: a refused one left no offset to follow.
  if (isLock || !isClicked || IsBlocked()) return;
  transform().SetPosition(event.position + offsetPos);
  if (const auto longPress = GetComponent<LongPressAction>()) longPress->Drag(event.position);
}

void DistressCatGameMoon::OnRelease(const PointerEvent& event) {
  if (isLock) return;
  isClicked = false;
  if (IsBlocked()) return;
  if (!ObjPickController::ShotRaycast_Find(event.position, &object())) return;
  // Measures how far the moon has moved since the press. With clickDistance 20, a move of (12, 9)
  // is 15 and still a tap, while (12, 16) is exactly 20 and is not; 0 makes a drag that ends here
  // a tap as well.
  const bool isTap =
      clickDistance == 0 || glm::distance(transform().position(), clickedPos) < clickDistance;
  if (isTap) {
    CountTap();
    ReturnSoon();
  }
  PlaySfx(SoundCode::SFX_2);
}

void DistressCatGameMoon::CountTap() {
  // With nextLvCount 3, two taps only count and the third raises the level. With 4 pictures, level
  // 3 shows the last one and level 4 ends the try.
  if (++clickCount < nextLvCount) return;
  clickCount = 0;
  ++moonLv;
  if (moonLv < static_cast<int>(moonImgs.size())) {
    GetComponent<Image>()->sprite = moonImgs[moonLv];
    return;
  }
  if (const auto game = CurrentGame()) game->CustomResult_GameOver("TooDark");
  dark->SetActive(true);
  object().SetActive(false);
}

void DistressCatGameMoon::OnEndDrag(const PointerEvent& event) {
  if (IsBlocked()) return;
  ReturnSoon();
  // A moon at another level, lower or higher, just goes home.
  if (moonLv == kDropLevel && GetComponent<MatchAction>()) DropOnTargets(event.position);
}

// Targets without isMatchBreak each get the moon and the walk goes on; the first that has it,
// under a name other than the moon's, takes the moon and ends the walk.
void DistressCatGameMoon::DropOnTargets(Vec2 pointer) {
  for (const Ref<Object>& hit : ObjPickController::ShotRaycast_All(pointer)) {
    const auto target = hit ? hit->GetComponent<MatchAction>() : nullptr;
    if (!target) continue;
    if (!target->isMatchBreak) {
      target->SetAction(&object());
      continue;
    }
    // The moon may lie under the pointer too, with a MatchAction of its own; the name keeps it
    // from being its own target.
    if (hit->name() == name()) continue;
    target->SetAction(&object());
    BringToFront(*hit);
    return;
  }
}

void DistressCatGameMoon::ReturnSoon() {
  // CountTap may just have switched the moon off, and then there is nothing to bring back.
  if (object().IsActiveInTree()) StartRoutine(ReturnToStart());
}

// At the end of the frame, so that a drag's end still finds the moon where it was let go.
Routine DistressCatGameMoon::ReturnToStart() {
  co_await EndOfFrame();
  transform().SetPosition(startPos);
  // OnPress brought the moon to the front; without siblingTargetObj it is not put back in the
  // order.
  if (siblingTargetObj) object().SetSiblingIndex(siblingTargetObj->siblingIndex());
}

}  // namespace ww
