// Games 34 and 10034: three slots joined by two operators that a tap turns between plus and times.
// In 10034 the sum is beside the point: the board is right only with a tile laid on its side.
#pragma once

#include "minigames/puzzle/tiles/number_tile.h"

namespace ww {

class MathPuzzleBody2 final : public Component {
 public:
  int targetNumber = 0;
  Objects slots;   // Read as a, b and c.
  Objects signs;   // The first joins a and b, the second b and c.
  Objects fields;  // Tile templates, switched off; each number is laid out again once it is gone.
  bool isInfinite = false;

  static void Describe(Type<MathPuzzleBody2>& type);

  void OnStart() override;

  void CheckClear();
  void RestoreField();
  bool IsInfinite() const { return isInfinite; }
  void SetIsInfinite(bool value) { isInfinite = value; }
  bool IsExistSlot(const Object* item) const;
  void TestPrint() const;
  // The tile that a turn laid on its side, while the infinite state holds.
  void SetTurnedTile(Object* tile) { turnedTile_ = tile; }
  // A tile in a slot gave way to another; the turned state goes with it.
  void Replaced(const Object& tile);

 private:
  void Check() const;

  Ref<Object> turnedTile_;
  bool isReported_ = false;
};

class MathPuzzleSlot2 final : public Component {
 public:
  Ref<MathPuzzleBody2> body;

  static void Describe(Type<MathPuzzleSlot2>& type);

  void SetLinkedItem(Object* item);
  void ClearLink() { linkedItem_ = nullptr; }
  int GetNumber() const;
  Ref<Object> GetLinkedItem() const { return linkedItem_; }

 private:
  Ref<Object> linkedItem_;
};

class MathPuzzleItem2 final : public NumberTile {
 public:
  Ref<MathPuzzleBody2> body;

  static void Describe(Type<MathPuzzleItem2>& type);

  // Lays a slotted tile a quarter turn further, which switches the infinite state.
  void SetInfinite();
  Routine DelayRefresh();
  Ref<Object> GetLinkedSlot() const { return linkedSlot_; }
  void SetLinkedSlot(Object* slot) { linkedSlot_ = slot; }

 protected:
  void CarryStarted() override;
  void Carried() override;
  void Dropped(const Objects& hits) override;

 private:
  void Leave();

  Ref<Object> linkedSlot_;
  bool isDrag_ = false;
};

// An operator: a tap switches it between plus and times, and it turns to the angle of each.
class MathPuzzleSignItem2 final : public Component, public PressHandler {
 public:
  float clickDistance = 0;  // 0: a release anywhere is a tap.
  float plusAngle = 0;
  float multipleAngle = 45;
  bool isMultiple = false;

  static void Describe(Type<MathPuzzleSignItem2>& type);

  void OnStart() override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

  bool IsMultiple() const { return isMultiple; }
  Routine RotateStart();

 private:
  float WantedAngle() const { return isMultiple ? multipleAngle : plusAngle; }

  Vec2 clickedPos_{0};
  RoutineHandle turning_;
};

}  // namespace ww
