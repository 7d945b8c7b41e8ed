/*
 * Turns pages by moving the content, where page n is in view at x = -n * childPanelSizeX.
 * AutoScroll runs from the start; a press stops it, and the release starts Snap, which settles on
 * the nearest page and goes on into AutoScroll. For an endless turn the first page is lent to the
 * far end for one move, and goes home as the content jumps back to 0.
 */
#include "app/widgets/auto_snap_scroll_rect.h"

namespace ww {
namespace {

constexpr float kSnapSpeed = 3;

}  // namespace

WW_COMPONENT(AutoSnapScrollRect);

void AutoSnapScrollRect::Describe(Type<AutoSnapScrollRect>& type) {
  using Self = AutoSnapScrollRect;
  type.Field("scrollRect", &Self::scrollRect).Required();
  type.Field("isInfinityScroll", &Self::isInfinityScroll);
  type.Field("scrolltime", &Self::scrolltime);
  type.Field("childPanelSizeX", &Self::childPanelSizeX);
  type.Field("scrollSpeed", &Self::scrollSpeed);
  type.Field("dot", &Self::dot).Required();
  type.Field("dotsParent", &Self::dotsParent).Required();
  type.Field("dotSprites", &Self::dotSprites).Required();
  type.TakesHits();
}

void AutoSnapScrollRect::OnStart() {
  dots_ = {dot};
  // The number of dots serves as the number of pages from here on, so children added later are not
  // counted.
  while (std::ssize(dots_) < scrollRect->content->childCount()) {
    dots_.push_back(Instantiate(*dot, dotsParent));
  }
  MarkDot(0);
  routine_ = StartRoutine(AutoScroll());
}

void AutoSnapScrollRect::OnPress(const PointerEvent&) {
  routine_.Stop();
  // The press may have stopped a wrap halfway, with the first page still lent out and the view
  // disabled.
  PutFirstPageLast(false);
}

int AutoSnapScrollRect::PageInView() const {
  // Adding a half rounds to the nearest page: at x = -1600 with pages 1000 wide, 0.5 + 1.6 = 2.1
  // gives page 2. The clamp covers drags beyond either end.
  const int page = static_cast<int>(0.5f - ContentX() / childPanelSizeX);
  return std::clamp(page, 0, static_cast<int>(dots_.size()) - 1);
}

void AutoSnapScrollRect::MarkDot(int page) {
  for (int i = 0; i < std::ssize(dots_); ++i) dots_[i]->sprite = dotSprites.at(i == page ? 0 : 1);
}

void AutoSnapScrollRect::PutFirstPageLast(bool isLast) {
  // Without this test a repeated call would shift the page twice.
  if (std::exchange(isFirstPageLast_, isLast) == isLast) return;
  const float shift = childPanelSizeX * static_cast<float>(dots_.size());
  scrollRect->content->Child(0)->transform().anchoredPosition.x += isLast ? shift : -shift;
  // The view would pull the content back from beyond its last page.
  scrollRect->SetEnabled(!isLast);
}

Routine AutoSnapScrollRect::MoveTo(int page, float speed) {
  const float from = ContentX(), to = -childPanelSizeX * static_cast<float>(page);
  for (float progress = 0; progress < 1;) {
    co_await EndOfFrame();
    scrollRect->StopMovement();
    // The speed is in moves a second, so 2 takes half a second whatever the distance.
    progress = std::min(1.0f, progress + Time::Delta() * speed);
    ContentX() = std::lerp(from, to, progress);
  }
}

Routine AutoSnapScrollRect::AutoScroll() {
  const int pages = static_cast<int>(dots_.size());
  if (pages <= 1) co_return;
  while (true) {
    co_await Seconds(scrolltime);
    const int next = (PageInView() + 1) % pages;
    const bool wraps = isInfinityScroll && next == 0;
    PutFirstPageLast(wraps);
    co_await MoveTo(wraps ? pages : next, scrollSpeed);
    PutFirstPageLast(false);
    // With four pages of 1000 the content stands at -4000, on the lent first page. At 0 the same
    // page shows in its own place, so the jump is not seen.
    if (wraps) ContentX() = 0;
    MarkDot(next);
  }
}

Routine AutoSnapScrollRect::Snap() {
  const int page = PageInView();
  MarkDot(page);
  co_await MoveTo(page, kSnapSpeed);
  co_await AutoScroll();
}

}  // namespace ww
