#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/input/handlers.h"
#include "kit/gestures/paging.h"
#include "kit/touch/companions.h"

namespace ww {

// At a swipe in its direction: plays its object's driver, turns a page, fires a key and reports.
class SlideObj final : public Component, public PressHandler, public Slidable {
 public:
  Direction direction = Direction::None;
  float needDistance = 0;
  bool isCheckWorldPos = false;  // The release may lie anywhere.
  float saftyTime = 0;           // Added to the rest that follows a swipe.
  bool isStartAction = false;    // `startTargetKey` fires before a page turns.
  std::string startTargetKey, targetKey;
  bool isSlidedEnd = false;  // It takes no hits after its first swipe.
  bool isSlidedResult = false;
  Ref<Object> pagingTarget;
  Ref<PageSetter> pageSetter;

  static void Describe(Type<SlideObj>& type);

  bool IsSlide() const override { return IsResting() || (pageSetter && pageSetter->IsPaging()); }
  void SetAction(Direction direction, float distance);
  void StartAction(const std::string& key);
  void EndedAction(const std::string& key);
  void CallbackPlayAction(const std::string& key);
  void CallbackPaging() { EndedAction(targetKey); }

  void OnUpdate() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  bool IsResting() const { return slideTime_ > 0; }
  void Judge(Vec2 move);
  Routine JudgeAtFrameEnd(Vec2 move);
  void ChangeAnim() const;
  void TurnPage();

  Vec2 startPos_{0};
  Direction resultDirection_ = Direction::None;
  float resultDistance_ = 0;
  float slideTime_ = 0;
};

// A sideways drag winds a clip that is driven by "PlayTime".
class SlideAnimation final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Animator> anim;
  bool isReversed = false;

  static void Describe(Type<SlideAnimation>& type);

  void OnPress(const PointerEvent& event) override { startPos_ = event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { lastSlideValue_ = slideValue_; }

 private:
  float slideValue_ = 0, lastSlideValue_ = 0;
  Vec2 startPos_{0};
};

}  // namespace ww
