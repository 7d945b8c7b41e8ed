#pragma once

#include <optional>

#include "engine/core/math.h"

namespace ww {

class Object;

// An object's rectangle and pose. The fields are the whole state; everything else is a view of
// them.
struct Placement {
  Vec2 anchorMin{0.5f}, anchorMax{0.5f};  // Shares of the parent's rectangle.
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};  // From the anchors to the pivot.
  Vec2 sizeDelta{0};         // The size, less what the anchors span.
  Vec2 scale{1};
};

class Transform : public Placement {
 public:
  // A place in the world, for walks that hand it down rather than look up each object's ancestors.
  struct Frame {
    Affine toWorld;
    Rect rect;
  };

  explicit Transform(const Object& object) : object_(object) {}
  void CopyFrom(const Transform& other);

  // Of the pivot, on the screen.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  // The same, for a walk that has the parent's frame at hand.
  Vec2 PositionIn(const Frame& parent) const;
  // Of the pivot, from the parent's pivot.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 position);

  // Degrees, counter-clockwise: any value in, 0 to 360 out.
  float turn() const { return turn_; }
  void SetTurn(float degrees) { turn_ = WrapDegrees(degrees); }
  float worldTurn() const;
  void SetWorldTurn(float degrees);
  // About the upright axis: narrows the object, and mirrors it at 180.
  float turnY() const { return turnY_; }
  void SetTurnY(float degrees) { turnY_ = WrapDegrees(degrees); }
  Vec2 worldScale() const;

  Vec2 size() const;
  void SetSize(Vec2 size);
  // Around the pivot, before scale and turn.
  Rect rect() const;
  // The upright box around the rectangle, on the screen.
  Rect WorldBounds() const;

  // From the anchors to the lower left and upper right corners.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (1.0f - pivot); }
  void SetOffsets(Vec2 min, Vec2 max);
  // Fills the parent.
  void Stretch();

  Affine toWorld() const { return frame().toWorld; }
  Frame frame() const;
  Frame FrameIn(const Frame& parent) const;

 private:
  // Lets a position that is stored in other terms read back exactly as it was written.
  struct Written {
    Vec2 given, derived;
  };

  const Transform* parent() const;
  Rect ParentRect() const;
  Vec2 AnchorPoint(const Rect& parent) const;
  Rect RectIn(const Rect& parent) const;
  Vec2 FlatScale() const;
  bool IsParentMirrored() const;

  const Object& object_;
  float turn_ = 0;
  float turnY_ = 0;
  std::optional<Written> written_, writtenLocal_;
};

}  // namespace ww
