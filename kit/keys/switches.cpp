/*
 * Switches, places and restyles objects through small components that don't depend on one another.
 * Some act on a message, some when they are enabled or started, and some in each frame. Little is
 * remembered between calls: the running timer of EventBlocker and the latch of
 * AlwaysLastLayerSetter.
 */
#include "kit/keys/switches.h"

#include "kit/keys/keyed_actions.h"

namespace ww {

WW_COMPONENT(EventBlocker);
WW_COMPONENT(DragOnOffObject);
WW_COMPONENT(CustomMatchAction);
WW_COMPONENT(CustomSiblingObject);
WW_COMPONENT(SpritePaster);
WW_COMPONENT(ScaleSetter);
WW_COMPONENT(ImageEnableSyncer);
WW_COMPONENT(AlwaysLastLayerSetter);

void EventBlocker::Describe(Type<EventBlocker>& type) { type.Field("timer", &EventBlocker::timer); }

void EventBlocker::OnEnable() {
  // An earlier wait would otherwise run on and cut the new one short. With a timer of 3 and a
  // second switch-on after 2 seconds, the object goes off at 5, not at 3.
  coTimer_.Stop();
  coTimer_ = StartRoutine(SwitchOffLater());
}

Routine EventBlocker::SwitchOffLater() {
  co_await Seconds(timer);
  object().SetActive(false);
}

void DragOnOffObject::Describe(Type<DragOnOffObject>& type) {
  type.TakesHits();
  type.Field("OnDragObj", &DragOnOffObject::OnDragObj);
  type.Field("OnEndDragObj", &DragOnOffObject::OnEndDragObj);
  type.Field("needObject", &DragOnOffObject::needObject);
  type.Message("ShowObjects", &DragOnOffObject::ShowObjects);
  type.Message("HideObejcts", &DragOnOffObject::HideObejcts);
  type.Check([](DragOnOffObject& self) {
    CheckEntries("OnDragObj", self.OnDragObj);
    CheckEntries("OnEndDragObj", self.OnEndDragObj);
  });
}

void DragOnOffObject::ShowObjects() {
  // Only the messages ask needObject; OnDrag and OnEndDrag call ShowDragging directly.
  if (!IsOn(needObject)) ShowDragging(true);
}

void DragOnOffObject::HideObejcts() {
  if (!IsOn(needObject)) ShowDragging(false);
}

void DragOnOffObject::ShowDragging(bool isDragging) const {
  // Off goes first, so an object in both lists ends up on. This runs again at every drag event,
  // not just at the first.
  SwitchAll(isDragging ? OnEndDragObj : OnDragObj, false);
  SwitchAll(isDragging ? OnDragObj : OnEndDragObj, true);
}

void CustomMatchAction::Describe(Type<CustomMatchAction>& type) {
  type.Field("offset", &CustomMatchAction::offset);
}

void CustomMatchAction::OnEnable() {
  for (const auto& action : GetComponents<EventTargetAction>()) {
    // The lists are read at this moment. Objects handed to SetOnObjects later stay where they are
    // until the next switch-on.
    for (const auto& entry : action->onObjects) {
      if (entry) entry->transform().anchoredPosition = transform().anchoredPosition + offset;
    }
  }
}

void CustomSiblingObject::Describe(Type<CustomSiblingObject>& type) {
  type.Field("target", &CustomSiblingObject::target);
  type.Field("siblingTarget", &CustomSiblingObject::siblingTarget).Required();
  type.Message("SetSiblingTargets", &CustomSiblingObject::SetSiblingTargets);
  type.Check([](CustomSiblingObject& self) { CheckEntries("target", self.target); });
}

void CustomSiblingObject::SetSiblingTargets() {
  for (int i = 0; i < std::ssize(target); ++i) {
    // With siblingTarget staying at index 5, the entries get 5, 4 and 3. An empty entry still uses
    // up its number.
    if (target[i]) target[i]->SetSiblingIndex(siblingTarget->siblingIndex() - i);
  }
}

// An adopted object counts again in every pass, so the count may step over the goal and the
// stacking then goes on for good.
Routine CustomSiblingObject::Adopt() {
  size_t targetCount = 0;
  do {
    // Each pass waits a frame first, which gives parents time to appear and keeps the loop from
    // holding up the game.
    co_await EndOfFrame();
    for (const auto& entry : target) {
      if (!entry) continue;
      const Ref<Object> parent = entry->parent();
      // An entry with a parent waits until that parent is active in the tree; one without a parent
      // only needs to be switched on itself.
      if (parent ? !parent->IsActiveInTree() : !entry->IsActive()) continue;
      entry->SetParent(&object());
      SetSiblingTargets();
      // An entry that had no parent isn't counted in the pass that adopts it. It counts from the
      // next pass on, when this object is its parent.
      if (parent) ++targetCount;
    }
  } while (targetCount != target.size());
}

void SpritePaster::Describe(Type<SpritePaster>& type) {
  type.Field("copy", &SpritePaster::copy).Required();
  type.Field("paste", &SpritePaster::paste).Required();
  type.Message("PasteSprite", &SpritePaster::PasteSprite);
}

void ScaleSetter::Describe(Type<ScaleSetter>& type) {
  type.Field("target", &ScaleSetter::target).Required();
  type.Message("SetScale", &ScaleSetter::SetScale);
}

void ScaleSetter::SetScale(const std::string& msg) {
  const auto scale = ParseNumber(msg);
  // A text that is no number leaves the scale as it was. "1.5" sets both x and y to 1.5.
  if (!scale) return LogError("{}: \"{}\" is no scale", Where(), msg);
  target->transform().scale = Vec2(static_cast<float>(*scale));
}

void ImageEnableSyncer::Describe(Type<ImageEnableSyncer>& type) {
  type.Field("target", &ImageEnableSyncer::target).Required();
  type.Field("changeTarget", &ImageEnableSyncer::changeTarget).Required();
}

void ImageEnableSyncer::OnUpdate() {
  // Tested in each frame, although both are required at the wiring, since an image may be gone
  // later.
  if (target && changeTarget) changeTarget->SetEnabled(target->IsEnabled());
}

void AlwaysLastLayerSetter::Describe(Type<AlwaysLastLayerSetter>& type) {
  type.Field("isEndEvent", &AlwaysLastLayerSetter::isEndEvent);
}

void AlwaysLastLayerSetter::OnUpdate() {
  if (isEventEnd_) return;
  object().SetAsLastSibling();
  // While isEndEvent is false the latch stays open, so siblings added later are overtaken in the
  // next frame. Once it is true, one more move to the front is the last.
  isEventEnd_ = isEndEvent;
}

}  // namespace ww
