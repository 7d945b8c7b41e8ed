/*
 * Walk moves the man a little each frame and lets him fall at the edge, unless TreeAction has
 * first handed him to the Crossing routine. isMove decides who sets his position: it is off while
 * Crossing does, and on again when the walk resumes. ManPauseHold switches the same flag from
 * outside, and remembers whether it was the one to stop him.
 */
#include "minigames/action/walker/walker.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/ui/image.h"
#include "kit/animation/play_action.h"
#include "kit/polling.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

// A leg ends this close to its goal, so it does not hang on float steps meeting the goal exactly.
constexpr float kArrived = 0.5f;  // How near a crossing step must come to its goal.

void ScreenBlock() {
  if (const auto game = CurrentGame()) game->ScreenBlock();
}

}  // namespace

WW_COMPONENT(ManWalker);
WW_COMPONENT(ManPauseHold);

void ManWalker::Describe(Type<ManWalker>& type) {
  using Self = ManWalker;
  type.Field("tree", &Self::tree).Required();
  type.Field("ManFall", &Self::ManFall).Required();
  type.Field("ManGuard", &Self::ManGuard).Required();
  type.Field("ManHide", &Self::ManHide).Required();
  type.Field("SpriteManFall2", &Self::SpriteManFall2).Required();
  type.Field("tooLate", &Self::tooLate);
  type.Field("isMove", &Self::isMove);
  type.Field("isForward", &Self::isForward);
  type.Message("TreeAction", &Self::TreeAction);
  type.Message("ChangeMove", &Self::ChangeMove);
  type.Message("WalkBackAction", &Self::WalkBackAction);
  type.Message("PlayShowCliff", &Self::PlayShowCliff);
  // IsMove is overloaded, so the lambda picks the setter; the plus turns it into a plain function
  // pointer.
  type.Message(
      "IsMove", +[](Self& self, bool isBool) { self.IsMove(isBool); });
  type.Check(&Self::Check);
}

void ManWalker::Check() const {
  if (!tree->GetComponent<ActionObj>()) throw Error("tree needs an ActionObj");
  CheckStates(ManFall->object(), {"ShowCliff"});
  ManFall->CheckPlayable();
  const Ref<Object> pictures = ManFall->object().Child(kFallPictures);
  // Fall uses pictures 0 to 3 without testing them, and the Image of the last.
  if (!pictures || pictures->childCount() < 4) {
    throw Error("ManFall's child {} needs four fall pictures", kFallPictures);
  }
  if (!pictures->Child(3)->GetComponent<Image>()) {
    throw Error("the fourth fall picture needs an Image");
  }
  if (!object().parent()) throw Error("the man needs a parent to walk in");
}

void ManWalker::OnCreate() {
  // No second try from the top bar: the walk is the whole game.
  if (const auto game = CurrentGame()) {
    if (const Ref<Object> icon = game->GetResetIcon()) icon->SetActive(false);
  }
}

void ManWalker::OnStart() {
  man = &object();
  const Ref<Object> parent = object().parent();
  width = parent ? parent->transform().size().x : 0;
  // He covers the width less 196 in 30 seconds: a parent 1096 wide gives 900 / 30 = 30 units a
  // second.
  speedX = (width - kWalkMargin) / kWalkSeconds;
}

void ManWalker::OnUpdate() { Walk(Time::Delta()); }

void ManWalker::Walk(float seconds) {
  if (!isMove || !man) return;
  Transform& place = man->transform();
  place.anchoredPosition.x += (isForward ? speedX : -speedX) * seconds;
  // The test comes after the step, so a man who passes the edge during a pause falls in the first
  // unpaused frame in which he walks.
  if (IsStagePaused()) return;
  if (place.anchoredPosition.x >= width * 0.5f) Fall();
}

void ManWalker::Fall() {
  const Ref<Object> pictures = ManFall->object().Child(kFallPictures);
  // Picture 0 is the plain fall, replaced by 1 with the guard on and by 2 with the hide on, which
  // also changes the sprite of picture 3. This is done before ManFall plays, so that it starts
  // with the right figure.
  if (IsOn(ManGuard.get())) {
    pictures->Child(0)->SetActive(false);
    pictures->Child(1)->SetActive(true);
  }
  if (IsOn(ManHide.get())) {
    pictures->Child(0)->SetActive(false);
    pictures->Child(2)->SetActive(true);
    pictures->Child(3)->GetComponent<Image>()->sprite = SpriteManFall2;
  }
  man->SetActive(false);
  ManFall->Play();
  ScreenBlock();
}

void ManWalker::TreeAction() {
  // Laid once: a second tree would start the crossing again from wherever he stands.
  if (isLaid_ || !man) return;
  const Vec2 at = man->transform().anchoredPosition;
  // With a width of 1080 the edge is at 540: from x = -100 he reaches 520 and the tree is laid,
  // from -80 he reaches 540 and it is refused. A refusal leaves isLaid_ unset, so a later call is
  // judged again.
  if (!(at.x + kLayReach < width * 0.5f)) {
    // The tree goes home; the stage says why.
    if (tooLate) tooLate->Play();
    return;
  }
  isLaid_ = true;
  ActionObj& carried = *tree->GetComponent<ActionObj>();
  carried.SetIsFixed(true);
  tree->transform().anchoredPosition = at + kTreeOffset;
  // Laid in the frame of its drop, it would still go home at the frame's end: that is now here.
  carried.SetStartPos(tree->transform().position());
  // Off before the routine starts, or Walk would push him on while Crossing sets his position.
  isMove = false;
  crossing_ = StartRoutine(Crossing(at));
  if (const auto game = CurrentGame()) {
    game->SetGamePause(true);
    game->ScreenBlock();
  }
}

// Two straight legs of up to a second each: 480 units along and 80 down, then 360 along and 80 up.
// Positions are worked out from orgPos and the time spent, so frame length does not add up to an
// error. `man` is tested again after each wait.
Routine ManWalker::Crossing(Vec2 orgPos) {
  float firstLeg = 0, secondLeg = 0;
  const Vec2 middle = orgPos + kCrossMiddle, end = orgPos + kCrossEnd;
  while (man && man->transform().anchoredPosition.x < middle.x - kArrived) {
    firstLeg += Time::Delta();
    man->transform().anchoredPosition = orgPos + kCrossMiddle * std::clamp(firstLeg, 0.0f, 1.0f);
    co_await EndOfFrame();
  }
  while (man && man->transform().anchoredPosition.x < end.x - kArrived) {
    secondLeg += Time::Delta();
    man->transform().anchoredPosition = middle + (end - middle) * std::clamp(secondLeg, 0.0f, 1.0f);
    co_await EndOfFrame();
  }
  if (man) {
    // Takes up the last half unit that kArrived leaves open.
    man->transform().anchoredPosition = end;
    isMove = true;
  }
  PlayShowCliff();
}

// Walk applies its edge test in this direction too, so beyond the edge he can walk back only while
// the stage is paused.
void ManWalker::WalkBackAction() {
  isMove = true;
  isForward = false;
}

void ManWalker::PlayShowCliff() {
  Object& fall = ManFall->object();
  // As a child of ManFall's object he goes along with whatever moves it. The edge used by Walk
  // stays the one measured in OnStart.
  if (man) man->SetParent(&fall, true);
  if (Animator* animator = fall.First<Animator>()) animator->Play("ShowCliff");
}

void ManPauseHold::Describe(Type<ManPauseHold>& type) {
  type.Check([](const ManPauseHold& self) {
    if (!self.GetComponent<ManWalker>()) throw Error("it needs a ManWalker beside it");
  });
}

void ManPauseHold::OnUpdate() {
  const auto game = CurrentGame();
  ManWalker* walker = GetComponent<ManWalker>();
  if (!game || !walker) return;
  // A finished game counts as having no popup, so a man held here is let go then.
  const bool isPopupOpen = (game->isMissionOn || game->IsHintOpen()) && !game->isGameFinished;
  if (isPopupOpen) {
    // Whatever sets him off during the popup is held too.
    if (walker->IsMove()) {
      walker->IsMove(false);
      isHeld_ = true;
    }
  } else if (std::exchange(isHeld_, false)) {
    walker->IsMove(true);
  }
}

}  // namespace ww
