/*
 * Lays out number tiles, takes their drops into slots and judges the board once every slot holds a
 * nonzero number. A drop links tile and slot to each other; the slot then snaps the tile to itself
 * and asks the body for a verdict, which is given once. Normally the three numbers joined by the
 * two operators must equal the target, while in game 10034 the body's infinite state decides.
 * After a drop, a routine at the end of the frame lays out again the numbers that have gone from
 * the board.
 */
#include "minigames/puzzle/tiles/operator_tiles.h"

#include <set>

#include "base/debug_log.h"
#include "base/global.h"
#include "stage/game_scene_manager.h"

namespace ww {
namespace {

constexpr int kHardGame = 10034;

bool IsHardGame() { return Global.currentGameID == kHardGame; }

MathPuzzleSlot2* SlotOf(const Object* object) {
  return object ? object->GetComponent<MathPuzzleSlot2>().get() : nullptr;
}

MathPuzzleItem2* ItemOf(const Object* object) {
  return object ? object->GetComponent<MathPuzzleItem2>().get() : nullptr;
}

MathPuzzleSignItem2* SignOf(const Object* object) {
  return object ? object->GetComponent<MathPuzzleSignItem2>().get() : nullptr;
}

// The difference from one angle to another, the short way round.
float AngleBetween(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace

WW_COMPONENT(MathPuzzleBody2);
WW_COMPONENT(MathPuzzleSlot2);
WW_COMPONENT(MathPuzzleItem2);
WW_COMPONENT(MathPuzzleSignItem2);

void MathPuzzleBody2::Describe(Type<MathPuzzleBody2>& type) {
  using Self = MathPuzzleBody2;
  type.Field("targetNumber", &Self::targetNumber);
  type.Field("slots", &Self::slots).Required();
  type.Field("signs", &Self::signs).Required();
  type.Field("fields", &Self::fields).Required();
  type.Field("isInfinite", &Self::isInfinite);
  type.Message("CheckClear", &Self::CheckClear);
  type.Message("RestoreField", &Self::RestoreField);
  type.Message("SetIsInfinite", &Self::SetIsInfinite);
  type.Message(
      "TestPrint", +[](Self& self) { self.TestPrint(); });
  type.Check(&Self::Check);
}

// CheckClear indexes slots 0 to 2 and signs 0 and 1 and uses their components without a null test,
// and RestoreField does the same with each template's tile, so a board that lacks one is refused
// here.
void MathPuzzleBody2::Check() const {
  CheckEntries("slots", slots, 3);
  CheckEntries("signs", signs, 2);
  CheckEntries("fields", fields, 1);
  for (const Ref<Object>& slot : slots) {
    if (!SlotOf(slot.get())) throw Error("the slot {} has no MathPuzzleSlot2", slot->name());
  }
  for (const Ref<Object>& sign : signs) {
    if (!SignOf(sign.get()))
      throw Error("the operator {} has no MathPuzzleSignItem2", sign->name());
  }
  std::set<int> numbers;
  for (const Ref<Object>& field : fields) {
    const MathPuzzleItem2* tile = ItemOf(field.get());
    if (!tile) throw Error("the tile {} has no MathPuzzleItem2", field->name());
    if (!numbers.insert(tile->GetNumber()).second) {
      throw Error("two tiles show {}, so one of them would never come back", tile->GetNumber());
    }
  }
}

void MathPuzzleBody2::OnStart() {
  for (const Ref<Object>& field : fields) {
    if (field) PlaceTile(*field, field->transform().position());
  }
}

// Does nothing until the board is full. A slot counts as full by its number, so a tile that reads
// 0 holds the verdict back just as an empty slot does.
void MathPuzzleBody2::CheckClear() {
  const auto value = [this](size_t at) { return SlotOf(slots[at].get())->GetNumber(); };
  const auto count = std::ranges::count_if(slots, [](const Ref<Object>& slot) {
    const MathPuzzleSlot2* each = SlotOf(slot.get());
    return each && each->GetNumber() != 0;
  });
  if (count != static_cast<long>(slots.size()) || isReported_) return;
  // Set before the game is told, so a later call, from another drop or a turn, can't bring a
  // second verdict.
  isReported_ = true;
  // This start value survives only in game 10034; otherwise the comparison below replaces it.
  bool isRight = isInfinite;
  if (!IsHardGame()) {
    const int a = value(0), b = value(1), c = value(2);
    const bool first = SignOf(signs[0].get())->IsMultiple();
    const bool second = SignOf(signs[1].get())->IsMultiple();
    // Times binds before plus. With 2, 3 and 4, times then plus gives 2 * 3 + 4 = 10, and plus
    // then times gives 2 + 3 * 4 = 14.
    const int result = first ? (second ? a * b * c : a * b + c) : (second ? a + b * c : a + b + c);
    isRight = result == targetNumber;
  }
  if (isRight) {
    CurrentGame()->GameClear(true);
  } else {
    CurrentGame()->GameOver("CanNotCopy", true);
  }
}

// With templates 3, 5 and 8, and only 3 and 8 found among the body's children, just the 5 is laid
// out again.
void MathPuzzleBody2::RestoreField() {
  std::set<int> shown;
  for (const auto& tile : object().GetComponentsInChildren<MathPuzzleItem2>()) {
    shown.insert(tile->GetNumber());
  }
  for (const Ref<Object>& field : fields) {
    if (field && !shown.contains(ItemOf(field.get())->GetNumber())) {
      PlaceTile(*field, field->transform().position());
    }
  }
}

// Matches by number, not by object, so another tile with the same number counts. The linked item
// is tested first because an empty slot reads 0 and would otherwise match a tile that reads 0.
bool MathPuzzleBody2::IsExistSlot(const Object* item) const {
  const MathPuzzleItem2* tile = ItemOf(item);
  if (!tile) return false;
  return std::ranges::any_of(slots, [tile](const Ref<Object>& slot) {
    const MathPuzzleSlot2* each = SlotOf(slot.get());
    return each && each->GetLinkedItem() && each->GetNumber() == tile->GetNumber();
  });
}

void MathPuzzleBody2::TestPrint() const {
  for (const Ref<Object>& slot : slots) {
    const MathPuzzleSlot2* each = SlotOf(slot.get());
    const Ref<Object> tile = each ? each->GetLinkedItem() : nullptr;
    DebugLog("-- {}: {}", slot ? slot->name() : "", tile ? tile->name() : "none");
  }
}

// A drop calls this before it links the new tile, so that the verdict already sees the state
// switched off. When a tile other than the turned one gives way, the infinite state stays.
void MathPuzzleBody2::Replaced(const Object& tile) {
  if (turnedTile_.get() != &tile) return;
  turnedTile_ = nullptr;
  isInfinite = false;
}

void MathPuzzleSlot2::Describe(Type<MathPuzzleSlot2>& type) {
  type.TakesHits();
  type.Field("body", &MathPuzzleSlot2::body).Required();
  type.Message("ClearLink", &MathPuzzleSlot2::ClearLink);
}

// The link has to stand before CheckClear, which reads the numbers through it. The tile's own link
// to the slot is left to the caller.
void MathPuzzleSlot2::SetLinkedItem(Object* item) {
  linkedItem_ = item;
  if (item) item->transform().SetPosition(transform().position());
  body->CheckClear();
}

int MathPuzzleSlot2::GetNumber() const {
  const MathPuzzleItem2* tile = ItemOf(linkedItem_.get());
  return tile ? tile->GetNumber() : 0;
}

void MathPuzzleItem2::Describe(Type<MathPuzzleItem2>& type) {
  type.Base<NumberTile>();
  type.Field("body", &MathPuzzleItem2::body).Required();
  type.Message("SetInfinite", &MathPuzzleItem2::SetInfinite);
  type.Message(
      "DelayRefresh", +[](MathPuzzleItem2& self) { self.StartRoutine(self.DelayRefresh()); });
}

void MathPuzzleItem2::Leave() {
  if (MathPuzzleSlot2* slot = SlotOf(linkedSlot_.get())) slot->ClearLink();
  linkedSlot_ = nullptr;
}

// A slotted tile leaves its slot once it is really carried off, so that a press and a release
// without a drag leave it where it stands, and counted.
void MathPuzzleItem2::CarryStarted() {
  // With the link gone, a drop that misses sends the tile home. In game 10034 the link holds until
  // a drop finds a slot, so a miss there sends the tile back to its slot.
  if (!IsHardGame()) Leave();
}

void MathPuzzleItem2::Carried() {
  // Keeps SetInfinite from turning a tile in the middle of a drag; Dropped lowers the flag.
  if (IsHardGame()) isDrag_ = true;
}

void MathPuzzleItem2::Dropped(const Objects& hits) {
  const auto slotHit =
      std::ranges::find_if(hits, [](const Ref<Object>& hit) { return SlotOf(hit.get()); });
  isDrag_ = false;
  if (slotHit == hits.end()) {
    GoTo(linkedSlot_.get());
  } else {
    // Frees the former slot before the new one is linked, or the tile would count in both.
    if (IsHardGame()) Leave();
    MathPuzzleSlot2* slot = SlotOf(slotHit->get());
    if (const Ref<Object> old = slot->GetLinkedItem(); old && old.get() != &object()) {
      body->Replaced(*old);
      slot->ClearLink();
      old->SetActive(false);
      old->Destroy();
    }
    linkedSlot_ = *slotHit;
    slot->SetLinkedItem(&object());
  }
  StartRoutine(DelayRefresh());
}

Routine MathPuzzleItem2::DelayRefresh() {
  // The numbers are counted at the end of the frame, not within the drop that may just have
  // destroyed a tile.
  co_await EndOfFrame();
  body->RestoreField();
  body->TestPrint();
}

// Each turn flips the one state that the whole board shares: from 0, the turn to 90 switches it on
// and the turn to 180 switches it off, and so does turning a second tile while the first lies on
// its side. Only switching on asks for a verdict. In game 10034 the drop that fills the last slot
// is judged at once, so the turn has to come before it.
void MathPuzzleItem2::SetInfinite() {
  if (!linkedSlot_ || isDrag_) return;
  transform().SetTurn(transform().turn() + 90);
  if (!body->IsInfinite()) {
    body->SetIsInfinite(true);
    body->SetTurnedTile(&object());
    body->CheckClear();
  } else {
    body->SetIsInfinite(false);
    body->SetTurnedTile(nullptr);
  }
}

void MathPuzzleSignItem2::Describe(Type<MathPuzzleSignItem2>& type) {
  using Self = MathPuzzleSignItem2;
  type.TakesHits();
  type.Field("clickDistance", &Self::clickDistance);
  type.Field("plusAngle", &Self::plusAngle);
  type.Field("multipleAngle", &Self::multipleAngle);
  type.Field("isMultiple", &Self::isMultiple);
}

void MathPuzzleSignItem2::OnStart() { transform().SetTurn(WantedAngle()); }

void MathPuzzleSignItem2::OnPress(const PointerEvent& event) {
  if (CurrentGame()->IsScreenBlocked()) return;
  clickedPos_ = event.position;
}

void MathPuzzleSignItem2::OnRelease(const PointerEvent& event) {
  if (CurrentGame()->IsScreenBlocked()) return;
  // With a clickDistance of 20, a release 19 away is a tap and one 20 away is not.
  if (clickDistance != 0 && glm::distance(event.position, clickedPos_) >= clickDistance) return;
  // The switch asks for no verdict; what counts is how the operators stand when the board is
  // judged.
  isMultiple = !isMultiple;
  // A turn still under way would go on writing the angle beside the new one.
  turning_.Stop();
  turning_ = StartRoutine(RotateStart());
  PlayTouchSound();
}

// Halves what is left of the turn each frame, so its length goes by frames, not seconds. From 0 to
// 45 it passes 22.5, 33.75, 39.4, 42.2, 43.6 and 44.3, is then within 1 degree and snaps to 45.
// The difference is taken the short way: from 350 to 10 it is 20 forward, not 340 back.
Routine MathPuzzleSignItem2::RotateStart() {
  while (true) {
    const float turn = transform().turn();
    transform().SetTurn(turn + AngleBetween(turn, WantedAngle()) * 0.5f);
    co_await EndOfFrame();
    if (std::abs(AngleBetween(transform().turn(), WantedAngle())) <= 1) {
      transform().SetTurn(WantedAngle());
      co_return;
    }
  }
}

}  // namespace ww
