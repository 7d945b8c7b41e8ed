#pragma once

#include <string>

#include "kit/wiring.h"
#include "stage/direction.h"

namespace ww {

// Lays out a strip of pages, and glides it from one to another.
class PageSetter final : public Component {
 public:
  Direction direction = Direction::None;
  Ref<Object> ruleTopLeft, ruleBottomRight;  // One page apart.
  Objects reposPages;
  float needDistance = 0;  // That a swipe must exceed; 0 is any.
  float delay = 0;         // Before the layout.
  float pageSpeed = 0;     // Times the remaining way, in a second.
  int initPage = 0;
  Ref<Object> target;
  std::string stringCallback;

  static void Describe(Type<PageSetter>& type);

  // It is busy from here until the next Paging is over.
  void SetCallback(Object* target, std::string stringCallback);
  bool IsPaging() const { return isPaging_; }
  float GetPageGap() const { return pageGap_; }
  void Paging(Object* pagingTgt, Vec2 targetPos, float distance);
  // The same glide, busy until it arrives, and telling no one.
  void Focucing(Object* pagingTgt, Vec2 targetPos);

  void OnStart() override { StartRoutine(LayOut()); }

 private:
  void Check() const;
  Routine LayOut();
  Routine Turn(Ref<Object> strip, Vec2 goal, bool answers);
  void Answer() const;

  float pageGap_ = 0;
  bool isPaging_ = false;
};

// A handle on a page setter.
class PagingAction final : public Component {
 public:
  Ref<Object> pagingTarget;
  Ref<PageSetter> pageSetter;

  static void Describe(Type<PagingAction>& type);

  void SetCallback(Object* target, std::string stringCallback) {
    pageSetter->SetCallback(target, std::move(stringCallback));
  }
  bool IsPaging() const { return pageSetter->IsPaging(); }
  // Accepted and ignored: only a SlideObj turns pages.
  void Paging(Direction) {}
};

}  // namespace ww
