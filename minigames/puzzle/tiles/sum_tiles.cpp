/*
 * Runs a puzzle where number tiles are dragged into slots and the full board is judged once
 * against a target. A tile carried out of a slot leaves a placeholder copy there unless its
 * settings forbid it; the drop then takes a free slot, pushes out a tile lying under it, or sends
 * the carried one back to its slot or the field. Slot and tile each hold a link to the other, and
 * the two are often set by separate calls, so a drop ends by bringing them into line. Several
 * fingers may carry tiles at once, which is why links are compared before they are cleared.
 */
#include "minigames/puzzle/tiles/sum_tiles.h"

#include <set>

#include "base/debug_log.h"
#include "base/global.h"
#include "engine/animation/animator.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10018;
// Drops and RestoreField know a tile by this text in its object's name, so Check refuses a
// template without it.
constexpr std::string_view kTileMark = "Circle";
constexpr float kCover = 90;  // A tile nearer than this to a place hides it.

bool IsHardGame() { return Global.currentGameID == kHardGame; }

MathPuzzleSlot* SlotOf(const Object* object) {
  return object ? object->GetComponent<MathPuzzleSlot>().get() : nullptr;
}

MathPuzzleItem* ItemOf(const Object* object) {
  return object ? object->GetComponent<MathPuzzleItem>().get() : nullptr;
}

}  // namespace

WW_COMPONENT(MathPuzzleBody);
WW_COMPONENT(MathPuzzleSlot);
WW_COMPONENT(MathPuzzleItem);

void MathPuzzleBody::Describe(Type<MathPuzzleBody>& type) {
  using Self = MathPuzzleBody;
  type.Field("targetNumber", &Self::targetNumber);
  type.Field("slots", &Self::slots).Required();
  type.Field("fields", &Self::fields).Required();
  type.Field("initItem", &Self::initItem);
  type.Field("spareSpots", &Self::spareSpots);
  type.Message("CheckClear", &Self::CheckClear);
  type.Message("RestoreField", &Self::RestoreField);
  type.Message("CheckSlotInTime", &Self::CheckSlotInTime);
  type.Message(
      "TestPrint", +[](Self& self) { self.TestPrint(); });
  type.Check(&Self::Check);
}

// CheckClear skips an entry without a MathPuzzleSlot yet compares its count with the number of
// entries, so such a board could never be judged. RestoreField uses each template's tile without a
// null test.
void MathPuzzleBody::Check() const {
  CheckEntries("slots", slots, 1);
  CheckEntries("fields", fields, 1);
  for (const Ref<Object>& slot : slots) {
    if (!SlotOf(slot.get())) throw Error("the slot {} has no MathPuzzleSlot", slot->name());
  }
  for (const Ref<Object>& field : fields) {
    if (!ItemOf(field.get())) throw Error("the tile {} has no MathPuzzleItem", field->name());
    if (field->name().find(kTileMark) == std::string::npos) {
      throw Error("the tile {} is found by \"{}\" in its name", field->name(), kTileMark);
    }
  }
}

Routine MathPuzzleBody::DelayCreateItems() {
  co_await Seconds(0.1f);
  for (const Ref<Object>& field : fields) {
    if (field) PlaceTile(*field, field->transform().position());
  }
  // The overload that takes a name links both sides, while the one that takes an object sets the
  // tile's side alone.
  if (IsHardGame() && initItem) initItem->SetLinkedSlot(std::string("Slot2"));
}

void MathPuzzleBody::CheckClear() {
  int count = 0, sum = 0;
  for (const Ref<Object>& slot : slots) {
    const MathPuzzleSlot* each = SlotOf(slot.get());
    // The flag can stay up without a tile, after SetRemoveLinkedItem for one, and the number is
    // then 0. Neither such a slot nor a tile that reads 0 counts.
    if (!each || !each->GetIsFilled() || each->GetNumber() == 0) continue;
    ++count;
    sum += each->GetNumber();
  }
  // With slots reading 7, 2 and 4 the usual sum is 13; once the fixed tile is switched off it
  // becomes 7 - 2 + 4 = 9.
  if (IsHardGame() && initItem && !initItem->object().IsActive() && slots.size() >= 3) {
    const auto value = [this](size_t at) { return SlotOf(slots[at].get())->GetNumber(); };
    sum = value(0) - value(1) + value(2);
  }
  // An unfinished board isn't judged, and after the first verdict further moves change nothing.
  if (count != static_cast<int>(slots.size()) || isReported_) return;
  isReported_ = true;
  if (sum == targetNumber) {
    CurrentGame()->GameClear(true);
  } else {
    CurrentGame()->GameOver("SoDifficult", true);
  }
}

Ref<Object> MathPuzzleBody::GetSlot(const std::string& name) const {
  for (const Ref<Object>& slot : slots) {
    if (slot && slot->name() == name) return slot;
  }
  return nullptr;
}

bool MathPuzzleBody::IsExistSlot(const Object* item) const {
  const MathPuzzleItem* tile = ItemOf(item);
  if (!tile) return false;
  return std::ranges::any_of(slots, [tile](const Ref<Object>& slot) {
    const MathPuzzleSlot* each = SlotOf(slot.get());
    return each && each->GetLinkedItem() && each->GetNumber() == tile->GetNumber();
  });
}

void MathPuzzleBody::RestoreField() {
  std::set<int> shown;
  for (const auto& tile : object().GetComponentsInChildren<MathPuzzleItem>()) {
    // A child without the mark doesn't count as shown, so its number is laid out again even if it
    // stands there.
    if (tile->object().name().find(kTileMark) != std::string::npos) shown.insert(tile->GetNumber());
  }
  for (const Ref<Object>& field : fields) {
    if (field && !shown.contains(ItemOf(field.get())->GetNumber())) {
      PlaceTile(*field, field->transform().position());
    }
  }
}

void MathPuzzleBody::CheckSlotInTime() {
  for (const Ref<Object>& slot : slots) {
    MathPuzzleSlot* each = SlotOf(slot.get());
    if (!each) continue;
    for (const Ref<Object>& field : fields) {
      const MathPuzzleItem* tile = ItemOf(field.get());
      if (tile && each->GetLinkedItem() != tile->GetLinkedSlot()) each->Empty();
    }
  }
}

void MathPuzzleBody::TestPrint() const {
  for (const Ref<Object>& slot : slots) {
    const MathPuzzleSlot* each = SlotOf(slot.get());
    const Ref<Object> tile = each ? each->GetLinkedItem() : nullptr;
    DebugLog("-- {}: {}", slot ? slot->name() : "", tile ? tile->name() : "none");
  }
}

// Tries home, then the spare spots in their order, then a pile at home. The test for nearness is
// strict, so a tile exactly 90 away covers nothing. With home at (100, 200), two tiles covering it
// and no spot free, the result is (100 - 52, 200 + 24) = (48, 224).
Vec2 MathPuzzleBody::FieldPlace(Vec2 home, const Object& pushed) const {
  const auto tiles = object().GetComponentsInChildren<MathPuzzleItem>();
  const auto covering = [&](Vec2 place) {
    return std::ranges::count_if(tiles, [&](const auto& tile) {
      // The pushed tile must not block its own way home, and a tile that is switched off hides
      // nothing.
      return &tile->object() != &pushed && tile->object().IsActive() &&
             glm::distance(tile->transform().position(), place) < kCover;
    });
  };
  if (covering(home) == 0) return home;
  for (const Ref<Object>& spot : spareSpots) {
    if (spot && covering(spot->transform().position()) == 0) return spot->transform().position();
  }
  // A full field piles the tile up askew, so that the pile still shows it came.
  return home + Vec2(-26, 12) * static_cast<float>(covering(home));
}

void MathPuzzleSlot::Describe(Type<MathPuzzleSlot>& type) {
  using Self = MathPuzzleSlot;
  type.TakesHits();
  type.Field("body", &Self::body).Required();
  type.Message("SetRemoveLinkedItem", &Self::SetRemoveLinkedItem);
  type.Message("SetIsFilled", &Self::SetIsFilled);
}

// The flag and the link have to be set before CheckClear reads them. Null raises the flag too, so
// a slot is freed with Empty, not with a null link. The tile's own link is the caller's part.
void MathPuzzleSlot::SetLinkedItem(Object* item) {
  isFilled_ = true;
  linkedItem_ = item;
  if (item) item->transform().SetPosition(transform().position());
  body->CheckClear();
}

void MathPuzzleSlot::Empty() {
  linkedItem_ = nullptr;
  isFilled_ = false;
}

int MathPuzzleSlot::GetNumber() const {
  const MathPuzzleItem* tile = ItemOf(linkedItem_.get());
  return tile ? tile->GetNumber() : 0;
}

void MathPuzzleItem::Describe(Type<MathPuzzleItem>& type) {
  using Self = MathPuzzleItem;
  type.Base<NumberTile>();
  type.Field("body", &Self::body).Required();
  type.Field("isFixed", &Self::isFixed);
  type.Field("isDontClone", &Self::isDontClone);
  // SetLinkedSlot is overloaded, so its bare address would be ambiguous; the lambda picks the one
  // that takes a name.
  type.Message(
      "SetLinkedSlot", +[](Self& self, const std::string& slot) { self.SetLinkedSlot(slot); });
  type.Message("SetPrevLinkSlot", &Self::SetPrevLinkSlot);
  type.Message("InitLinkSlot", &Self::InitLinkSlot);
  type.Message("ChangeSlotLinkItem", &Self::ChangeSlotLinkItem);
  type.Message(
      "RunChangeSlot",
      +[](Self& self, Object* slot) { self.StartRoutine(self.RunChangeSlot(slot)); });
  type.Message(
      "DelayRefresh", +[](Self& self) { self.StartRoutine(self.DelayRefresh()); });
}

// An unknown name is logged and leaves the tile's link as it was. A known one moves the tile into
// the slot and may bring the verdict. A slot that the tile was linked to before isn't emptied
// here.
void MathPuzzleItem::SetLinkedSlot(const std::string& slot) {
  const Ref<Object> found = body->GetSlot(slot);
  if (!found) return LogError("{}: the puzzle has no slot named \"{}\"", Where(), slot);
  linkedSlot_ = found;
  SlotOf(found.get())->SetLinkedItem(&object());
}

void MathPuzzleItem::InitLinkSlot() {
  linkedSlot_ = nullptr;
  prevLinkSlot_ = nullptr;
}

bool MathPuzzleItem::IsHeldDown() const { return IsHardGame() && isFixed; }

// A copy made in a slot started there, so its home is found anew: its template's place in the
// field, or a spare one.
Vec2 MathPuzzleItem::HomeInField() const {
  // A copy of a copy, such as "Circle5(Clone)(Clone)", still leads to the template "Circle5".
  const std::string name = TemplateName(object().name());
  for (const Ref<Object>& field : body->fields) {
    if (field && field->name() == name)
      return body->FieldPlace(field->transform().position(), object());
  }
  return startPos_;
}

void MathPuzzleItem::Detach() {
  // Clearing maker_ at once makes a second call do nothing. The maker then has to forget this tile
  // in both of its references, as its drop acts on each of them.
  MathPuzzleItem* maker = ItemOf(std::exchange(maker_, nullptr).get());
  if (!maker) return;
  if (maker->copyObj_.get() == &object()) maker->copyObj_ = nullptr;
  if (maker->placeholder_.get() == &object()) maker->placeholder_ = nullptr;
  // The slot goes to the copy that stands in it, and the tile that left it has none to go back to.
  MathPuzzleSlot* slot = SlotOf(linkedSlot_.get());
  // While the maker is carried, the slot goes on pointing to it and not to this copy. If the slot
  // holds any other tile by now, it is left alone.
  if (slot && slot->GetLinkedItem().get() == &maker->object()) {
    if (maker->linkedSlot_ == linkedSlot_) maker->linkedSlot_ = nullptr;
    if (maker->prevLinkSlot_ == linkedSlot_) maker->prevLinkSlot_ = nullptr;
    slot->SetLinkedItem(&object());
  }
}

// The placeholder comes when the tile is carried off, not at the press, so that a tap leaves no
// second tile hidden under the first.
void MathPuzzleItem::CarryStarted() {
  // A placeholder that is itself carried off must be freed from its maker first, since the maker
  // may still be in the middle of its own drag.
  Detach();
  if (isDontClone || !linkedSlot_ || copyObj_) return;
  copyObj_ = PlaceTile(object(), linkedSlot_->transform().position());
  // Sets the copy's side alone. The slot goes on pointing to the carried tile until the drop, so
  // making the copy brings no verdict.
  ItemOf(copyObj_.get())->SetLinkedSlot(linkedSlot_.get());
  ItemOf(copyObj_.get())->maker_ = &object();
  // Kept apart because Displace overwrites and clears copyObj_, while the copy still has to be
  // settled at the end of the drop.
  placeholder_ = copyObj_;
}

void MathPuzzleItem::Carried() {
  // The drop changes linkedSlot_ as soon as it finds a slot; this remembers the one to be emptied.
  if (linkedSlot_) prevLinkSlot_ = linkedSlot_;
}

// Walks the hits front first: a free slot ends the search, a taken one is noted, a marked tile is
// pushed out. After the walk the order is fixed: give up a slot lost to another finger, move the
// tile, remove the placeholder, then settle the links.
void MathPuzzleItem::Dropped(const Objects& hits) {
  Ref<Object> refused;  // A slot under the drop that already held a tile.
  for (const Ref<Object>& hit : hits) {
    if (!hit) continue;
    if (MathPuzzleSlot* slot = SlotOf(hit.get())) {
      // The slot this tile left goes to the placeholder standing in it before the slot under the
      // drop is tested, so it counts as taken like any other.
      if (!isDontClone && copyObj_) {
        if (MathPuzzleSlot* own = SlotOf(ItemOf(copyObj_.get())->GetLinkedSlot().get())) {
          own->SetLinkedItem(copyObj_.get());
        }
      }
      if (slot->IsFree()) {
        linkedSlot_ = hit;
        // The old slot is emptied before the new one is linked and judged. Otherwise, with slots A
        // and B filled and the tile moved from A to C, the board would look full with one number
        // counted twice.
        if (prevLinkSlot_) ChangeSlotLinkItem();
        slot->SetLinkedItem(&object());
        break;
      }
      if (!refused) refused = hit;
    } else if (hit->name().find(kTileMark) != std::string::npos) {
      Displace(*hit, hits);
    }
  }
  // Another finger may have laid a tile in the slot this one left: then it goes home to the field.
  if (const MathPuzzleSlot* own = SlotOf(linkedSlot_.get());
      own && !own->IsFree() && own->GetLinkedItem().get() != &object() &&
      own->GetLinkedItem() != copyObj_ &&
      glm::distance(own->GetLinkedItem()->transform().position(), own->transform().position()) <
          1) {
    linkedSlot_ = nullptr;
    prevLinkSlot_ = nullptr;
  }
  // A tile without a slot is sent home by GoTo, so home has to be worked out first.
  if (!linkedSlot_) startPos_ = HomeInField();
  GoTo(linkedSlot_.get());
  // A slot that Displace has just won for this tile is met again further down the hits and is no
  // longer free. That is no refusal, so it brings no shake.
  if (refused && refused != linkedSlot_) PlayClip(object(), "shake");
  // After a displacing drop copyObj_ is null, and the placeholder survives for SettleCopy.
  // Otherwise it goes here, and placeholder_ must let go of it too, or SettleCopy would deal with
  // a destroyed tile.
  if (!isDontClone && copyObj_) {
    if (copyObj_ == placeholder_) placeholder_ = nullptr;
    copyObj_->SetActive(false);
    copyObj_->Destroy();
    copyObj_ = nullptr;
  }
  SettleCopy();
}

// The tile under the drop goes home to the field, and the dropped one takes its slot.
void MathPuzzleItem::Displace(Object& hit, const Objects& hits) {
  copyObj_ = &hit;
  for (const Ref<Object>& other : hits) {
    if (MathPuzzleSlot* slot = SlotOf(other.get())) {
      // The slot may still hold the tile that is being pushed out, so IsFree isn't asked.
      slot->SetLinkedItem(&object());
      linkedSlot_ = other;
    }
  }
  if (MathPuzzleItem* pushed = ItemOf(&hit)) {
    // The slot link has to go before Detach, which could otherwise hand the slot to the pushed
    // tile and set it back there.
    pushed->InitLinkSlot();
    pushed->Detach();
    pushed->startPos_ = pushed->HomeInField();
    hit.transform().SetPosition(pushed->startPos_);
  }
  // Null keeps Dropped from destroying the placeholder, which placeholder_ still holds.
  copyObj_ = nullptr;
  ChangeSlotLinkItem();
}

// What the drop leaves standing on a slot is what the slot holds, so that a board that looks full
// is judged: a tile back on its slot is linked to it again, and the placeholder that a displacing
// drop leaves behind becomes the tile of the slot it stands in, unless the tile came back onto it.
void MathPuzzleItem::SettleCopy() {
  if (const Ref<Object> copy = std::exchange(placeholder_, nullptr)) {
    MathPuzzleSlot* slot = SlotOf(ItemOf(copy.get())->GetLinkedSlot().get());
    // When a 7 is carried from slot A onto the 4 in slot B, B takes the 7, the 4 goes to the
    // field, and A, emptied by ChangeSlotLinkItem, gets the copy, another 7.
    if (slot && !slot->GetLinkedItem()) {
      slot->SetLinkedItem(copy.get());
    } else if (slot && slot->GetLinkedItem().get() == &object()) {
      copy->SetActive(false);
      copy->Destroy();
    }
  }
  MathPuzzleSlot* own = SlotOf(linkedSlot_.get());
  // Needed after a drop on a taken slot: the walk gave this tile's slot to the placeholder, which
  // is now destroyed, and without a new link the slot would read 0 although the tile is back in
  // it.
  if (own && own->GetLinkedItem().get() != &object()) own->SetLinkedItem(&object());
}

void MathPuzzleItem::ChangeSlotLinkItem() {
  if (prevLinkSlot_ && prevLinkSlot_ != linkedSlot_) {
    // A tile that another finger has laid in the slot since stays there.
    MathPuzzleSlot* prev = SlotOf(prevLinkSlot_.get());
    const Ref<Object> held = prev->GetLinkedItem();
    if (prev->IsFree() || held.get() == &object() || held == copyObj_ || held == placeholder_) {
      prev->Empty();
    }
    // Cleared so that a further call has no slot left to empty.
    prevLinkSlot_ = nullptr;
    if (!isDontClone) body->CheckClear();
  } else if (prevLinkSlot_ && prevLinkSlot_ == linkedSlot_) {
    GoTo(linkedSlot_.get());
  }
  // Goes by the flags alone, while CheckClear also wants a number in every slot. With four filled
  // slots it is called at the third and at the fourth, and still gives at most one verdict.
  int count = 0;
  for (const Ref<Object>& slot : body->slots) {
    const MathPuzzleSlot* each = SlotOf(slot.get());
    if (!each || !each->GetIsFilled()) continue;
    DebugLog("Filled : {}", ++count);
    if (count >= 3) body->CheckClear();
  }
}

// go_slot is taken by value because the routine goes on after its caller has returned. The old
// slot is released first and the new one linked a frame later; the tile's own link is set again in
// case something changed it during the wait.
Routine MathPuzzleItem::RunChangeSlot(Ref<Object> go_slot) {
  linkedSlot_ = go_slot;
  ChangeSlotLinkItem();
  co_await EndOfFrame();
  if (MathPuzzleSlot* slot = SlotOf(go_slot.get())) slot->SetLinkedItem(&object());
  linkedSlot_ = go_slot;
}

Routine MathPuzzleItem::DelayRefresh() {
  co_await EndOfFrame();
  body->TestPrint();
}

}  // namespace ww
