/*
 * Tells a quick swipe, which folds the paper, from a long hold, which drags it. A press starts
 * SwipeWindow, which counts `slideTime` down and then sets `dragable`; OnDrag does nothing before
 * that, and OnRelease does not fold once the time has run out. The two fold counts choose the
 * pictures and rise together after each side's second fold.
 */
#include "minigames/action/plane/paper_plane.h"

#include <algorithm>

namespace ww {
namespace {

constexpr float kSwipeSlack = 0.2f;
constexpr float kMinScale = 0.2f, kMaxScale = 1;

// Skips an index outside the list or an empty entry, so a side may have more folds than extras.
void Show(const Objects& objects, int index, bool isOn) {
  if (index < 0 || index >= static_cast<int>(objects.size())) return;
  if (objects[index]) objects[index]->SetActive(isOn);
}

}  // namespace

WW_COMPONENT(CutomPaperFlight);

void CutomPaperFlight::Describe(Type<CutomPaperFlight>& type) {
  using Self = CutomPaperFlight;
  type.TakesHits();
  type.Field("isFlight", &Self::isFlight);
  type.Field("needDistance", &Self::needDistance);
  type.Field("saftyTime", &Self::saftyTime);
  type.Field("limitPosMin", &Self::limitPosMin);
  type.Field("limitPosMax", &Self::limitPosMax);
  type.Field("LeftObjects", &Self::LeftObjects);
  type.Field("RightObjects", &Self::RightObjects);
  type.Field("subleftObj", &Self::subleftObj);
  type.Field("subrightObj", &Self::subrightObj);
  type.Message("FoldPaperFlight", &Self::FoldPaperFlight);
  type.Check([](Self& self) {
    CheckEntries("LeftObjects", self.LeftObjects);
    CheckEntries("RightObjects", self.RightObjects);
    CheckEntries("subleftObj", self.subleftObj);
    CheckEntries("subrightObj", self.subrightObj);
    if (self.limitPosMin > self.limitPosMax) throw Error("limitPosMin is above limitPosMax");
  });
}

void CutomPaperFlight::OnStart() {
  scale = transform().scale;
  originSize = transform().scale;
}

void CutomPaperFlight::OnPress(const PointerEvent& event) {
  slideTime = saftyTime + kSwipeSlack;
  startPos = event.position;
  offsetPos = transform().position() - event.position;
  clickedPos = transform().position();
  StartRoutine(SwipeWindow());
}

// The window of an earlier press is left running, so two presses close together count it down
// twice as fast.
Routine CutomPaperFlight::SwipeWindow() {
  dragable = false;
  while (true) {
    if (slideTime <= 0) {
      dragable = true;
      co_return;
    }
    slideTime -= Time::Delta();
    co_await EndOfFrame();
  }
}

void CutomPaperFlight::OnDrag(const PointerEvent& event) {
  if (!dragable) return;
  posX = event.position.x + offsetPos.x;
  posY = event.position.y + offsetPos.y;
  transform().SetPosition({posX, posY});
  // SetPosition has to come first, as the limits apply to the anchored height that it gives.
  transform().anchoredPosition.y =
      std::clamp(transform().anchoredPosition.y, limitPosMin, limitPosMax);

  // Below a desktop window, or on the bottom edge, the pointer's height would make no sense as a
  // divisor.
  const float k = startPos.y / std::max(event.position.y, 1.0f);
  // Pressed at height 300 and dragged to 600, k is 0.5 and a starting scale of 1 becomes 0.5; at
  // 150, k is 2 and the cap holds the scale at 1.
  const Vec2 next = glm::clamp(originSize * k, Vec2(kMinScale), Vec2(kMaxScale));
  transform().scale = next;
  scale = next;
}

void CutomPaperFlight::OnRelease(const PointerEvent& event) {
  endPos = event.position;
  transform().scale = Vec2(1);
  if (dragable) transform().SetPosition(clickedPos);
  if (slideTime < 0 || isFlight) return;
  // Start less end, so a swipe to the right is negative: from x 200 to 350 it is -150, which with
  // a `needDistance` of 100 folds the left side.
  distance = startPos - endPos;
  if (distance.x < -needDistance) FoldPaperFlight(true);
  if (distance.x > needDistance) FoldPaperFlight(false);
}

void CutomPaperFlight::OnEndDrag(const PointerEvent& event) {
  OffsetDrag::Drop(object(), event.position);
}

void CutomPaperFlight::FoldPaperFlight(bool left) {
  const Objects& side = left ? LeftObjects : RightObjects;
  const Objects& other = left ? RightObjects : LeftObjects;
  const Objects& extras = left ? subleftObj : subrightObj;
  int& n = left ? leftCount : rightCount;
  int& m = left ? rightCount : leftCount;
  if (n + 1 >= static_cast<int>(side.size())) return;
  // The first two folds of a side do not look at the other side's count.
  if (n < 2) {
    Show(side, n, false);
    Show(side, n + 1, true);
    Show(extras, n, false);
    ++n;
    return;
  }
  // From the third fold the sides must be level: with counts of 2 and 1 nothing happens, with 2
  // and 2 both go to 3 in one call.
  if (n != m) return;
  Show(side, n, false);
  Show(side, n + 1, true);
  // The other side's next picture stays hidden: the last pictures are one and the same plane.
  Show(other, m, false);
  ++n;
  ++m;
}

}  // namespace ww
