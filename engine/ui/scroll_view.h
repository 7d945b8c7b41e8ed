#pragma once

#include <set>

#include "engine/core/call.h"
#include "engine/input/handlers.h"
#include "engine/ui/layout.h"

namespace ww {

// Moves its content inside the content's parent, by drags and the wheel. Content that is smaller
// than that rests where its pivot says. Others may call the handlers to pass a gesture on.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Object> content;
  Axes axes{.y = true};
  bool elastic = true;  // The edges give way and spring back.
  bool inertia = true;
  float wheelStep = 260;  // For one notch. With 0 the wheel pinches instead.
  Event onValueChanged;   // After a frame in which the content moved; offers the view.

  static void Describe(Type<ScrollView>& type);

  // (0, 0) shows the content's bottom left and (1, 1) its top right. Beyond an edge it is outside
  // that range, and on an axis with nothing to scroll it is 0.
  Vec2 normalizedPosition() const;
  // These bring the layout up to date first, and end a glide along an axis that they change.
  void SetNormalizedPosition(Vec2 position);
  void SetNormalizedX(float x) { SetNormalizedPosition(Vec2(x), {.x = true}); }
  void SetNormalizedY(float y) { SetNormalizedPosition(Vec2(y), {.y = true}); }

  bool IsDragging() const { return !fingers_.empty(); }
  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = wheelLeft_ = Vec2(0); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { fingers_.erase(event.finger); }
  void OnWheel(const PointerEvent& event) override;
  bool TakesWheel() const override { return wheelStep != 0; }

  void OnLateUpdate() override;
  void OnDisable() override;

 protected:
  // Every move of the content comes through here, as its wanted anchored position.
  virtual void MoveContent(Vec2 position);

 private:
  Vec2 ContentPosition() const { return content->transform().anchoredPosition; }
  // The anchored positions at which the content may rest.
  Rect Range() const;
  Vec2 Clamped(Vec2 position) const;
  void SetNormalizedPosition(Vec2 position, Axes changed);
  void WatchFingers();
  void Glide();

  std::set<int> fingers_;
  Vec2 velocity_{0};
  Vec2 wheelLeft_{0};
  Vec2 dragged_{0};  // In this frame.
  std::optional<Vec2> lastPosition_;
};

}  // namespace ww
