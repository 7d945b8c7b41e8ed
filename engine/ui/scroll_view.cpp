#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/input/pick.h"

namespace ww {
namespace {

constexpr float kStep = 1.0f / kStepsPerSecond;
// What a step leaves of a glide's speed, of its speed beyond an edge, and of the way back from
// there.
constexpr float kGlideKept = 0.96f, kOvershootKept = 0.6f, kSpringKept = 0.82f;
// What a step takes of the finger's speed, and of the wheel's remaining way.
constexpr float kSpeedFollowed = 0.3f, kWheelFollowed = 0.25f;
constexpr float kRestSpeed = 12, kRestDistance = 0.5f;
// Just beyond an edge, the content follows this share of the finger's way.
constexpr float kEdgeGive = 0.5f;

// How far the content passes an edge for a pull beyond it: never as far as the view is long.
float StretchOf(float pull, float viewLength) {
  return pull * kEdgeGive * viewLength / (std::abs(pull) * kEdgeGive + viewLength);
}

float PullOf(float stretch, float viewLength) {
  return stretch * viewLength / (kEdgeGive * std::max(viewLength - std::abs(stretch), 1.0f));
}

}  // namespace

WW_COMPONENT(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type) {
  type.TakesHits();
  type.Field("content", &ScrollView::content).Required();
  type.Field("axes", &ScrollView::axes);
  type.Field("elastic", &ScrollView::elastic);
  type.Field("inertia", &ScrollView::inertia);
  type.Field("wheelStep", &ScrollView::wheelStep);
  type.Field("onValueChanged", &ScrollView::onValueChanged);
}

Rect ScrollView::Range() const {
  const Transform& moved = content->transform();
  const Rect view = content->parent()->transform().rect();
  const Rect bounds = Affine{{moved.scale.x, 0}, {0, moved.scale.y}}.Bounds(moved.rect());
  const Vec2 anchor = view.min + view.size() * (moved.anchorMin +
                                                (moved.anchorMax - moved.anchorMin) * moved.pivot);
  Rect range{view.max - bounds.max - anchor, view.min - bounds.min - anchor};
  for (int axis : {0, 1}) {
    if (range.min[axis] <= range.max[axis]) continue;
    range.min[axis] = range.max[axis] = Lerp(range.max[axis], range.min[axis], moved.pivot[axis]);
  }
  return range;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
  const Rect range = Range();
  const Vec2 inside = glm::clamp(position, range.min, range.max);
  return {axes.x ? inside.x : position.x, axes.y ? inside.y : position.y};
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect range = Range();
  Vec2 position(0);
  for (int axis : {0, 1}) {
    const float length = range.size()[axis];
    if (length > 0) position[axis] = (range.max[axis] - ContentPosition()[axis]) / length;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) { SetNormalizedPosition(position, axes); }

void ScrollView::SetNormalizedPosition(Vec2 position, Axes changed) {
  UpdateLayout(object());
  const Rect range = Range();
  Vec2 target = ContentPosition();
  for (int axis : {0, 1}) {
    const float wanted = Lerp(range.max[axis], range.min[axis], position[axis]);
    if (!changed[axis] || std::abs(wanted - target[axis]) < 0.01f) continue;
    target[axis] = wanted;
    velocity_[axis] = wheelLeft_[axis] = 0;
  }
  MoveContent(target);
}

void ScrollView::MoveContent(Vec2 position) { content->transform().anchoredPosition = position; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsLive()) return;
  fingers_.insert(event.finger);
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!fingers_.contains(event.finger)) return;
  const Transform& view = content->parent()->transform();
  const Vec2 movement =
      view.toWorld().Inverse().Direction(event.movement) / static_cast<float>(fingers_.size());
  const Vec2 length = glm::max(view.size(), Vec2(1));
  const Vec2 before = ContentPosition();

  Vec2 pulled = Clamped(before);
  for (int axis : {0, 1}) {
    if (axes[axis])
      pulled[axis] += PullOf(before[axis] - pulled[axis], length[axis]) + movement[axis];
  }
  Vec2 target = Clamped(pulled);
  for (int axis : {0, 1}) {
    if (elastic) target[axis] += StretchOf(pulled[axis] - target[axis], length[axis]);
  }
  MoveContent(target);
  dragged_ += ContentPosition() - before;
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!IsLive() || IsDragging()) return;
  velocity_ = Vec2(0);
  wheelLeft_ += (axes.y ? Vec2(0, -1) : Vec2(1, 0)) * event.notches * wheelStep;
  wheelLeft_ = Clamped(ContentPosition() + wheelLeft_) - Clamped(ContentPosition());
}

void ScrollView::OnLateUpdate() {
  if (!lastPosition_) {
    // A list that has just appeared starts in its place rather than spring there.
    UpdateLayout(object());
    if (!IsDragging()) MoveContent(Clamped(ContentPosition()));
    lastPosition_ = ContentPosition();
  }
  WatchFingers();
  if (IsDragging() || dragged_ != Vec2(0)) {
    if (inertia) velocity_ = Lerp(velocity_, dragged_ / kStep, kSpeedFollowed);
    dragged_ = Vec2(0);
  } else {
    Glide();
  }
  if (std::exchange(lastPosition_, ContentPosition()) != ContentPosition()) {
    onValueChanged.Raise(this);
  }
}

void ScrollView::OnDisable() {
  fingers_.clear();
  dragged_ = Vec2(0);
  lastPosition_.reset();
  StopMovement();
}

void ScrollView::WatchFingers() {
  const std::vector<Touch>& touches = Input::Touches();
  // Whoever passed a drag on may be gone before its end.
  std::erase_if(fingers_, [&](int id) { return !std::ranges::count(touches, id, &Touch::finger); });

  // A finger stops a glide, also when a button in the list takes its press.
  for (const Touch& touch : touches) {
    if (touch.phase != Touch::Phase::Began) continue;
    const Object* hit = PickFront(touch.position);
    if (hit && hit->IsWithin(object())) StopMovement();
  }
}

void ScrollView::Glide() {
  const Vec2 before = ContentPosition();
  // The content may only seem out of range because it has grown in this frame.
  if (Clamped(before) != before) UpdateLayout(object());
  const bool isAtRest = velocity_ == Vec2(0) && wheelLeft_ == Vec2(0) && Clamped(before) == before;
  if (isAtRest) return;

  const Vec2 wheeled =
      glm::length(wheelLeft_) < kRestDistance ? wheelLeft_ : wheelLeft_ * kWheelFollowed;
  wheelLeft_ -= wheeled;
  const Vec2 free = before + velocity_ * kStep + wheeled;
  Vec2 target = Clamped(free);
  for (int axis : {0, 1}) {
    const float beyond = free[axis] - target[axis];
    velocity_[axis] *= beyond == 0 ? kGlideKept : kOvershootKept;
    if (std::abs(velocity_[axis]) < kRestSpeed) velocity_[axis] = 0;
    if (elastic && std::abs(beyond) > kRestDistance) target[axis] += beyond * kSpringKept;
  }
  MoveContent(target);
}

}  // namespace ww
