// Games 77 and 10077: items with footprints of cores are dragged into the cells of a bag. An item
// is packed only where its whole footprint falls on free cells; the bag's verdict then looks at
// what went in, the cats among it. The hard game keeps the items that are out and those that are in
// under two parents, so that the floor can be counted.
#pragma once

#include <vector>

#include "engine/input/handlers.h"
#include "kit/wiring.h"

namespace ww {

class HoldInvenCellSetter;
class HoldInvenItemSetter;

// The grid of the bag, and its verdicts.
class HoldInvenSetter final : public Component {
 public:
  Ref<HoldInvenCellSetter> prefCell;
  int cellXEA = 0, cellYEA = 0;
  int cellW = 0, cellH = 0;
  Ref<Object> root;  // The cells' parent, shown while an item is held.
  Ref<HoldInvenItemSetter> catItem, catItem_2nd;
  Ref<Object> catImg, catImg_2nd;
  Ref<Object> carrier;  // Can be dragged only while the bag is empty.
  Ref<Object> coverClose;
  bool alreadyClose = false;  // The cover has opened for the first cat.
  Ref<Object> items;          // Where the items wait, and what CheckItems counts.
  Ref<Object> invenItems;     // Where packed items stand in the hard game.
  std::vector<Ref<HoldInvenItemSetter>> clearCheckTarget;

  static void Describe(Type<HoldInvenSetter>& type);

  void OnStart() override;

  bool TrySetInven(HoldInvenItemSetter& item, int base_x, int base_y);
  void TryReleaseInven(int link_x, int link_y);
  void ClearCheck();
  void CheckCatLink();
  void CheckItems();
  void SetActiveRoot(bool isOn);
  // A cat that came out of the bag is shown until it is picked up again.
  void TakenOut(const HoldInvenItemSetter& item);
  Ref<Object> GetItems() const { return items; }
  // Lays the item by itself in the free cell nearest the grid's bottom right, as a cat that climbs
  // in; false when it cannot now (an item held, the carrier gone, the verdict given, no room).
  bool ClimbIn(HoldInvenItemSetter& item);
  // None outside the grid.
  HoldInvenCellSetter* CellAt(int x, int y) const;
  // Lights the cells that the item would cover from that base cell, as free or refused; with no
  // base cell, none.
  void MarkLanding(const HoldInvenItemSetter& item, const HoldInvenCellSetter* base);

 private:
  Routine DelayCheck();
  std::vector<glm::ivec2> Footprint(const HoldInvenItemSetter& item, int base_x, int base_y) const;
  bool IsAnyLinked() const;
  void SetCarrierUsable(bool isUsable);
  void Clear();
  void Fail(const std::string& fail_id);
  void FailAsReported(const std::string& wrong_text_id);
  bool Decide();

  std::vector<std::vector<Ref<HoldInvenCellSetter>>> invens_;  // [x][y]
  bool isReported_ = false;
};

// One cell of the grid, made at the start.
class HoldInvenCellSetter final : public Component {
 public:
  Ref<HoldInvenSetter> body;
  int idxX = 0, idxY = 0;
  Ref<Object> linkedItem;  // The item that covers it.
  Ref<Object> fitMark;     // Shown while a held item would land here.
  Ref<Object> blockMark;   // Shown while a held item would land here but cannot.

  static void Describe(Type<HoldInvenCellSetter>& type);

  void Init(HoldInvenSetter& setter, int x_idx, int y_idx);
  void Hit(HoldInvenItemSetter& item);
  void SetLinkedItem(Object* item) { linkedItem = item; }
  bool IsLinked() const { return linkedItem != nullptr; }
  void Mark(bool isFit, bool isBlocked);
};

// One square of an item's footprint, as columns and rows from the base core.
class HoldInvenCoreSetter final : public Component {
 public:
  int offsetX = 0, offsetY = 0;

  static void Describe(Type<HoldInvenCoreSetter>& type);

  int GetOffsetX() const { return offsetX; }
  int GetOffsetY() const { return offsetY; }
};

// An item that can be packed: held, it shows its footprint; dropped, the cell under its base core
// decides where it lands.
class HoldInvenItemSetter final : public Component, public PressHandler, public DragHandler {
 public:
  Ref<HoldInvenSetter> body;
  Ref<Object> coreBox;
  Ref<Object> baseCore;
  bool isPickCenter = false;
  bool isReturnPosition = false;

  // Working state.
  Vec2 startPos{0};   // Home: a world position, or an anchored one in the hard game.
  Vec2 offsetPos{0};  // From the finger to the item, at the press.
  Vec2 gapPos{0};     // From the base core to the footprint's box.
  Vec2 invenPos{0};   // Where it stands once packed.
  std::vector<glm::ivec2> linkedInvens;  // The cells it covers.
  bool isClicked = false;

  static void Describe(Type<HoldInvenItemSetter>& type);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  void SetInvenLinked(int x, int y) { linkedInvens.emplace_back(x, y); }
  void SetInvenPos(Vec2 pos) { invenPos = pos + gapPos; }
  bool IsLinked() const { return !linkedInvens.empty(); }
  bool IsClicked() const { return isClicked; }
  // Stands it where it is packed, as a drop there would.
  void Settle();
  Ref<Object> GetCoreBox() const { return coreBox; }
  Ref<Object> GetBaseCore() const { return baseCore; }
  void SetBody(HoldInvenSetter& setter) { body = &setter; }

 private:
  Routine DelayRetunrPos();
  void Drop();
  // The cell under the base core, if any.
  HoldInvenCellSetter* CellUnderBase() const;
  Vec2 HeldAt(Vec2 pointer) const { return isPickCenter ? pointer : pointer + offsetPos; }
  Vec2 Gap() const;
};

// A cat that now and then climbs into the bag by itself, and stays there until it is taken out.
class HoldInvenCatClimber final : public Component {
 public:
  Ref<HoldInvenItemSetter> cat;
  Ref<HoldInvenSetter> bag;
  float firstAfter = 8;   // Seconds from the start to the first try.
  float every = 12;       // Seconds between tries.
  std::string climbClip;  // Played on the cat's object when it is in.

  static void Describe(Type<HoldInvenCatClimber>& type);

  void OnStart() override;

 private:
  Routine Wander();
};

// Relays an animation event of the stage to the bag's verdict.
class HoldInvenAniTrigger final : public Component {
 public:
  Ref<HoldInvenSetter> body;

  static void Describe(Type<HoldInvenAniTrigger>& type);

  void ClearCheck();
};

// Beside a draggable object that stands in front of its partner: dragged far enough away, it fades
// out and the partner starts taking drops.
class HoldInvenCarrierDistanceChecker final : public Component, public DragHandler {
 public:
  Ref<Object> camper;
  float targetDistance = 0;  // In anchored units.
  bool isHide = false;

  static void Describe(Type<HoldInvenCarrierDistanceChecker>& type);

  void OnStart() override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  Routine HideAni();
};

}  // namespace ww
