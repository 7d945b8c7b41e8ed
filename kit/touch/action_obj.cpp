/*
 * Turns pointer events on a stage object into movement, fired keys and drops. OnPress tests the
 * gate, takes hold of the object and sets isClicked; OnDrag moves it and switches parts off;
 * OnRelease decides whether the gesture was a click; OnEndDrag fires the drag key, offers the
 * object to the drop targets and switches the parts on again. The later handlers rely on what the
 * press stored: the gate's verdict in isBlocked_, the finger's place in clickedPos_ and the hold
 * in offsetPos_. DragDirectionChecker gets its starting point at the press and is asked at the
 * drag's end.
 */
#include "kit/touch/action_obj.h"

#include "base/global.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "kit/animation/animation_events.h"
#include "kit/drops/drop_targets.h"
#include "kit/drops/obj_pick_controller.h"
#include "kit/keys/keyed_actions.h"
#include "kit/results/reporters.h"
#include "kit/touch/companions.h"
#include "stage/game_scene_manager.h"
#include "stage/inventory.h"

namespace ww {
namespace {

constexpr int kCatnipGame = 10067;
// The share of the remaining way covered at each step: from 8 units off, a trailing object is 4,
// then 2, then 1 away.
constexpr float kTrailShare = 0.5f;

// The fixed order of the tests makes Lift and SetDown reach the same collider when an object has
// more than one kind. The result is null if there is none, which Check refuses when
// isColliderEnabled is set.
Collider2D* ColliderOf(const Object& object) {
  if (auto* box = object.First<BoxCollider2D>()) return box;
  if (auto* polygon = object.First<PolygonCollider2D>()) return polygon;
  return object.First<CircleCollider2D>();
}

// Does nothing for a null object or one without a Button, so callers can pass on what they found
// untested.
void SetButtonEnabled(const Object* object, bool isEnabled) {
  if (auto* button = object ? object->First<Button>() : nullptr) button->SetEnabled(isEnabled);
}

// How far a move went along an axis or a way. The diagonals measure nothing.
std::optional<float> Progress(Direction direction, Vec2 move) {
  // The one-way cases are signed: a move of (-30, 5) gives 30 for Left and -30 for Right, while
  // Horizontal gives 30. An empty optional compares less than any number, so a diagonal fails the
  // tests of both callers, even against a distance of 0.
  switch (direction) {
    case Direction::None:
      return glm::length(move);
    case Direction::Horizontal:
      return std::abs(move.x);
    case Direction::Vertical:
      return std::abs(move.y);
    case Direction::Left:
      return -move.x;
    case Direction::Right:
      return move.x;
    case Direction::Up:
      return move.y;
    case Direction::Down:
      return -move.y;
    default:
      return std::nullopt;
  }
}

}  // namespace

WW_COMPONENT(ActionObj);
WW_COMPONENT(DragDirectionChecker);

void ActionObj::Describe(Type<ActionObj>& type) {
  type.TakesHits();
  type.Field("isFixedObj", &ActionObj::isFixedObj);
  type.Field("isStaticLayer", &ActionObj::isStaticLayer);
  type.Field("isPickCenter", &ActionObj::isPickCenter);
  type.Field("isMemoPos", &ActionObj::isMemoPos);
  type.Field("isFixedDragDirection", &ActionObj::isFixedDragDirection);
  type.Field("direction", &ActionObj::direction);
  type.Field("isLongPressGrab", &ActionObj::isLongPressGrab);
  type.Field("triggerTime", &ActionObj::triggerTime);
  type.Field("triggerRange", &ActionObj::triggerRange);
  type.Field("isReturnPosition", &ActionObj::isReturnPosition);
  type.Field("isReturnAnchorPosition", &ActionObj::isReturnAnchorPosition);
  type.Field("isKeyDragedReturnPosition", &ActionObj::isKeyDragedReturnPosition);
  type.Field("isOnReturnPosition", &ActionObj::isOnReturnPosition);
  type.Field("siblingTargetObj", &ActionObj::siblingTargetObj);
  type.Field("isSamePosSiblingObj", &ActionObj::isSamePosSiblingObj);
  type.Field("isEndedSleep", &ActionObj::isEndedSleep);
  type.Field("isTopUIUnenable", &ActionObj::isTopUIUnenable);
  type.Field("isButtonEnabled", &ActionObj::isButtonEnabled);
  type.Field("isColliderEnabled", &ActionObj::isColliderEnabled);
  type.Field("needObjects", &ActionObj::needObjects);
  type.Field("isGameObjActiveTarget", &ActionObj::isGameObjActiveTarget);
  type.Field("isNeedActionObj", &ActionObj::isNeedActionObj);
  type.Field("isActionObjUsableTarget", &ActionObj::isActionObjUsableTarget);
  type.Field("clickKey", &ActionObj::clickKey);
  type.Field("dragKey", &ActionObj::dragKey);
  type.Field("clickDistance", &ActionObj::clickDistance);
  type.Field("dragDistance", &ActionObj::dragDistance);
  type.Field("isdraggingAction", &ActionObj::isdraggingAction);
  type.Field("isCompactClickAction", &ActionObj::isCompactClickAction);
  type.Field("isNotSelectable", &ActionObj::isNotSelectable);
  type.Message("SetIsNotSelect", &ActionObj::SetIsNotSelect);
  type.Message("SetIsClicked", &ActionObj::SetIsClicked);
  type.Message("SetIsFixed", &ActionObj::SetIsFixed);
  type.Message("SetIsStaticLayer", &ActionObj::SetIsStaticLayer);
  type.Message("SetClickKey", &ActionObj::SetClickKey);
  type.Check(&ActionObj::Check);
}

void ActionObj::Check() const {
  CheckEntries("needObjects", needObjects);
  if (isButtonEnabled && !GetComponent<Button>()) throw Error("isButtonEnabled needs a Button");
  if (isColliderEnabled && !ColliderOf(object())) {
    throw Error("isColliderEnabled needs a box, polygon or circle collider");
  }
  // Drops reach a bridge directly.
  if (GetComponent<MatchAction>() || GetComponent<CombineAction>()) return;
  const auto actions = GetComponents<EventTargetAction>();
  for (const auto& bridge : GetComponents<ObjectAction>()) {
    const std::string& key = bridge->keyID;
    // An empty key counts when clickKey is empty too, because a release without a click key fires
    // the first keyed action. FireDragKey fires nothing for an empty dragKey, so that match is
    // left out.
    const bool isOurs = key == clickKey || (key == dragKey && !key.empty());
    if (isOurs && std::ranges::count(actions, key, &EventTargetAction::keyID) == 0) {
      throw Error("the key \"{}\" reaches its ObjectAction only through an EventTargetAction", key);
    }
  }
}

// False without a Graphic, or with one that is disabled or closed to hits. The gate of another
// ActionObj asks this about its needed objects.
bool ActionObj::IsUsable() const {
  const auto graphic = GetComponent<Graphic>();
  return graphic && graphic->IsEnabled() && graphic->takesHits;
}

void ActionObj::OnStart() {
  startPos = memoPos_ = transform().position();
  startAnchorPos_ = transform().anchoredPosition;
  offsetPos_ = Vec2(0);
  // Tells OnEnable that startPos now holds a real position. A switch-on before this would
  // otherwise send the object to the default (0, 0).
  isOnReturnInit_ = true;
}

void ActionObj::OnEnable() {
  if (isOnReturnInit_ && isOnReturnPosition) transform().SetPosition(startPos);
  // Comes second, so the sibling's place wins when both settings are on.
  if (siblingTargetObj && isSamePosSiblingObj) {
    transform().SetPosition(siblingTargetObj->transform().position());
  }
}

void ActionObj::OnUpdate() {
  // Goes on closing the gap to the last goal in frames without a drag event, and stops once
  // isClicked falls.
  if (isMemoPos && isClicked) {
    transform().SetPosition(Lerp(transform().position(), memoPos_, kTrailShare));
  }
}

void ActionObj::OnPress(const PointerEvent& event) {
  isClicked = false;
  clickedPos_ = event.position;
  const auto slidable = GetComponent<Slidable>();
  if (CurrentGame()->IsScreenBlocked() || (slidable && slidable->IsSlide())) return;
  // Judged once and kept: if a needed object changes during the gesture, the drag and the release
  // still follow the answer given here.
  isBlocked_ = !IsGateOpen();
  if (isBlocked_) return;

  Grab(event.position);
  if (!isStaticLayer) BringToFront(object());
  isClicked = true;
  if (const auto longPress = GetComponent<LongPressable>()) longPress->Press(event.position);
  // DragCheck uses this point up, so each accepted press has to supply a new one.
  if (const auto checker = GetComponent<DragDirectionChecker>()) {
    checker->SetStartPos(event.position);
  }
  if (!isFixedObj && GetComponent<EventTargetAction>()) PlayTouchSound();
  if (const auto changer = GetComponent<ChangeAnimAction>()) changer->ChangeAnim();
  // isClicked has to be true by now, because the routine's loop runs only while it is.
  if (isLongPressGrab) StartRoutine(LongPressGrab());
}

void ActionObj::OnDrag(const PointerEvent& event) {
  if (IsIgnoringGesture()) return;
  if (!isFixedObj) Follow(event.position);
  Lift();
  if (const auto longPress = GetComponent<LongPressable>()) longPress->Drag(event.position);
  // The distance is the object's own, measured from startPos, so Follow has to come first for this
  // event's move to count.
  if (isdraggingAction && !endDraggingAction_ && HasTravelled()) {
    FireKey(object(), dragKey);
    endDraggingAction_ = true;
  }
}

void ActionObj::OnRelease(const PointerEvent& event) {
  isClicked = false;
  // A finger of a pinch lifts where it happens to be: that taps nothing.
  if (IsIgnoringGesture() || (event.isPinching && isFixedObj)) return;
  // A finger that slid off the object before lifting clicks nothing, and the object is neither
  // placed nor selected.
  if (isCompactClickAction && !ObjPickController::ShotRaycast_Find(event.position, &object())) {
    return;
  }

  if (clickKey.empty()) {
    const auto item = GetComponent<InventoryAction>();
    // Such an item is collected wherever it is let go. The first action is fired here because
    // FireClick holds it back for inventory items, and the return skips Place, so no way back to
    // the start is begun.
    if (item && item->inventoringStyle == Inventoring::DragEnd) {
      SetGraphicOn(object(), false);
      PlayTouchSound();
      CurrentGame()->AddIventory(item);
      FireFirstAction(object());
      return;
    }
  } else if (clickDistance != 0 && glm::distance(clickedPos_, event.position) >= clickDistance) {
    // Measured between finger positions, so it works for a fixed object too: with clickDistance
    // 30, lifting 30 or more away from the press is no click. EndRelease still has to run, to fix
    // a long-press object again.
    return EndRelease(false);
  } else if (!dragKey.empty() && HasTravelled()) {
    // The drag's end deals with this gesture; going on would fire the click key as well. Place is
    // skipped too, so it takes isKeyDragedReturnPosition, not isReturnPosition, to send the object
    // back.
    return;
  }

  const bool hasFired = FireClick();
  Place(event.position);
  Select(event.position);
  EndRelease(hasFired);
}

void ActionObj::OnEndDrag(const PointerEvent& event) {
  if (!IsIgnoringGesture() && FireDragKey(event.position)) {
    // Select does this for a click, but a release that ended early, by clickDistance or as a
    // travelled drag, never got there.
    if (!isFixedObj && isEndedSleep) StopTakingHits(object());
    DropOnCombineTargets(object(), event.position);
    DropOnMatchTargets(object(), event.position);
    DropOnRelays(object(), event.position);
  }
  // Also after a wrong-way swipe or a blocked end: what the drag switched off would otherwise stay
  // off for the rest of the stage, the top bar's button among it.
  if (std::exchange(isLifted_, false)) SetDown();
}

bool ActionObj::IsGateOpen() const {
  // A null entry or an object without an ActionObj passes this test. With isActionObjUsableTarget
  // false the others must be unusable, so one that no longer takes hits passes as well.
  const auto isAsWanted = [&](const Object* need) {
    const auto* touchable = need ? need->First<ActionObj>() : nullptr;
    return !touchable || touchable->IsUsable() == isActionObjUsableTarget;
  };
  return AllAre(needObjects, isGameObjActiveTarget) &&
         (!isNeedActionObj || std::ranges::all_of(needObjects, isAsWanted));
}

// isBlocked_ dates from the press, while the screen is asked afresh, so a block that begins in
// mid-drag stops the rest of the handling.
bool ActionObj::IsIgnoringGesture() const { return isBlocked_ || CurrentGame()->IsScreenBlocked(); }

// Measures from startPos to the object, not along the finger's path: from (0, 0) to (3, 4) is 5,
// which meets a dragDistance of 5. With dragDistance 0 the answer is false, and FireDragKey tests
// for that value itself.
bool ActionObj::HasTravelled() const {
  return dragDistance != 0 && glm::distance(startPos, transform().position()) >= dragDistance;
}

// Lets a position through along one axis or one way and keeps the other coordinate. With Right and
// the object at (5, 2), a wanted (8, 9) becomes (8, 2). A wanted (4, 9) makes no progress, so the
// answer is the last accepted position, or the present one if there is none. None and the
// diagonals accept nothing.
Vec2 ActionObj::FixedDragDir(Vec2 wanted) {
  using enum Direction;
  if (!isFixedDragDirection) return wanted;
  const Vec2 now = transform().position();
  const bool isAccepted = direction == Horizontal || direction == Vertical ||
                          (direction != None && Progress(direction, wanted - now) > 0.0f);
  if (isAccepted) {
    const bool isSideways = direction == Horizontal || direction == Left || direction == Right;
    fixedDragPos_ = isSideways ? Vec2(wanted.x, now.y) : Vec2(now.x, wanted.y);
  }
  return fixedDragPos_.value_or(now);
}

// The offset keeps the hold: an object at (10, 10) taken at (12, 9) gives (-2, 1), so it does not
// jump under the finger. With isPickCenter none is measured and the object goes to the finger
// itself. A fixed direction measures none either, and moves even a fixed object.
void ActionObj::Grab(Vec2 pointer) {
  if (!isFixedDragDirection) {
    if (isFixedObj) return;
    if (!isPickCenter) offsetPos_ = transform().position() - pointer;
  }
  transform().SetPosition(FixedDragDir(pointer + offsetPos_));
}

void ActionObj::Follow(Vec2 pointer) {
  const bool isOnPointer = isPickCenter && !isFixedDragDirection;
  const Vec2 goal = isOnPointer ? pointer : FixedDragDir(pointer + offsetPos_);
  if (!isMemoPos) return transform().SetPosition(goal);
  // OnUpdate heads for this goal between events; the step below comes on top of its own.
  memoPos_ = goal;
  transform().SetPosition(Lerp(transform().position(), isPickCenter ? pointer : goal, kTrailShare));
}

// A ReleasePlacer outranks everything, even isFixedObj. A returning object stays put for now, and
// any other is set at its full goal, which closes the gap a trailing one still has.
void ActionObj::Place(Vec2 pointer) {
  if (const auto placer = GetComponent<ReleasePlacer>()) {
    return placer->SetRandomPositionInEndRect(&object());
  }
  if (isFixedObj) return;
  if (isReturnPosition) return ReturnSoon();
  transform().SetPosition(isPickCenter ? pointer : pointer + offsetPos_);
}

// Looks once a frame until the finger has been down longer than triggerTime, then frees the object
// for Follow. Lifting the finger, or straying more than triggerRange, clears isClicked and ends
// the wait: with triggerTime 0.5, a finger lifted at 0.4 grabs nothing.
Routine ActionObj::LongPressGrab() {
  const float startTime = Time::Now();
  const Vec2 checkPos = Input::PointerPosition();
  bool isChecking = false;
  while (isClicked && !isChecking) {
    if (Time::Now() - startTime > triggerTime) {
      isFixedObj = false;
      isChecking = true;
    }
    if (glm::distance(checkPos, Input::PointerPosition()) > triggerRange) isClicked = false;
    co_await EndOfFrame();
  }
  // Grab measures no offset for a fixed object, so it is taken here from the finger's present
  // place, and the first Follow makes no jump.
  if (isChecking) offsetPos_ = transform().position() - Input::PointerPosition();
}

void ActionObj::ReturnSoon() {
  // A key fired earlier in the release may have switched the object off; then no return is
  // started.
  if (object().IsActiveInTree()) StartRoutine(DelayRetunrPos());
}

// It waits, so that the drag's end still finds the object where it was let go.
Routine ActionObj::DelayRetunrPos() {
  co_await EndOfFrame();
  transform().SetPosition(startPos);
  // Comes after SetPosition, so the anchored place recorded at the start has the last word.
  if (isReturnAnchorPosition) transform().anchoredPosition = startAnchorPos_;
  if (siblingTargetObj) object().SetSiblingIndex(siblingTargetObj->siblingIndex());
}

// The answer tells EndRelease whether a key was fired. A set clickKey goes out even from an
// inventory item or target; only the path without a key holds those back.
bool ActionObj::FireClick() {
  if (!clickKey.empty()) {
    const bool hasFired = FireKey(object(), clickKey);
    if (const auto topBar = GetComponent<ActionUI>()) topBar->SetAction(clickKey);
    return hasFired;
  }
  // The keyed actions of an item or of its target wait for the inventory.
  const bool isForInventory =
      GetComponent<InventoryAction>() || GetComponent<InventoryItemTarget>();
  const bool hasFired = !isForInventory && FireFirstAction(object());
  if (const auto check = GetComponent<ObjectCheckAction>()) check->Checking();
  return hasFired;
}

// Reached only past the early exits of OnRelease, so a swipe too long for a click neither knocks
// nor selects.
void ActionObj::Select(Vec2 pointer) {
  const auto knockable = GetComponent<Knockable>();
  if (knockable && knockable->IsKnockable()) knockable->Knocking();
  if (const auto longPress = GetComponent<LongPressable>()) longPress->Release(pointer);
  if (!isNotSelectable) CurrentGame()->SelectObjectResult(&object());
  if (isEndedSleep) StopTakingHits(object());
}

void ActionObj::EndRelease(bool hasFired) {
  // A fixed inventory target that fired nothing stays silent.
  if (!isNotSelectable && (!isFixedObj || hasFired || !GetComponent<InventoryItemTarget>())) {
    PlayTouchSound();
  }
  // Takes back what LongPressGrab freed, so the next drag needs a new long press.
  if (isLongPressGrab) isFixedObj = true;
}

// False if the drag went the wrong way, and so is no drop either.
bool ActionObj::FireDragKey(Vec2 pointer) {
  if (dragKey.empty()) return true;
  if (const auto checker = GetComponent<DragDirectionChecker>()) {
    if (!checker->DragCheck(pointer)) return false;
    CurrentGame()->CountTouch(false, pointer);
    PlayTouchSound();
  }
  // With dragDistance 0 the key fires here even under isdraggingAction, since HasTravelled was
  // false all the way and OnDrag sent nothing. With a distance set, isdraggingAction leaves the
  // firing to OnDrag. A drag too short for its key still returns true, and so can be dropped.
  if (dragDistance == 0 || (!isdraggingAction && !endDraggingAction_ && HasTravelled())) {
    FireKey(object(), dragKey);
  }
  if (isKeyDragedReturnPosition) ReturnSoon();
  return true;
}

// OnDrag calls this at every event it handles, so a step added here must bear repetition and needs
// its counterpart in SetDown.
void ActionObj::Lift() {
  isLifted_ = true;
  if (!isFixedObj) {
    if (const auto standIn = isTopUIUnenable ? FindComponent<TopBarStandIn>() : nullptr) {
      SetButtonEnabled(standIn->GetUseUIObject(), false);
      standIn->SetHierarchyLastSiblingTarget();
    }
    if (Global.currentGameID == kCatnipGame) LiftCatnip();
  }
  if (isButtonEnabled && isReturnPosition) {
    SetButtonEnabled(&object(), false);
    index_ = object().siblingIndex();
  }
  // A CustomUsedTopUIObject counts its waiting time only while its figure's polygon collider is
  // off, which this step brings about.
  if (auto* collider = isColliderEnabled ? ColliderOf(object()) : nullptr) {
    collider->SetEnabled(false);
  }
}

void ActionObj::LiftCatnip() {
  const auto button = GetComponent<Button>();
  if (!button) return;
  // One that does not return stays under its parent and just comes to the front. The other branch
  // needs a CatnipBoard in the scene.
  if (isButtonEnabled && !isReturnPosition) {
    BringToFront(object());
  } else {
    if (button->IsEnabled()) index_ = object().siblingIndex();
    object().SetParent(FindComponent<CatnipBoard>()->GetBoard());
  }
  button->SetEnabled(false);
}

// Goes by the same flags as Lift, so a flag cleared in mid-drag would leave its part switched off.
void ActionObj::SetDown() {
  if (isButtonEnabled) {
    SetButtonEnabled(&object(), true);
    const auto board = Global.currentGameID == kCatnipGame ? FindComponent<CatnipBoard>() : nullptr;
    // For an object that is no catnip there is no home, and its parent is left alone.
    const auto home = board ? board->GetCatnipParent(object()) : nullptr;
    if (home) object().SetParent(home);
    if (home || isReturnPosition) object().SetSiblingIndex(index_);
  }
  if (auto* collider = isColliderEnabled ? ColliderOf(object()) : nullptr) {
    collider->SetEnabled(true);
  }
  if (const auto standIn = isTopUIUnenable ? FindComponent<TopBarStandIn>() : nullptr) {
    SetButtonEnabled(standIn->GetUseUIObject(), true);
  }
}

void DragDirectionChecker::Describe(Type<DragDirectionChecker>& type) {
  type.Field("direction", &DragDirectionChecker::direction);
  type.Field("needDistance", &DragDirectionChecker::needDistance);
}

// Takes the starting point out as it reads it, so a second call before the next press is false.
// For Left with needDistance 50, going from x 200 to 140 gives 60 and passes; going to 260 gives
// -60 and fails.
bool DragDirectionChecker::DragCheck(Vec2 pointer) {
  const auto start = std::exchange(startPos_, std::nullopt);
  return start && Progress(direction, pointer - *start) >= needDistance;
}

}  // namespace ww
