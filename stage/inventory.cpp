/*
 * Carries an item from its cell in the strip to whatever lies under the drop. The drag handlers
 * either scroll the list or move a copy of the cell, and a release with a copy out leads to
 * `Drop`. That offers the item's id to the targets there, tries to combine it with other cells,
 * and reports the target names to the game scene's manager, which may also count the item as used.
 * Cells and targets keep no rules of combining: those are read from the dragged `InventoryAction`.
 * The remaining components hand out the first items, recolour objects and resize the panel.
 */
#include "stage/inventory.h"

#include "app/sound/sound_manager.h"
#include "base/global.h"
#include "engine/input/input.h"
#include "engine/input/pick.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

Sprite ItemPicture(int gameId, std::string_view itemId) {
  return LoadSprite(Format("Sprites/{0}/{1}", gameId, itemId));
}

std::vector<Ref<Object>> ObjectsAt(Vec2 point) { return Pick(point, &CurrentGame()->object()); }

// Whether any of them acted.
bool SendKey(const Object& target, const std::string& key) {
  bool hasActed = false;
  for (const Ref<KeyedAction>& action : target.GetComponents<KeyedAction>()) {
    // `|=` does not short-circuit, so the later actions get the key even after one has acted.
    hasActed |= action->SetAction(key);
  }
  return hasActed;
}

}  // namespace

WW_COMPONENT(InventoryAction);
WW_COMPONENT(InvenListItem);
WW_COMPONENT(InventoryItemTarget);
WW_COMPONENT(InventoryHitTargetAction);
WW_COMPONENT(InventoryToColorSetter);
WW_COMPONENT(InventorySetter);
WW_COMPONENT(InventoryExpand);

void InventoryAction::Describe(Type<InventoryAction>& type) {
  using Self = InventoryAction;
  type.Field("inventoringStyle", &Self::inventoringStyle);
  type.Field("isUsingDelete", &Self::isUsingDelete);
  type.Field("isUsingInvenColor", &Self::isUsingInvenColor);
  type.Field("invenColor", &Self::invenColor);
  type.Field("invenThumb", &Self::invenThumb);
  type.Field("combineTarget", &Self::combineTarget);
  type.Field("combinedID", &Self::combinedID);
  type.Field("isUnlimitCombine", &Self::isUnlimitCombine);
  type.Field("isMultiCombine", &Self::isMultiCombine);
  type.Field("multiCombineTargets", &Self::multiCombineTargets);
  type.Field("multiCombineIDs", &Self::multiCombineIDs);
  type.Field("combineEventTarget", &Self::combineEventTarget);
  type.Field("combineEventMethod", &Self::combineEventMethod);
  type.Check([](const Self& self) {
    // Partner and result belong together by index, so a length mismatch is refused here.
    if (self.multiCombineTargets.size() != self.multiCombineIDs.size()) {
      throw Error("multiCombineTargets and multiCombineIDs differ in length");
    }
  });
}

void InventoryAction::SetCombineData(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
  // Both forms of rule are cleared first, so nothing old survives. One pair then becomes the
  // single rule, two or more fill the lists, and no pairs leave an item that combines with
  // nothing.
  combineTarget = combinedID = "";
  multiCombineTargets = multiCombineIDs = {};
  isMultiCombine = pairs.size() > 1;
  if (pairs.size() == 1) std::tie(combineTarget, combinedID) = pairs.front();
  if (!isMultiCombine) return;
  for (const auto& [partner, result] : pairs) {
    multiCombineTargets.push_back(partner);
    multiCombineIDs.push_back(result);
  }
}

std::string InventoryAction::GetMultiCombinedID(std::string_view id) const {
  // An id that is not listed gives the list's size as its index, which fails the test below. With
  // three partners and two results, the third partner also gives an empty id instead of reading
  // past the end.
  const size_t index = std::ranges::find(multiCombineTargets, id) - multiCombineTargets.begin();
  const size_t rules = std::min(multiCombineTargets.size(), multiCombineIDs.size());
  return index < rules ? multiCombineIDs[index] : "";
}

std::string InventoryAction::CombinedWith(std::string_view partnerId) const {
  if (isMultiCombine) return GetMultiCombinedID(partnerId);
  // An empty `combineTarget` means no rule. Without that test it would match a cell that has no
  // item, whose id is empty too.
  return !combineTarget.empty() && combineTarget == partnerId ? combinedID : "";
}

void InvenListItem::Describe(Type<InvenListItem>& type) {
  type.Field("list", &InvenListItem::list).Required();
  type.Field("globalParent", &InvenListItem::globalParent).Required();
  type.Field("thumb", &InvenListItem::thumb).Required();
  type.Field("useDistance", &InvenListItem::useDistance);
  type.Field("findTarget", &InvenListItem::findTarget);
  type.TakesHits();
}

void InvenListItem::Init(InventoryAction* data, int game_id, std::string_view sprite_name) {
  data_ = data;
  // An item's own picture is only for as long as it has not been combined into another.
  const bool isOwn = data_->invenThumb && data_->GetObjID() == data_->name();
  thumb->sprite = isOwn ? data_->invenThumb : ItemPicture(game_id, sprite_name);
  Rename();
}

// Plays tell the cells apart by name.
void InvenListItem::Rename() { object().SetName(GetID() + "Cell"); }

void InvenListItem::SetCombinedID(const std::string& id) {
  // The id must change first: `Rename` reads it back, and the event's receiver gets a cell that
  // already shows the new item.
  data_->SetNewObjID(id);
  thumb->sprite = ItemPicture(Global.currentGameID, id);
  Rename();
  Callback{data_->combineEventTarget, data_->combineEventMethod}.Send(this);
}

void InvenListItem::ClearCopy() {
  // The member is emptied before the copy is destroyed, so a second call, from `OnEndDrag` or
  // `OnDisable`, does nothing.
  if (const Ref<Object> copy = std::exchange(selectCopy_, nullptr)) copy->Destroy();
}

void InvenListItem::OnBeginDrag(const PointerEvent& event) {
  if (selectCopy_) return;
  PlaySfx(SoundCode::SFX_2);
  list->OnBeginDrag(event);
}

void InvenListItem::OnDrag(const PointerEvent& event) {
  // With the cell at height 100 and a `useDistance` of 60, the copy appears once the pointer is
  // above 160. From then on it follows the pointer, even back down, and the list no longer
  // scrolls.
  if (!selectCopy_ && event.position.y - transform().position().y > useDistance) {
    selectCopy_ = Instantiate(object(), globalParent);
    selectCopy_->GetComponent<InvenListItem>()->data_ = data_;
  }
  if (selectCopy_) {
    selectCopy_->transform().SetPosition(event.position);
  } else {
    list->OnDrag(event);
  }
}

void InvenListItem::OnEndDrag(const PointerEvent& event) {
  // First, so that an error in what the drop sets off leaves neither a held list nor a copy.
  list->OnEndDrag(event);
  // Kept because `ClearCopy` empties the member, while the copy's last position is still needed
  // below. A drag that only scrolled has no copy and drops nothing.
  const Ref<Object> copy = selectCopy_;
  ClearCopy();
  if (!copy || !data_) return;
  CurrentGame()->SetLastInvenItemPos(copy->transform().position());
  Drop(event.position);
}

void InvenListItem::Drop(Vec2 point) {
  const std::string id = GetID();
  NameMap results;
  bool isUsed = false;
  for (const Ref<Object>& hit : ObjectsAt(point)) {
    const auto target = hit->GetComponent<InventoryItemTarget>();
    // The name is recorded before the target is asked to act, so the manager hears of targets that
    // refuse the item too. A second hit with the same name is not offered the item.
    if (target && target->IsNeedTargetDone() && results.emplace(hit->name(), hit->name()).second &&
        target->SetEventTargetAction(id) && target->IsUsableInvenItem()) {
      target->UsingInvenItem();
      target->TrySetInventoryColor(id, data_->invenColor);
      isUsed = true;
    }
    const auto cell = hit->GetComponent<InvenListItem>();
    // Only another cell under the same parent can be a partner.
    if (cell && cell != this && hit->parent() == object().parent()) isUsed |= CombineInto(*cell);
  }
  const Ref<GameSceneManager> game = CurrentGame();
  // The manager is asked first, because with the operands swapped an item already used would never
  // be reported to it.
  if (!game->UseItemContactResult(id, results) && !isUsed) return;
  if (data_->isUsingDelete) game->RemoveIventory(data_);
  PlaySfx(SoundCode::SFX_2);
}

// Whether that used this item.
bool InvenListItem::CombineInto(InvenListItem& partner) const {
  // Only the dragged item's rules count: if just A names B as its partner, dropping A on B
  // combines them and dropping B on A does not.
  const std::string combined = data_->CombinedWith(partner.GetID());
  if (combined.empty()) return false;
  partner.SetCombinedID(combined);
  // An unlimited item has changed its partner as well, but counts as unused, so this alone does
  // not remove it.
  return !data_->isUnlimitCombine;
}

void InventoryItemTarget::Describe(Type<InventoryItemTarget>& type) {
  using Self = InventoryItemTarget;
  type.Field("isOnceUsedInvenItem", &Self::isOnceUsedInvenItem);
  type.Field("needObjects", &Self::needObjects);
  type.Field("isGameObjActiveTarget", &Self::isGameObjActiveTarget);
  type.Field("isUsedInvenItem", &Self::isUsedInvenItem);
  type.TakesHits();
}

bool InventoryItemTarget::IsNeedTargetDone() const {
  return std::ranges::all_of(needObjects, [this](const Ref<Object>& needed) {
    // A missing object counts as switched off. An empty list is always satisfied.
    return (needed && needed->IsActive()) == isGameObjActiveTarget;
  });
}

bool InventoryItemTarget::SetEventTargetAction(const std::string& key) {
  const auto condition = GetComponent<InventoryHitTargetAction>();
  // The condition comes first, and when it holds it has already sent its own `targetKey` before
  // the item's id goes out. The result is true only if an action took the id.
  return (!condition || condition->CheckHit()) && SendKey(object(), key);
}

void InventoryItemTarget::TrySetInventoryColor(std::string_view key, Color color) {
  if (const auto setter = GetComponent<InventoryToColorSetter>()) {
    setter->SetInventoryColor(key, color);
  }
}

void InventoryHitTargetAction::Describe(Type<InventoryHitTargetAction>& type) {
  type.Field("hitObjects", &InventoryHitTargetAction::hitObjects);
  type.Field("blockObjects", &InventoryHitTargetAction::blockObjects);
  type.Field("targetKey", &InventoryHitTargetAction::targetKey);
}

bool InventoryHitTargetAction::CheckHit() {
  std::set<std::string> names;
  for (const Ref<Object>& hit : ObjectsAt(Input::PointerPosition())) names.insert(hit->name());
  const auto isHit = [&](const Ref<Object>& it) { return it && names.contains(it->name()); };
  // Objects are matched by name, so another object of the same name will do. A missing entry is
  // ignored among the blockers but fails the test among `hitObjects`. With nothing under the
  // pointer the answer is no, even if no hits are demanded.
  if (names.empty() || std::ranges::any_of(blockObjects, isHit) ||
      !std::ranges::all_of(hitObjects, isHit)) {
    return false;
  }
  // Whether an action took this key does not matter to the result.
  SendKey(object(), targetKey);
  return true;
}

void InventoryToColorSetter::Describe(Type<InventoryToColorSetter>& type) {
  type.Field("keyID", &InventoryToColorSetter::keyID);
  type.Field("colorTargets", &InventoryToColorSetter::colorTargets);
}

void InventoryToColorSetter::SetInventoryColor(std::string_view key, Color color) {
  if (key != keyID) return;
  for (const Ref<Object>& target : colorTargets) {
    // Targets without a graphic are passed over.
    if (const auto graphic = target->GetComponent<Graphic>()) graphic->color = color;
  }
}

void InventorySetter::Describe(Type<InventorySetter>& type) {
  type.Field("setterItems", &InventorySetter::setterItems);
  type.Field("delay", &InventorySetter::delay);
}

Routine InventorySetter::AddItems() {
  co_await Seconds(delay);
  // Runs after the delay, and adds the items in the order of the list.
  for (InventoryAction* item : setterItems) CurrentGame()->AddIventory(item);
}

void InventoryExpand::Describe(Type<InventoryExpand>& type) {
  type.Field("heightMin", &InventoryExpand::heightMin);
  type.Field("heightMax", &InventoryExpand::heightMax);
  type.Field("maxTarget", &InventoryExpand::maxTarget);
  type.Field("maxTargetMethod", &InventoryExpand::maxTargetMethod);
  type.TakesHits();
}

void InventoryExpand::Init(float max, Object* target, std::string method, Argument param) {
  heightMax = max;
  maxTarget = target;
  maxTargetMethod = std::move(method);
  maxTargetParam = std::move(param);
}

void InventoryExpand::OnStart() {
  const Ref<Object> cells = CurrentGame()->GetInvenContent();
  // The cells stay at the bottom while the panel grows.
  Transform& place = cells->transform();
  place.anchorMin = place.pivot = {0, 0};
  place.anchorMax = {1, 0};
  // The panel is found two levels above the cells, so a change to that nesting changes what gets
  // resized.
  invenRect = cells->parent()->parent();
}

void InventoryExpand::OnDrag(const PointerEvent& event) {
  if (CurrentGame()->IsScreenBlocked()) return;
  Transform& panel = invenRect->transform();
  const float wanted = panel.size().y + event.movement.y;
  // With limits of 314 and 600, a panel at 590 dragged up by 20 wants 610: it stops at 600 and the
  // target is called. Reaching exactly 600 calls nothing. The next step starts from the limited
  // height, so overshoot does not add up.
  panel.SetSize({panel.size().x, wanted < heightMin ? heightMin : std::min(wanted, heightMax)});
  if (wanted > heightMax) Callback{maxTarget, maxTargetMethod}.Send(maxTargetParam);
}

}  // namespace ww
