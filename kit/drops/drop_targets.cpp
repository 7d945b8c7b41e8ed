/*
 * Carries out what happens when a dragged object is dropped on others. Each DropOn function first
 * asks the dragged object for its own component, then collects the same component from the objects
 * under the point and runs their SetAction in that order. Combining ends with a step of the
 * dragged side, which gets the names of the targets served before it. Match and relay targets can
 * close after one drop through isEventEnd.
 */
#include "kit/drops/drop_targets.h"

#include "kit/drops/obj_pick_controller.h"
#include "kit/keys/keyed_actions.h"
#include "kit/results/reporters.h"
#include "kit/touch/action_obj.h"
#include "stage/inventory.h"

namespace ww {
namespace {

template <class Target>
std::vector<Ref<Target>> TargetsAt(Vec2 point) {
  // Collected in full before any target acts, so a step that switches objects cannot change the
  // list being walked.
  std::vector<Ref<Target>> targets;
  for (const auto& hit : ObjPickController::ShotRaycast_All(point)) {
    if (auto* target = hit->First<Target>()) targets.push_back(target);
  }
  return targets;
}

void SwitchUnlessCombined(const Objects& objects, bool isOn) {
  for (const auto& entry : objects) {
    if (!entry) continue;
    // An object whose own CombineAction has ended keeps its state; entries without one are
    // switched freely.
    const auto* combiner = entry->First<CombineAction>();
    if (!combiner || !combiner->IsEnded()) entry->SetActive(isOn);
  }
}

// It can be dragged, yet has no way to bring its name to another object.
bool DropsNowhere(const ActionObj& touchable) {
  return !touchable.isFixedObj && !touchable.GetComponent<MatchAction>() &&
         !touchable.GetComponent<CombineAction>() && !touchable.GetComponent<InventoryAction>();
}

}  // namespace

WW_COMPONENT(MatchAction);
WW_COMPONENT(CombineAction);
WW_COMPONENT(EventRelayAction);

void MatchAction::Describe(Type<MatchAction>& type) {
  type.TakesHits();
  type.Field("isEventEnd", &MatchAction::isEventEnd);
  type.Field("isMatchBreak", &MatchAction::isMatchBreak);
  type.Message("SetAction", &MatchAction::SetAction);
  type.Message("CloseTouch", &MatchAction::CloseTouch);
  type.Check(&MatchAction::Check);
}

void MatchAction::Check() {
  std::vector<std::string> keys;
  for (const auto& action : GetComponents<EventTargetAction>()) keys.push_back(action->keyID);
  for (const auto& bridge : GetComponents<ObjectAction>()) keys.push_back(bridge->keyID);
  for (const auto& touchable :
       object().root().GetComponentsInChildren<ActionObj>(Search::IncludeInactive)) {
    // A key equal to a draggable object's name implies a drop here, so that object needs a
    // component that can bring its name. The search covers the whole tree of the root, inactive
    // objects included.
    if (std::ranges::count(keys, touchable->name()) > 0 && DropsNowhere(*touchable)) {
      throw Error("{} needs a MatchAction of its own to be dropped here", touchable->name());
    }
  }
}

bool MatchAction::SetAction(Object* dropped) {
  if (isEnded_) return false;
  bool hasFired = false;
  if (dropped) {
    hasFired = FireKey(object(), dropped->name());
    for (const auto& bridge : GetComponents<ObjectAction>()) {
      // The right side runs whatever hasFired holds, so each bridge gets the drop.
      hasFired |= bridge->SetAction_Match(dropped);
    }
  }
  // Also reached with a null dropped object, which fires nothing but still uses up the one drop.
  if (isEventEnd) isEnded_ = true;
  return hasFired;
}

void DropOnMatchTargets(Object& dragged, Vec2 point) {
  if (!dragged.First<MatchAction>()) return;
  for (const auto& target : TargetsAt<MatchAction>(point)) {
    const bool isLast = target->isMatchBreak;
    // The dragged object can lie under the point itself. Thanks to this, a blocking object A
    // dropped on B does not stop at itself, and B is served.
    if (isLast && target->name() == dragged.name()) continue;
    target->SetAction(&dragged);
    if (isLast) break;
  }
}

void CombineAction::Describe(Type<CombineAction>& type) {
  type.Base<Switcher>();
  type.TakesHits();
  type.Field("isCombinedResult", &CombineAction::isCombinedResult);
  type.Field("pathKey", &CombineAction::pathKey);
  type.Field("isUseInputPathKey", &CombineAction::isUseInputPathKey);
  type.Field("combinableKeys", &CombineAction::combinableKeys);
  type.Field("isCombinedEnd", &CombineAction::isCombinedEnd);
  type.Message("PathKeyEventAction", &CombineAction::PathKeyEventAction);
  type.Message("CloseTouch", &CombineAction::CloseTouch);
  type.Check([](CombineAction& self) { CheckEntries("combinableKeys", self.combinableKeys); });
}

void CombineAction::SetAction(const NameMap* results) {
  if (IsNeedTargetCheck()) return;
  const bool reports = results && isCombinedResult;
  if (reports) CurrentGame()->CombineResult(name(), *results);
  const auto wasHit = [&](const Object* key) { return key && results->contains(key->name()); };
  // With keys set, one of them must be among the names: keys {Cup} switch for {Spoon, Cup}, not
  // for {Spoon}. A target's step has null results, so it switches only without keys; testing
  // reports first also keeps wasHit off the null pointer.
  if (!combinableKeys.empty() && !(reports && std::ranges::any_of(combinableKeys, wasHit))) return;

  SwitchUnlessCombined(onObjects, true);
  SwitchUnlessCombined(offObjects, false);
  // Set after the switching, so this step can still switch its own object.
  if (isCombinedEnd) isEnded_ = true;
  if (const auto check = GetComponent<ObjectCheckAction>()) check->Checking();
}

void CombineAction::PathKeyEventAction(const std::string& key) {
  if (!key.empty()) FireKey(object(), key);
}

void DropOnCombineTargets(Object& dragged, Vec2 point) {
  auto* own = dragged.First<CombineAction>();
  if (!own || !own->isCombinedResult) return;
  NameMap names;
  for (const auto& target : TargetsAt<CombineAction>(point)) {
    if (!target->IsEnabled()) continue;
    // The dragged object takes this step too if it lies under the point, and its name joins the
    // others; only the path keys leave it out.
    target->SetAction(nullptr);
    if (target.get() != own) {
      target->PathKeyEventAction(own->pathKey);
      if (target->isUseInputPathKey) target->PathKeyEventAction(dragged.name());
    }
    names.emplace(target->name(), target->name());
  }
  own->SetAction(&names);
  for (const auto& bridge : dragged.GetComponents<ObjectAction>()) bridge->SetAction();
}

void EventRelayAction::Describe(Type<EventRelayAction>& type) {
  type.TakesHits();
  type.Field("target", &EventRelayAction::target);
  type.Field("targetMethod", &EventRelayAction::targetMethod);
  type.Field("isEventEnd", &EventRelayAction::isEventEnd);
  type.Field("isNeedOnlySelf", &EventRelayAction::isNeedOnlySelf);
  type.Message("SetAction", &EventRelayAction::SetAction);
  type.Message("CloseTouch", &EventRelayAction::CloseTouch);
  type.Check([](EventRelayAction& self) { CheckObjectMessage(self.target, self.targetMethod); });
}

void EventRelayAction::SetAction(Object* dropped) {
  if (isEnded_) return;
  Callback{target, targetMethod}.Send(dropped);
  if (isEventEnd) isEnded_ = true;
}

void DropOnRelays(Object& dragged, Vec2 point) {
  if (!dragged.First<EventRelayAction>()) return;
  auto relays = TargetsAt<EventRelayAction>(point);
  // Removed before the count below, so a single other relay counts as alone. Of two, one with
  // isNeedOnlySelf gets nothing, even if the other has already ended.
  std::erase_if(relays, [&](const auto& relay) { return &relay->object() == &dragged; });
  for (const auto& relay : relays) {
    if (relays.size() == 1 || !relay->isNeedOnlySelf) relay->SetAction(&dragged);
  }
}

}  // namespace ww
