/*
 * Gives each pointer that is down a finger number and reports its touches as Down, Move and Up. A
 * finger is either held, and follows its pointer, or pinned, and stays where it was let go until
 * it is unpinned. A waiting pin turns the next release into the pinning, which reports no Up.
 */
#include "platform/desktop/fingers.h"

#include <algorithm>
#include <utility>

namespace ww {

void Fingers::Press(PointerId pointer, Vec2 position) {
  // If the pointer's last release was missed, its old finger is lifted first, so a pointer holds
  // one finger at most.
  Release(pointer);
  held_.push_back({pointer, FreeNumber(), position});
  Report(TouchEvent::Kind::Down, held_.back());
}

void Fingers::Move(PointerId pointer, Vec2 position) {
  const auto finger = std::ranges::find(held_, pointer, &Finger::pointer);
  if (finger == held_.end() || finger->position == position) return;
  finger->position = position;
  Report(TouchEvent::Kind::Move, *finger);
}

void Fingers::Release(PointerId pointer) {
  const auto finger = std::ranges::find(held_, pointer, &Finger::pointer);
  if (finger == held_.end()) return;
  if (std::exchange(isPinWaiting_, false)) {
    pinned_ = *finger;
  } else {
    Report(TouchEvent::Kind::Up, *finger);
  }
  held_.erase(finger);
}

void Fingers::ReleaseAll() {
  // Has to come first: it also ends a waiting pin, which would otherwise keep the first finger
  // released below on the screen.
  Unpin();
  while (!held_.empty()) Release(held_.back().pointer);
}

void Fingers::TogglePin() {
  if (IsPinOn()) return Unpin();
  isPinWaiting_ = true;
  // The release does the pinning, of the finger pressed last. When its button really goes up, the
  // pointer is no longer held and nothing happens.
  if (!held_.empty()) Release(held_.back().pointer);
}

void Fingers::Unpin() {
  if (pinned_) Report(TouchEvent::Kind::Up, *pinned_);
  pinned_.reset();
  isPinWaiting_ = false;
}

std::optional<Vec2> Fingers::PinnedPosition() const {
  return pinned_ ? std::optional(pinned_->position) : std::nullopt;
}

int Fingers::FreeNumber() const {
  int number = 0;
  // Takes the lowest number not in use: with finger 0 pinned the mouse becomes 1, and with 0 and 2
  // down the next is 1.
  while ((pinned_ && pinned_->number == number) ||
         std::ranges::count(held_, number, &Finger::number) > 0) {
    ++number;
  }
  return number;
}

void Fingers::Report(TouchEvent::Kind kind, const Finger& finger) {
  events_.push_back(TouchEvent{kind, finger.number, finger.position});
}

}  // namespace ww
