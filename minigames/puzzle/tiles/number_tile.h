// What the number-tile puzzles share: a tile that is lifted, carried and dropped on slots, and the
// reading of its number.
#pragma once

#include <string>

#include "engine/input/handlers.h"
#include "engine/ui/label.h"
#include "kit/wiring.h"

namespace ww {

// The label read as a whole decimal number; anything else, an empty text included, is 0.
int ReadTileNumber(const Label* label);
// A tile's name with every "(Clone)" taken out, which is its template's name.
std::string TemplateName(std::string name);
// A copy of a tile template under the stage content root, standing where the template stands.
Ref<Object> PlaceTile(const Object& original, Vec2 position);

// A number tile. A press lifts it, a drag carries it at the same grip, and the drop hands the
// puzzle what lies under the finger. While the screen is blocked it ignores the player.
class NumberTile : public Component, public PressHandler, public DragHandler {
 public:
  Ref<Label> numberTxt;

  static void Describe(Type<NumberTile>& type);

  int GetNumber() const { return ReadTileNumber(numberTxt.get()); }

  void OnStart() override;
  void OnPress(const PointerEvent& event) final;
  void OnBeginDrag(const PointerEvent& event) final;
  void OnDrag(const PointerEvent& event) final;
  void OnEndDrag(const PointerEvent& event) final;

 protected:
  // A tile of the puzzle that the player may not move.
  virtual bool IsHeldDown() const { return false; }
  virtual void Lifted() {}
  virtual void Carried() {}
  virtual void CarryStarted() {}
  // The objects under the finger, front first, the tile itself left out.
  virtual void Dropped(const Objects& hits) = 0;

  void GoTo(const Object* place);  // A slot, or home when none.

  Vec2 startPos_{0};  // Home, in the field.
  Vec2 offsetPos_{0};

 private:
  bool Refuses() const;

  bool isLifted_ = false;  // The press of this gesture was taken.
};

}  // namespace ww
