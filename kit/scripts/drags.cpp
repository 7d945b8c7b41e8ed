/*
 * Moves objects with the pointer and keeps lines, turns and pictures in step with them.
 * LineDragger supplies the shared path: a press stores the grip, and a drag moves the target and
 * then the line's end. The plug and the cut build on it, adding what happens at contact or
 * release. The sliding object and the phone pictures stand alone, though the plug borrows GetAngle
 * from the former.
 */
#include "kit/scripts/drags.h"

#include <cmath>

#include "engine/ui/polyline.h"

namespace ww {

WW_COMPONENT(CustomExpandImage);
WW_COMPONENT(SliceEffect);
WW_COMPONENT(TrashHorizontalAction);
WW_COMPONENT(CustomFixationObject);

void LineDragger::Describe(Type<LineDragger>& type) {
  using Self = LineDragger;
  type.Field("target", &Self::target).Required();
  type.Field("plugLine", &Self::plugLine).Required();
  type.TakesHits();
  type.Check([](Self& self) {
    // EndLineAtTarget writes the point at index 1, and at throws if there is none.
    if (self.plugLine->points.size() < 2) throw Error("plugLine needs two points");
  });
}

void LineDragger::OnPress(const PointerEvent& event) {
  // Keeps the grip, so the object doesn't jump to the pointer. With the target at (100, 100) and a
  // press at (110, 95) the offset is (-10, 5), and a drag to (210, 95) puts it at (200, 100).
  offset_ = target->transform().position() - event.position;
}

void LineDragger::OnDrag(const PointerEvent& event) {
  target->transform().SetPosition(event.position + offset_);
  EndLineAtTarget();
}

void LineDragger::EndLineAtTarget() {
  plugLine->points.at(1) = target->transform().localPosition();
}

void CustomExpandImage::Describe(Type<CustomExpandImage>& type) {
  using Self = CustomExpandImage;
  type.Base<LineDragger>();
  type.Field("origin", &Self::origin).Required();
  type.Field("defaultPlugLine", &Self::defaultPlugLine);
  type.Field("isOnOffLine", &Self::isOnOffLine);
  type.Check([](Self& self) {
    if (self.isOnOffLine && !self.defaultPlugLine)
      throw Error("isOnOffLine needs a defaultPlugLine");
  });
}

void CustomExpandImage::ShowStretched(bool isStretched) {
  if (!isOnOffLine) return;
  defaultPlugLine->SetActive(!isStretched);
  plugLine->SetEnabled(isStretched);
}

void CustomExpandImage::OnDrag(const PointerEvent& event) {
  // The swap waits for the first drag event, so a mere press leaves the resting cable in view.
  // Later events find that cable off and skip this.
  if (IsOn(defaultPlugLine)) ShowStretched(true);
  LineDragger::OnDrag(event);
  const Vec2 from = origin->transform().position();
  // The 90 suits a picture that points down when unturned: a pointer straight below the origin
  // gives -90 + 90 = 0, and one to the right gives 90.
  target->transform().SetWorldTurn(TrashHorizontalAction::GetAngle(from, event.position) + 90);
}

void CustomExpandImage::OnRelease(const PointerEvent&) {
  ShowStretched(false);
  target->transform().SetLocalPosition(initPos_);
  target->transform().SetWorldTurn(0);
  // Must follow the move home, because it reads the target's present position.
  EndLineAtTarget();
}

void SliceEffect::Describe(Type<SliceEffect>& type) {
  type.Base<LineDragger>();
  type.Field("lineRect", &SliceEffect::lineRect).Required();
  type.Check([](SliceEffect& self) { CheckTagged(self, "Number"); });
}

void SliceEffect::OnContactEnter(const Contact& contact) {
  // origin_ doubles as the mark of a cut in progress, so further numbers are ignored until
  // OnRelease clears it.
  if (origin_ || !contact.isTrigger || contact.other.object().tag != "Number") return;
  origin_ = &contact.other.object();
  lineRect->transform().SetLocalPosition(origin_->transform().localPosition());
  plugLine->SetEnabled(true);
}

void SliceEffect::OnRelease(const PointerEvent&) {
  plugLine->SetEnabled(false);
  origin_ = nullptr;
}

void TrashHorizontalAction::Describe(Type<TrashHorizontalAction>& type) {
  using Self = TrashHorizontalAction;
  type.Field("maxX", &Self::maxX);
  type.Field("floatingY", &Self::floatingY);
  type.Message("Holding", &Self::Holding);
  type.Message("Unholding", &Self::Unholding);
  type.TakesHits();
}

float TrashHorizontalAction::GetAngle(Vec2 start, Vec2 end) {
  // The result lies between -180 and 180.
  return std::atan2(end.y - start.y, end.x - start.x) / kRadiansPerDegree;
}

void TrashHorizontalAction::SetHolding(bool isHolding) {
  // Without this test a repeated Holding would lift the object twice, and an Unholding with no
  // lift before it would sink it by floatingY.
  if (isHolding == isHolding_) return;
  isHolding_ = isHolding;
  transform().anchoredPosition.y += isHolding ? floatingY : -floatingY;
}

void TrashHorizontalAction::OnDrag(const PointerEvent& event) {
  if (!isHolding_) return;
  float& x = transform().anchoredPosition.x;
  // With a maxX of 500, a movement of 40 from 480 stops at 500. maxX must not be negative, since
  // std::clamp needs its bounds in order.
  x = std::clamp(x + event.movement.x, -maxX, maxX);
}

void CustomFixationObject::Describe(Type<CustomFixationObject>& type) {
  using Self = CustomFixationObject;
  type.Field("phone", &Self::phone).Required();
  type.Field("feverCamera", &Self::feverCamera).Required();
  type.Field("arCamera", &Self::arCamera).Required();
}

void CustomFixationObject::OnUpdate() {
  // The opposite offset cancels the phone's own: at (120, -40) the pictures get (-120, 40).
  feverCamera->transform().anchoredPosition = arCamera->transform().anchoredPosition =
      -phone->transform().anchoredPosition;
}

}  // namespace ww
