/*
 * Scrolls between pages when a figure goes through a door, and runs the guards that turn to and
 * fro. Paging starts a routine that pauses the stage, moves the strip and the figure together,
 * then swaps which doors are on. EndPaging lifts the pause, whether the paging ran to its end or
 * the door was switched off. The guard has a timed loop, and a contact can turn it between two
 * turns of that loop; both go through Look.
 */
#include "kit/pad/sneaking.h"

#include "kit/animation/play_action.h"
#include "kit/polling.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr float kPadSpeedAmongDoors = 5;
constexpr float kEntranceGap = 10;
constexpr float kArrivalDistance = 0.5f;

constexpr const char *kLookBack = "ThiefBackSight", *kLookAhead = "Stop";
constexpr float kPostReach = 50, kPostCheckGap = 0.5f;

}  // namespace

WW_COMPONENT(MoveToPageAction);
WW_COMPONENT(CustomDelaySight);

void MoveToPageAction::Describe(Type<MoveToPageAction>& type) {
  using Self = MoveToPageAction;
  type.Field("rootPage", &Self::rootPage);
  type.Field("currentPage", &Self::currentPage);
  type.Field("nextPage", &Self::nextPage).Required();
  type.Field("pagingSpeed", &Self::pagingSpeed);
  type.Field("police", &Self::police);
  type.Field("policeAni", &Self::policeAni);
  type.Message("Paging", &Self::Paging);
  type.Check([](Self& self) {
    if (self.name().find("Slide") == std::string::npos) throw Error("a door's name holds Slide");
    // With a share of 0 the strip would stay put, and the stage would remain paused.
    if (self.pagingSpeed <= 0) throw Error("a paging without speed never ends");
    if (self.police && !self.policeAni) throw Error("police needs policeAni");
  });
}

void MoveToPageAction::OnStart() {
  if (!rootPage) rootPage = object().parent()->parent();
  if (!currentPage) currentPage = object().parent();
  if (const auto game = CurrentGame()) game->SetPadSpeed(kPadSpeedAmongDoors);
}

void MoveToPageAction::Paging(Object* obj) {
  // Looks at all doors found under the root, as two pagings at once would pull the same strip to
  // different goals.
  const auto doors = object().root().GetComponentsInChildren<MoveToPageAction>();
  const auto isPaging = [](const MoveToPageAction* door) { return door->pagingCo_.IsRunning(); };
  if (obj && std::ranges::none_of(doors, isPaging)) pagingCo_ = StartRoutine(StartPaging(obj));
}

// Only x changes. For a door to the figure's right, a page 1000 wide and a figure 100 wide, x is
// 500 + (50 + 10) = 560.
Vec2 MoveToPageAction::EntranceFor(const Transform& figure) const {
  const float side = glm::sign(transform().position().x - figure.position().x);
  const float edge = currentPage->transform().size().x / 2;
  return {edge + side * (figure.size().x / 2 + kEntranceGap), figure.anchoredPosition.y};
}

Routine MoveToPageAction::StartPaging(Ref<Object> obj) {
  // Shifts the strip by the gap between the two pages: with the strip at 0, this page at 0 and the
  // next at 1000, the goal is -1000. It is worked out before the loop, because the strip's own
  // position is part of the sum and changes with each step.
  const Vec2 rootGoal = rootPage->transform().anchoredPosition +
                        currentPage->transform().anchoredPosition -
                        nextPage->transform().anchoredPosition;
  const Vec2 figureGoal = EntranceFor(obj->transform());
  // hasPaused_ marks the pause as this door's own, for EndPaging.
  hasPaused_ = CurrentGame()->isGamePause = true;

  for (bool hasArrived = false; !hasArrived && !IsStageFinished();) {
    co_await NextFrame();
    // The figure may have gone during the wait. The door still finishes below, so that the pause
    // is lifted.
    if (!obj) break;
    Vec2 &strip = rootPage->transform().anchoredPosition,
         &figure = obj->transform().anchoredPosition;
    const float share = Time::Delta() * pagingSpeed;
    // Tests where this step would bring the strip. If that is close enough, both moves take a
    // share of 1 and land exactly on their goals. The strip alone decides, and the figure keeps
    // pace as it uses the same share. At a speed of 10 and 60 frames a second, 1000 units take 42
    // frames.
    hasArrived = glm::distance(Approach(strip, rootGoal, share), rootGoal) < kArrivalDistance;
    strip = Approach(strip, rootGoal, hasArrived ? 1 : share);
    figure = Approach(figure, figureGoal, hasArrived ? 1 : share);
  }

  if (police && obj.get() == police.get()) {
    policeAni->Play();
    CurrentGame()->ScreenBlock();
  }
  object().SetActive(false);
  // Doors switch themselves off once used, so those of the next page are switched on again here,
  // for a figure that comes back.
  for (const auto& child : nextPage->Children()) {
    if (child->First<MoveToPageAction>()) child->SetActive(true);
  }
  EndPaging();
}

// Also called by OnDisable, for doors that never paged. The exchange keeps such a door from
// lifting a pause that another one set, and makes a second call change nothing.
void MoveToPageAction::EndPaging() {
  pagingCo_.Stop();
  const auto game = CurrentGame();
  if (std::exchange(hasPaused_, false) && game) game->isGamePause = false;
}

void CustomDelaySight::Describe(Type<CustomDelaySight>& type) {
  using Self = CustomDelaySight;
  type.Field("sight", &Self::sight).Required();
  type.Field("near", &Self::near).Required();
  type.Field("back", &Self::back).Required();
  type.Field("isDelay", &Self::isDelay);
  type.Field("delayTime", &Self::delayTime);
  type.Field("sightTime", &Self::sightTime);
  type.Field("watchBackTime", &Self::watchBackTime);
  type.Check([](Self& self) { CheckStates(self.object(), {kLookBack, kLookAhead}); });
}

void CustomDelaySight::OnStart() {
  StartRoutine(SightControl());
  if (const auto box = GetComponent<BoxCollider2D>()) StartRoutine(RunBackAreaControll(box));
}

// Starts with the look back. With the default times and no delay, it looks back from 0 to 2
// seconds, ahead from 2 to 5, then back again. Until a delay is over, the guard stays as the stage
// set it up.
Routine CustomDelaySight::SightControl() {
  if (isDelay) co_await RealSeconds(delayTime);
  for (bool isBack = true; !IsStageFinished(); isBack = !isBack) {
    Look(isBack);
    co_await RealSeconds(isBack ? watchBackTime : sightTime);
  }
}

Routine CustomDelaySight::RunBackAreaControll(Ref<BoxCollider2D> box) {
  const float startX = transform().anchoredPosition.x;
  while (true) {
    // Checked again and again, so the box comes back on if the guard returns. From a start at 120
    // it is on up to 170, and a change can lag by half a second.
    box->SetEnabled(transform().anchoredPosition.x <= startX + kPostReach);
    co_await Seconds(kPostCheckGap);
  }
}

void CustomDelaySight::OnContactEnter(const Contact& contact) {
  // The loop keeps its own timing: a cat at second 4 turns the guard back at once, and the loop's
  // next turn at 5 is a look back too.
  if (contact.isTrigger && contact.other.name() == "Cat") Look(true);
}

// The one place that changes the side, so that the flag, the sight's mirroring, the clip and the
// two objects agree. The sight's scale is overwritten, not multiplied.
void CustomDelaySight::Look(bool isBack) {
  isBack_ = isBack;
  sight->transform().scale = {isBack ? -1 : 1, 1};
  GetComponent<Animator>()->Play(isBack ? kLookBack : kLookAhead);
  (isBack ? near : back)->SetActive(false);
  (isBack ? back : near)->SetActive(true);
}

}  // namespace ww
