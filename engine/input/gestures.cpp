/*
 * Follows each finger from landing to lifting and turns its touches into calls on the objects it
 * landed on. `Deliver` takes a frame's events in order: a landing picks the targets, which stay
 * with that finger, moves are only recorded, and a lift or a loss of focus ends the gesture. Drags
 * go out once the events have been read, or just before a release, so several moves in a frame
 * make one call.
 */
#include "engine/input/gestures.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/pick.h"

namespace ww {
namespace {

bool Takes(const PressHandler& handler) { return handler.TakesPresses(); }
bool Takes(const ClickHandler& handler) { return handler.TakesClicks(); }
bool Takes(const DragHandler& handler) { return handler.TakesDrags(); }
bool Takes(const WheelHandler& handler) { return handler.TakesWheel(); }

template <class Handler>
Ref<Object> NearestWith(Object* hit) {
  // Each kind of event is sought by itself, so one finger can press and click a button while its
  // drag goes to the list around it.
  for (Object* object = hit; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      const Handler* handler = component->As<Handler>();
      if (handler && component->IsLive() && Takes(*handler)) return object;
    }
  }
  return nullptr;
}

// A handler may switch the next one off, or add components.
template <class Handler, class... Arguments>
void Tell(Object* target, void (Handler::*method)(const Arguments&...),
          const Arguments&... arguments) {
  if (!target) return;
  for (Component* component : target->GetComponents<Component>()) {
    Handler* handler = component->As<Handler>();
    if (!handler || !component->IsLive()) continue;
    component->Guarded([&] { (handler->*method)(arguments...); });
  }
}

// Called before handlers are told, so that `Input::PointerPosition` gives them their own finger's
// place even when another finger moved later in the frame.
void PointAt(Vec2 position) { Service<InputState>().pointerPosition = position; }

void TurnWheel(const WheelEvent& wheel) {
  Object* target = NearestWith<WheelHandler>(PickFront(wheel.position));
  if (!target) return CurrentDevice().Pinch(wheel.position, wheel.notches, wheel.isUpright);
  PointAt(wheel.position);
  Tell(target, &WheelHandler::OnWheel,
       PointerEvent{.position = wheel.position, .notches = wheel.notches});
}

bool IsFocusLoss(const DeviceEvent& event) {
  const auto* news = std::get_if<AppEvent>(&event);
  return news && *news == AppEvent::FocusLost;
}

}  // namespace

PointerTargets PointerTargets::At(Vec2 point) {
  Object* hit = PickFront(point);
  return {hit, NearestWith<PressHandler>(hit), NearestWith<ClickHandler>(hit),
          NearestWith<DragHandler>(hit)};
}

Ref<Object> PointerTargets::Nearest() const {
  for (Object* object = hit; object; object = object->parent()) {
    if (object == press || object == click || object == drag) return object;
  }
  return nullptr;
}

void Gestures::Deliver(const std::vector<DeviceEvent>& events) {
  // Fingers that lift because the window lost the focus did not mean to click.
  const bool mayClick = std::ranges::none_of(events, IsFocusLoss);
  for (const DeviceEvent& event : events) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
      Follow(*touch, mayClick);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
      TurnWheel(*wheel);
    } else if (IsFocusLoss(event)) {
      // The list is emptied before any handler runs, and each gesture ends at its last known
      // position.
      for (Gesture& gesture : std::exchange(gestures_, {})) End(gesture, false);
    }
  }
  for (Gesture& gesture : gestures_) Drag(gesture);
}

void Gestures::Follow(const TouchEvent& touch, bool mayClick) {
  const auto gesture =
      std::ranges::find(gestures_, touch.finger, [](const Gesture& g) { return g.event.finger; });
  const bool isDown = touch.kind == TouchEvent::Kind::Down;
  if (gesture != gestures_.end()) {
    // A second landing without a lift ends the old gesture where it was last seen, with no click;
    // the new position belongs to the gesture begun below.
    if (!isDown) gesture->event.position = touch.position;
    NotePinch(*gesture);
    if (touch.kind == TouchEvent::Kind::Move) return;
    End(*gesture, mayClick && !isDown && !gesture->event.isPinching);
    gestures_.erase(gesture);
  }
  if (!isDown) return;

  const PointerEvent event{
      .position = touch.position, .pressPosition = touch.position, .finger = touch.finger};
  gestures_.push_back({event, PointerTargets::At(touch.position), touch.position});
  PointAt(touch.position);
  Tell(gestures_.back().targets.press, &PressHandler::OnPress, event);
}

void Gestures::NotePinch(Gesture& gesture) const {
  PointerEvent& event = gesture.event;
  // Only a finger that has itself gone the threshold's distance from its press is marked, so a tap
  // beside a resting finger still clicks. The mark stays until the gesture ends.
  if (gestures_.size() > 1 &&
      glm::distance(event.position, event.pressPosition) >= kDragThreshold) {
    event.isPinching = true;
  }
}

void Gestures::Drag(Gesture& gesture) {
  PointerTargets& targets = gesture.targets;
  PointerEvent event = gesture.event;
  event.movement = event.position - gesture.draggedTo;
  if (!targets.drag || event.movement == Vec2(0)) return;
  // `draggedTo` stays at the press until the drag begins, so short steps add up: 10 and then 10
  // the same way give 20, which passes 16, and the first drag reports all 20.
  if (!gesture.isDragging && glm::length(event.movement) < kDragThreshold) return;

  PointAt(event.position);
  gesture.draggedTo = event.position;
  if (!std::exchange(gesture.isDragging, true)) {
    // An object that takes both the click and the drag keeps its click.
    if (targets.click.get() != targets.drag.get()) {
      Tell(std::exchange(targets.click, nullptr), &ClickHandler::OnClickCancelled);
    }
    Tell(targets.drag, &DragHandler::OnBeginDrag, event);
  }
  Tell(targets.drag, &DragHandler::OnDrag, event);
}

void Gestures::End(Gesture& gesture, bool mayClick) {
  // The last movement goes out before the release, and may itself begin a drag and cancel the
  // click, so `isClick` must be worked out after it.
  Drag(gesture);
  const PointerTargets& targets = gesture.targets;
  const PointerEvent& event = gesture.event;
  // Decided first, since the release may move the object away or cover it.
  const bool isClick = mayClick && targets.click &&
                       NearestWith<ClickHandler>(PickFront(event.position)) == targets.click.get();
  PointAt(event.position);
  Tell(targets.press, &PressHandler::OnRelease, event);
  if (isClick) Tell(targets.click, &ClickHandler::OnClick, event);
  if (gesture.isDragging) Tell(targets.drag, &DragHandler::OnEndDrag, event);
}

}  // namespace ww
