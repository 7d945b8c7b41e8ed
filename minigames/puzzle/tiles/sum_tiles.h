// Games 18 and 10018: number tiles dragged into slots that must add up to a target.
#pragma once

#include <vector>

#include "minigames/puzzle/tiles/number_tile.h"

namespace ww {

class MathPuzzleItem;

// The puzzle: its slots, the tile templates laid out at the start, and the rule. In 10018 a fixed
// tile stands in "Slot2"; once the stage switches it off, the slots read first - second + third.
class MathPuzzleBody final : public Component {
 public:
  int targetNumber = 0;
  Objects slots;
  Objects fields;  // Tile templates, switched off; a tile's template is found by its name.
  Ref<MathPuzzleItem> initItem;
  // Free places in the field where a tile pushed out of a slot lands when its template's place is
  // taken, so that every copy can be seen.
  Objects spareSpots;

  static void Describe(Type<MathPuzzleBody>& type);

  void OnStart() override { StartRoutine(DelayCreateItems()); }

  void CheckClear();
  Ref<Object> GetSlot(const std::string& name) const;
  const Objects& GetSlotLength() const { return slots; }
  const Objects& GetFieldsLength() const { return fields; }
  bool IsExistSlot(const Object* item) const;
  void RestoreField();
  void CheckSlotInTime();
  void TestPrint() const;
  // Where a tile pushed out to the field lands: its template's place, or else the first spare spot
  // that no tile covers.
  Vec2 FieldPlace(Vec2 home, const Object& pushed) const;

 private:
  Routine DelayCreateItems();
  void Check() const;

  bool isReported_ = false;
};

class MathPuzzleSlot final : public Component {
 public:
  Ref<MathPuzzleBody> body;

  static void Describe(Type<MathPuzzleSlot>& type);

  void SetLinkedItem(Object* item);
  void SetRemoveLinkedItem() { linkedItem_ = nullptr; }
  // A slot takes a dropped tile unless a tile of its own still stands in it; a slot whose tile
  // was destroyed is free again.
  bool IsFree() const { return !linkedItem_ || !linkedItem_->IsActive(); }
  // No tile, and not occupied.
  void Empty();
  int GetNumber() const;
  Ref<Object> GetLinkedItem() const { return linkedItem_; }
  bool GetIsFilled() const { return isFilled_; }
  void SetIsFilled(bool isCheck) { isFilled_ = isCheck; }

 private:
  Ref<Object> linkedItem_;
  bool isFilled_ = false;
};

class MathPuzzleItem final : public NumberTile {
 public:
  Ref<MathPuzzleBody> body;
  bool isFixed = false;
  bool isDontClone = false;  // Leaves no placeholder in its slot while it is carried.

  static void Describe(Type<MathPuzzleItem>& type);

  bool GetIsDontClone() const { return isDontClone; }
  Ref<Object> GetLinkedSlot() const { return linkedSlot_; }
  void SetLinkedSlot(Object* slot) { linkedSlot_ = slot; }
  // Puts the tile into the slot of that name.
  void SetLinkedSlot(const std::string& slot);
  void SetPrevLinkSlot() { prevLinkSlot_ = linkedSlot_; }
  void InitLinkSlot();
  void ChangeSlotLinkItem();
  Routine RunChangeSlot(Ref<Object> go_slot);
  Routine DelayRefresh();

 protected:
  bool IsHeldDown() const override;
  void CarryStarted() override;
  void Carried() override;
  void Dropped(const Objects& hits) override;

 private:
  void Displace(Object& hit, const Objects& hits);
  void SettleCopy();
  // A placeholder that another finger carries off, or that a drop pushes out, is a tile of its
  // own: the tile that left it no longer removes it.
  void Detach();
  Vec2 HomeInField() const;

  Ref<Object> linkedSlot_, prevLinkSlot_;
  Ref<Object> copyObj_;      // The placeholder, or during a drop the tile that is pushed out.
  Ref<Object> placeholder_;  // Made at the press, whatever becomes of copyObj_.
  Ref<Object> maker_;        // The carried tile that left this one as its placeholder.
};

}  // namespace ww
