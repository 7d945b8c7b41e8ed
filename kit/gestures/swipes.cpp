/*
 * Turns a press and its release into a swipe, and a sideways drag into the play position of a
 * clip. The release measures the move from the press; one that is long enough in the set direction
 * starts a rest, then the driver, the page turn or the keys. Drivers and page turns answer later
 * by message and end in EndedAction. While slideTime_ is above zero, presses, releases and
 * SetAction do nothing.
 */
#include "kit/gestures/swipes.h"

#include "base/global.h"
#include "engine/input/input.h"
#include "kit/animation/animation_events.h"
#include "kit/animation/play_action.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/keys/keyed_actions.h"
#include "kit/touch/action_obj.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kOneFingerGame = 10027;
constexpr float kLeastRest = 0.2f;
constexpr const char* kPlayTime = "PlayTime";

// The signs of a way along x and y. The axes and None have none.
Vec2 SignsOf(Direction direction) {
  using enum Direction;
  const auto isAmong = [direction](Direction a, Direction b, Direction c) {
    return direction == a || direction == b || direction == c;
  };
  // Subtracting two bools gives 1, 0 or -1: DigLeftUp is (0 - 1, 1 - 0) = (-1, 1).
  return Vec2(isAmong(Right, DigRightUp, DigRightDown) - isAmong(Left, DigLeftUp, DigLeftDown),
              isAmong(Up, DigLeftUp, DigRightUp) - isAmong(Down, DigLeftDown, DigRightDown));
}

// The length to report, if the move is a swipe. Along an axis, left and down are positive.
std::optional<float> SwipeLength(Direction direction, Vec2 move, float need) {
  const Vec2 signs = SignsOf(direction);
  // Without signs either way along the axis will do: with a need of 50, a Horizontal move of x -80
  // reports 80 and one of 80 reports -80. None takes the straight length at whatever angle.
  if (signs == Vec2(0)) {
    const float length = direction == Direction::Horizontal ? -move.x
                         : direction == Direction::Vertical ? -move.y
                                                            : glm::length(move);
    return std::abs(length) >= need ? std::optional(length) : std::nullopt;
  }
  // Progress the right way becomes positive. DigLeftUp with a move of (-60, 70) gains (60, 70): a
  // need of 50 passes and reports the vertical 70, a need of 65 fails on x.
  const Vec2 gain = move * signs;
  if ((signs.x != 0 && gain.x < need) || (signs.y != 0 && gain.y < need)) return std::nullopt;
  return signs.y != 0 ? gain.y : gain.x;
}

}  // namespace

WW_COMPONENT(SlideObj);
WW_COMPONENT(SlideAnimation);

void SlideObj::Describe(Type<SlideObj>& type) {
  type.TakesHits();
  type.Field("direction", &SlideObj::direction);
  type.Field("needDistance", &SlideObj::needDistance);
  type.Field("isCheckWorldPos", &SlideObj::isCheckWorldPos);
  type.Field("saftyTime", &SlideObj::saftyTime);
  type.Field("isStartAction", &SlideObj::isStartAction);
  type.Field("startTargetKey", &SlideObj::startTargetKey);
  type.Field("targetKey", &SlideObj::targetKey);
  type.Field("isSlidedEnd", &SlideObj::isSlidedEnd);
  type.Field("isSlidedResult", &SlideObj::isSlidedResult);
  type.Field("pagingTarget", &SlideObj::pagingTarget);
  type.Field("pageSetter", &SlideObj::pageSetter);
  type.Message("StartAction", &SlideObj::StartAction);
  type.Message("EndedAction", &SlideObj::EndedAction);
  type.Message("CallbackPlayAction", &SlideObj::CallbackPlayAction);
  type.Message("CallbackPaging", &SlideObj::CallbackPaging);
  type.Check([](SlideObj& self) {
    if (self.needDistance <= 0) throw Error("without needDistance every tap is a swipe");
    if (self.pageSetter && !self.pagingTarget) throw Error("a pageSetter needs a pagingTarget");
  });
}

void SlideObj::OnUpdate() {
  if (IsResting()) slideTime_ -= Time::Delta();
}

void SlideObj::OnPress(const PointerEvent& event) {
  if (!IsResting()) startPos_ = event.position;
}

void SlideObj::OnRelease(const PointerEvent& event) {
  if (IsResting()) return;
  if (!isCheckWorldPos && !ObjPickController::ShotRaycast_Find(event.position, &object())) return;
  if (Global.currentGameID == kOneFingerGame && Input::Touches().size() > 1) return;
  const Vec2 move = event.position - startPos_;
  if (!GetComponent<ActionObj>()) {
    Judge(move);
  } else if (object().IsActiveInTree()) {
    // The move is passed by value, so a new press before the frame ends can't change it.
    StartRoutine(JudgeAtFrameEnd(move));
  }
}

// The ActionObj's own release comes first, and may switch the object off.
Routine SlideObj::JudgeAtFrameEnd(Vec2 move) {
  co_await EndOfFrame();
  Judge(move);
}

void SlideObj::Judge(Vec2 move) {
  if (const auto length = SwipeLength(direction, move, needDistance)) SetAction(direction, *length);
}

void SlideObj::SetAction(Direction direction, float distance) {
  if (IsResting()) return;
  resultDirection_ = direction;
  resultDistance_ = distance;
  // The rest starts before anything is played or sent, so a SetAction that comes back from there
  // is refused.
  slideTime_ = saftyTime + kLeastRest;
  ChangeAnim();

  const bool hasActions = GetComponent<EventTargetAction>();
  if (const auto driver = GetComponent<PlayAction>()) {
    driver->SetCallback(&object(), "CallbackPlayAction");
    // The first key that isn't empty wins: startTargetKey, targetKey, then the driver's own keyID.
    const std::string& key = startTargetKey.empty() ? targetKey : startTargetKey;
    driver->Play(key.empty() ? driver->keyID : key);
    // With a driver alone, no page turns and no touch sound plays here; EndedAction waits for
    // CallbackPlayAction.
    if (!hasActions) return;
  }
  // A free page setter takes the place of the key and the sound below. One that is still turning
  // is passed over.
  if (pageSetter && !pageSetter->IsPaging()) return TurnPage();
  if (hasActions) EndedAction(targetKey);
  PlayTouchSound();
}

void SlideObj::TurnPage() {
  if (isStartAction) StartAction(startTargetKey);
  const Vec2 signs = SignsOf(resultDirection_);
  // Left with a gap of 800 steps by -800 along x. Diagonals have a product of 1 or -1 and get no
  // step, nor do the axes, whose signs are 0.
  const Vec2 step = signs.x * signs.y == 0 ? signs * pageSetter->GetPageGap() : Vec2(0);
  pageSetter->SetCallback(&object(), "CallbackPaging");
  pageSetter->Paging(pagingTarget, pagingTarget->transform().position() + step, resultDistance_);
}

void SlideObj::StartAction(const std::string& key) {
  FireKey(object(), key);
  ChangeAnim();
}

void SlideObj::EndedAction(const std::string& key) {
  if (GetComponent<EventTargetAction>()) StartAction(key);
  if (isSlidedEnd) StopTakingHits(object());
  // The end may come long after the swipe, so the report uses what SetAction stored.
  if (isSlidedResult) CurrentGame()->SlideObjResult(name(), resultDirection_, resultDistance_);
}

void SlideObj::CallbackPlayAction(const std::string& key) {
  if (!key.empty()) StartAction(key);
  EndedAction(targetKey);
}

void SlideObj::ChangeAnim() const {
  if (const auto changer = GetComponent<ChangeAnimAction>()) changer->ChangeAnim();
}

void SlideAnimation::Describe(Type<SlideAnimation>& type) {
  type.TakesHits();
  type.Field("anim", &SlideAnimation::anim).Required();
  type.Field("isReversed", &SlideAnimation::isReversed);
  type.Check([](SlideAnimation& self) {
    if (!self.anim->GetParameter(kPlayTime)) throw Error("anim needs a parameter {}", kPlayTime);
  });
}

void SlideAnimation::OnDrag(const PointerEvent& event) {
  float over = event.position.x, under = startPos_.x;
  if (isReversed) std::swap(over, under);
  if (under == 0) return;
  // The ratio of the two x positions is added to where the last drag ended. From 0.25, a press at
  // 200 dragged to 300 gives 0.25 + 1.5 = 1.75, wrapped to 0.75; reversed, 200 / 300 gives about
  // 0.92.
  const float value = lastSlideValue_ + over / under;
  slideValue_ = std::abs(value > 1 ? value - std::floor(value) : value);
  anim->SetFloat(kPlayTime, slideValue_);
}

}  // namespace ww
