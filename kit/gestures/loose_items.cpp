/*
 * Handles loose objects that are thrown, touched, merged or let go. A routine times a drag while
 * it lasts, and the end of the drag decides between a throw and a drop. A touched object picks a
 * random spot and eases there frame by frame, a merge adds levels and changes the picture, and a
 * released object is scattered over an area. Pictures and their sizes are read with one index, so
 * the checks demand lists of equal length.
 */
#include "kit/gestures/loose_items.h"

#include "kit/drops/drop_targets.h"
#include "kit/polling.h"

namespace ww {

WW_COMPONENT(ThrowChecker);
WW_COMPONENT(AvoidObject);
WW_COMPONENT(LevelUpObject);
WW_COMPONENT(EndCollectSetter);

void ThrowChecker::Describe(Type<ThrowChecker>& type) {
  type.TakesHits();
  type.Field("safethrowingTime", &ThrowChecker::safethrowingTime).Required();
  type.Field("needThrowDistance", &ThrowChecker::needThrowDistance);
  type.Field("onObjects", &ThrowChecker::onObjects);
  type.Field("offObjects", &ThrowChecker::offObjects);
  type.Field("isUseOnlyOnce", &ThrowChecker::isUseOnlyOnce);
  type.Field("isReturnPosition", &ThrowChecker::isReturnPosition);
  type.Check([](ThrowChecker& self) {
    CheckEntries("onObjects", self.onObjects);
    CheckEntries("offObjects", self.offObjects);
  });
}

void ThrowChecker::OnBeginDrag(const PointerEvent& event) {
  // TimeThrow does not end by itself, and two of them would both add to throwingTime_, so a timer
  // left from an earlier drag is stopped first.
  timer_.Stop();
  timer_ = StartRoutine(TimeThrow());
  throwStartPos_ = transform().position();
  // Keeps the gap between finger and object, so that the object does not jump to the finger at the
  // first move.
  offsetPos_ = throwStartPos_ - event.position;
}

Routine ThrowChecker::TimeThrow() {
  throwingTime_ = 0;
  while (true) {
    throwingTime_ += Time::Delta();
    co_await EndOfFrame();
  }
}

void ThrowChecker::OnDrag(const PointerEvent& event) {
  transform().SetPosition(event.position + offsetPos_);
}

void ThrowChecker::OnEndDrag(const PointerEvent& event) {
  timer_.Stop();
  // The straight way from start to end, not the path: a quick loop that ends where it began
  // measures 0.
  const float way = glm::distance(throwStartPos_, transform().position());
  if (throwingTime_ <= safethrowingTime && way >= needThrowDistance) {
    SwitchAll(onObjects, true);
    SwitchAll(offObjects, false);
    if (isUseOnlyOnce) object().SetActive(false);
  } else {
    DropOnMatchTargets(object(), event.position);
    if (isReturnPosition) transform().anchoredPosition = defaultPos_;
  }
}

void AvoidObject::Describe(Type<AvoidObject>& type) {
  type.Field("areaTL", &AvoidObject::areaTL).Required();
  type.Field("areaBR", &AvoidObject::areaBR).Required();
  type.Field("moveSpeed", &AvoidObject::moveSpeed);
  type.Message("TouchObject", &AvoidObject::TouchObject);
  type.Check([](AvoidObject& self) {
    if (self.moveSpeed <= 0) throw Error("without moveSpeed it never gets away");
  });
}

// The result is used as an anchoredPosition, so the two corners and the fleeing object must be
// anchored alike.
Vec2 AvoidObject::GetRandomPos() const {
  const Vec2 a = areaTL->transform().anchoredPosition, b = areaBR->transform().anchoredPosition;
  return {Random::Float(a.x, b.x), Random::Float(a.y, b.y)};
}

void AvoidObject::TouchObject() {
  targetPos_ = GetRandomPos();
  StartRoutine(Flee());
}

Routine AvoidObject::Flee() {
  Vec2& place = transform().anchoredPosition;
  do {
    co_await EndOfFrame();
    // With a moveSpeed of 10, 100 units off becomes 90, then 81. The steps keep shrinking, hence
    // the end within 1 on both axes and the snap after it. targetPos_ is read afresh each time, so
    // a new touch also redirects a flight under way.
    place = Approach(place, targetPos_, moveSpeed / 100);
  } while (std::abs(place.x - targetPos_.x) >= 1 || std::abs(place.y - targetPos_.y) >= 1);
  place = targetPos_;
}

void LevelUpObject::Describe(Type<LevelUpObject>& type) {
  using Self = LevelUpObject;
  type.Field("level", &Self::level);
  type.Field("itemImage", &Self::itemImage).Required();
  type.Field("levelSprites", &Self::levelSprites);
  type.Field("levelSizes", &Self::levelSizes);
  type.Field("levelPosition", &Self::levelPosition);
  type.Field("levelPerObj", &Self::levelPerObj);
  type.Field("target", &Self::target);
  type.Field("methodName", &Self::methodName);
  type.Field("methodVal", &Self::methodVal);
  type.Message("LevelUp", &Self::LevelUp);
  type.Check(&Self::Check);
}

void LevelUpObject::Check() const {
  const size_t count = levelSprites.size();
  if (count == 0 || levelSizes.size() != count ||
      (!levelPosition.empty() && levelPosition.size() != count)) {
    throw Error("each level needs a picture and a size, and a position if any has one");
  }
  CheckValueMessage(target, methodName, methodVal);
}

void LevelUpObject::OnStart() {
  level = std::max(level, 1);
  ShowLevelObjects();
}

void LevelUpObject::LevelUp(Object* go) {
  const auto* other = go ? go->First<LevelUpObject>() : nullptr;
  // The name test keeps an object from swallowing itself, and it spares others of the same name
  // too.
  if (!other || go->name() == name()) return;
  // The clamp keeps level - 1 inside the lists: level 2 taking in level 3 makes 5, but 4 where
  // there are four pictures.
  level = std::clamp(level + other->level, 1, topLevel());
  itemImage->sprite = levelSprites[level - 1];
  itemImage->transform().SetSize(levelSizes[level - 1]);
  if (!levelPosition.empty() && levelPosition[level - 1] != Vec2(0)) {
    itemImage->transform().SetLocalPosition(levelPosition[level - 1]);
  }
  go->SetActive(false);
  ShowLevelObjects();
  // A swallow that happens at the top level leaves the level as it is and sends the message again.
  if (level == topLevel()) SendValue(target, methodName, methodVal);
}

// Entry 0 belongs to level 1. Empty entries are skipped, and the list may be shorter than the
// levels, as Check asks nothing of its length.
void LevelUpObject::ShowLevelObjects() const {
  for (int i = 0; i < std::ssize(levelPerObj); ++i) {
    if (levelPerObj[i]) levelPerObj[i]->SetActive(level == i + 1);
  }
}

void EndCollectSetter::Describe(Type<EndCollectSetter>& type) {
  using Self = EndCollectSetter;
  type.Field("endRect", &Self::endRect).Required();
  type.Field("endSprites", &Self::endSprites);
  type.Field("endsSizes", &Self::endsSizes);
  type.Message("SetRandomPositionInEndRect", &Self::SetRandomPositionInEndRect);
  type.Check([](Self& self) {
    if (self.endSprites.size() != self.endsSizes.size()) throw Error("each picture needs a size");
    if (!self.endSprites.empty()) CheckBeside<Image>(self, "an image");
  });
}

void EndCollectSetter::SetRandomPositionInEndRect(Object* traget) {
  Transform& place = traget->transform();
  const Vec2 area = endRect->transform().size();
  const glm::ivec2 whole(area);
  place.SetPosition(endRect->transform().position());
  // Taking off half the area spreads the offset to both sides of endRect's position: with a width
  // of 200 it runs from -100 to about 100.
  place.anchoredPosition += Vec2{Random::Int(0, whole.x), Random::Int(0, whole.y)} - area / 2.0f;
  if (endSprites.empty()) return;
  const int pick = Random::Int(0, std::ssize(endSprites));
  GetComponent<Image>()->sprite = endSprites[pick];
  place.SetSize(endsSizes[pick]);
}

}  // namespace ww
