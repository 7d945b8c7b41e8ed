/*
 * Places pages at equal gaps along one axis and glides a strip between them, with one flag that
 * marks it as busy. SetCallback raises the flag before Paging asks for the turn; the end of the
 * glide answers the callback and lowers the flag, and a swipe that is too short lowers it at once.
 */
#include "kit/gestures/paging.h"

#include "kit/gestures/swipes.h"
#include "kit/movers/glides.h"

namespace ww {

WW_COMPONENT(PageSetter);
WW_COMPONENT(PagingAction);

void PageSetter::Describe(Type<PageSetter>& type) {
  type.Field("direction", &PageSetter::direction);
  type.Field("ruleTopLeft", &PageSetter::ruleTopLeft).Required();
  type.Field("ruleBottomRight", &PageSetter::ruleBottomRight).Required();
  type.Field("reposPages", &PageSetter::reposPages);
  type.Field("needDistance", &PageSetter::needDistance);
  type.Field("delay", &PageSetter::delay);
  type.Field("pageSpeed", &PageSetter::pageSpeed);
  type.Field("initPage", &PageSetter::initPage);
  type.Field("target", &PageSetter::target);
  type.Field("stringCallback", &PageSetter::stringCallback);
  type.Check(&PageSetter::Check);
}

void PageSetter::Check() const {
  CheckEntries("reposPages", reposPages);
  if (pageSpeed <= 0) throw Error("without pageSpeed a page never arrives");
}

void PageSetter::SetCallback(Object* target, std::string stringCallback) {
  this->target = target;
  this->stringCallback = std::move(stringCallback);
  isPaging_ = true;
}

void PageSetter::Paging(Object* pagingTgt, Vec2 targetPos, float distance) {
  if (needDistance == 0 || distance > needDistance) {
    StartRoutine(Turn(pagingTgt, targetPos, true));
  } else {
    isPaging_ = false;
  }
}

void PageSetter::Focucing(Object* pagingTgt, Vec2 targetPos) {
  isPaging_ = true;
  StartRoutine(Turn(pagingTgt, targetPos, false));
}

Routine PageSetter::LayOut() {
  co_await Seconds(delay);
  // Without a direction nothing is moved, and pageGap_ stays 0.
  if (direction != Direction::Horizontal && direction != Direction::Vertical) co_return;
  const int axis = direction == Direction::Horizontal ? 0 : 1;
  pageGap_ = std::abs(ruleTopLeft->transform().position()[axis] -
                      ruleBottomRight->transform().position()[axis]);
  for (size_t i = 0; i < reposPages.size(); ++i) {
    Transform& page = reposPages[i]->transform();
    Vec2 place = page.position();
    // Positions are absolute, half a gap in from 0: with a gap of 800 the pages stand at 400, 1200
    // and 2000.
    place[axis] = (i + 0.5f) * pageGap_;
    page.SetPosition(place);
  }
  const Affine own = transform().toWorld();
  const Vec2 forward = glm::normalize(axis == 0 ? own.x : own.y);
  // This comes last because the pages are given absolute positions and would not keep an earlier
  // shift of the strip. With initPage 2 and a gap of 800 it goes back 1600, and normalizing the
  // axis keeps the object's scale out of that.
  transform().SetPosition(transform().position() - forward * (initPage * pageGap_));
}

Routine PageSetter::Turn(Ref<Object> strip, Vec2 goal, bool answers) {
  co_await GlideTo(strip, goal, pageSpeed);
  // The strip may be gone by the end of the glide, and then there is no answer. The flag is
  // lowered either way, or the setter would stay busy.
  if (answers && strip) Answer();
  isPaging_ = false;
}

// A target with swipes is answered through them and gets no message by name, but an empty
// stringCallback silences both.
void PageSetter::Answer() const {
  if (!target || stringCallback.empty()) return;
  const auto swipes = target->GetComponents<SlideObj>();
  if (swipes.empty()) SendValue(target, stringCallback);
  for (const auto& swipe : swipes) swipe->CallbackPaging();
}

void PagingAction::Describe(Type<PagingAction>& type) {
  type.Field("pagingTarget", &PagingAction::pagingTarget);
  type.Field("pageSetter", &PagingAction::pageSetter).Required();
  type.Message("Paging", &PagingAction::Paging);
}

}  // namespace ww
