/*
 * Derives rectangles, matrices and world values from an object's anchors, offsets, scale and
 * turns, and converts written values back into those terms. frame() climbs to the root and applies
 * FrameIn once per level on the way down. No matrix is cached, so a change to an ancestor shows in
 * the next read. The two Written notes only restore the digits that rounding would lose.
 */
#include "engine/core/transform.h"

#include <cmath>

#include "engine/core/object.h"

namespace ww {

void Transform::CopyFrom(const Transform& other) {
  // Only the base is assigned, since the reference to the object rules out assigning a whole
  // Transform.
  static_cast<Placement&>(*this) = other;
  turn_ = other.turn_;
  turnY_ = other.turnY_;
}

const Transform* Transform::parent() const {
  return object_.parent_ ? &object_.parent_->transform() : nullptr;
}

Rect Transform::ParentRect() const { return parent() ? parent()->rect() : Rect{}; }

Vec2 Transform::AnchorPoint(const Rect& parent) const {
  // Measured from the parent's pivot. In a parent reaching from -50 to 50, anchors 0 and 1 with
  // pivot 0.25 give -50 + 100 * 0.25 = -25.
  return parent.min + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Rect Transform::RectIn(const Rect& parent) const {
  const Vec2 size = parent.size() * (anchorMax - anchorMin) + sizeDelta;
  // The pivot is the origin: a width of 100 with pivot 0.25 reaches from -25 to 75.
  return {-pivot * size, (1.0f - pivot) * size};
}

Vec2 Transform::FlatScale() const {
  return turnY_ == 0 ? scale : scale * Vec2(std::cos(turnY_ * kRadiansPerDegree), 1);
}

Transform::Frame Transform::frame() const {
  return FrameIn(parent() ? parent()->frame() : Frame{});
}

Transform::Frame Transform::FrameIn(const Frame& parent) const {
  Affine local{{scale.x, 0}, {0, scale.y}, AnchorPoint(parent.rect) + anchoredPosition};
  if (turn_ != 0) {
    const float radians = turn_ * kRadiansPerDegree;
    const Vec2 axis(std::cos(radians), std::sin(radians));
    local.x = axis * scale.x;
    // The x axis turned a further 90 degrees. At a turn of 90, x points up and y points left.
    local.y = Vec2(-axis.y, axis.x) * scale.y;
  }
  if (turnY_ != 0) local.x *= std::cos(turnY_ * kRadiansPerDegree);
  return {parent.toWorld * local, RectIn(parent.rect)};
}

Vec2 Transform::position() const { return PositionIn(parent() ? parent()->frame() : Frame{}); }

Vec2 Transform::PositionIn(const Frame& parent) const {
  const Vec2 derived = FrameIn(parent).toWorld.origin;
  // The given value holds only while the derived one is unchanged; once this object or an ancestor
  // moves, the comparison fails and the derived place counts.
  return written_ && written_->derived == derived ? written_->given : derived;
}

void Transform::SetPosition(Vec2 position) {
  // Inside a parent scaled to nothing every place is the same one, so the local place is kept.
  const Affine parentToWorld = parent() ? parent()->toWorld() : Affine{};
  if (parentToWorld.determinant() == 0) return;
  SetLocalPosition(parentToWorld.Inverse() * position);
  // Must follow SetLocalPosition, because toWorld() reads the anchoredPosition it sets.
  written_ = {position, toWorld().origin};
}

Vec2 Transform::localPosition() const {
  const Vec2 derived = AnchorPoint(ParentRect()) + anchoredPosition;
  return writtenLocal_ && writtenLocal_->derived == derived ? writtenLocal_->given : derived;
}

void Transform::SetLocalPosition(Vec2 position) {
  const Vec2 anchor = AnchorPoint(ParentRect());
  anchoredPosition = position - anchor;
  // Computed just as localPosition() does it, for position - anchor + anchor may differ from
  // position in the last digits.
  writtenLocal_ = {position, anchor + anchoredPosition};
}

bool Transform::IsParentMirrored() const {
  // A negative determinant means an odd number of mirrorings among the ancestors.
  return parent() && parent()->toWorld().determinant() < 0;
}

float Transform::worldTurn() const {
  const float inherited = parent() ? parent()->worldTurn() : 0;
  // A mirrored parent reverses the sense of a turn: with no inherited turn, an own 30 shows as
  // 330, and SetWorldTurn(330) stores 30 again.
  return WrapDegrees(inherited + (IsParentMirrored() ? -turn_ : turn_));
}

void Transform::SetWorldTurn(float degrees) {
  const float own = degrees - (parent() ? parent()->worldTurn() : 0);
  SetTurn(IsParentMirrored() ? -own : own);
}

Vec2 Transform::worldScale() const {
  return FlatScale() * (parent() ? parent()->worldScale() : Vec2(1));
}

Vec2 Transform::size() const {
  // Anchors that coincide span nothing, so the climb through the ancestors is spared.
  if (anchorMin == anchorMax) return sizeDelta;
  return ParentRect().size() * (anchorMax - anchorMin) + sizeDelta;
}

void Transform::SetSize(Vec2 size) {
  // In a parent 200 wide with anchors 0 and 1, a width of 150 is stored as -50.
  sizeDelta = size - ParentRect().size() * (anchorMax - anchorMin);
}

Rect Transform::rect() const { return RectIn(anchorMin == anchorMax ? Rect{} : ParentRect()); }

Rect Transform::WorldBounds() const {
  const Frame own = frame();
  return own.toWorld.Bounds(own.rect);
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  // For offsets 10 and 30 with pivot 0.5, the size is 20 and the pivot lies at 20.
  anchoredPosition = min + sizeDelta * pivot;
}

void Transform::Stretch() {
  anchorMin = Vec2(0);
  anchorMax = Vec2(1);
  SetOffsets(Vec2(0), Vec2(0));
}

}  // namespace ww
